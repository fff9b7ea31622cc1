#pragma once

#include "mainwin/food_table_service.h"
#include "mainwin/main_window_face.h"
#include "mainwin/program_state.h"
#include "mainwin/totals_reading.h"
#include "mainwin/value_labels.h"

#include <QMainWindow>

#include <functional>
#include <map>

class QScrollBar;

namespace mainwin {

class FoodListPane;

/// The main window: the food list, the running totals and their buttons,
/// and the menu. Every command, button and the pane's double click enter
/// Dispatch by number; subsystems add their commands with SetCommand and
/// see the window only through MainWindowFace.
class MainWindow : public QMainWindow, public MainWindowFace {
    Q_OBJECT
public:
    explicit MainWindow(ProgramState& state);
    ~MainWindow() override;

    /// Carries out a command, button or message by its number. Numbers with
    /// no handler do nothing.
    void Dispatch(int command);

    // The face the subsystems see.
    QWidget& Widget() override { return *this; }
    nutrition::WeeklyMenu& Menu() override { return state_.Menu; }
    FoodTable& Table() override { return table_; }
    /// Gives the keyboard focus back to the food list's scroll bar.
    void FocusFoodList() override;
    void SetCommand(int command, std::function<void()> handler) override;
    /// The menu planner puts the added food into the open meal.
    void SetAppendToMeal(std::function<void(const nutrition::FoodItem&)> append) override;
    void SetTotalsChanged(
        std::function<void(TotalsChange, const nutrition::FoodItem*)> changed) override;
    /// The planner closes its meal window there, so the meal is saved.
    void SetBeforeClose(std::function<void()> beforeClose) override;

    ProgramState& State() { return state_; }
    FoodListPane* Pane() const { return pane_; }
    QScrollBar* FoodScrollBar() const;

    /// Shows the running totals in the four value texts.
    void ShowTotals();

    /// Add, Subtract and Clear Totals. Each ends with the keyboard on the
    /// food list, and a listening screen reader then speaks the totals.
    void AddSelected();
    void SubtractSelected();
    void ClearTotals();

    /// Opens the help file's index.
    void ShowHelp();

    /// Whether the shutdown has written the data file: the window was closed.
    bool HasEnded() const { return ended_; }
    /// Writes the data file now, as the shutdown would, the window staying
    /// open: when the session manager asks for the work to be saved before a
    /// log-out, which it may yet call off or end by force. A failure ends the
    /// program as at the shutdown. Nothing once the shutdown has written.
    void WriteBeforeSessionEnd();
    /// For an end that leaves no window to close (the display has gone):
    /// writes the data file as the shutdown would, with nothing shown and
    /// no window touched, unless the shutdown has already written it.
    void WriteAtForeignEnd();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateChildren();
    void RouteStandardCommands();
    /// Gives the keyboard back to the food list and has a reader speak the
    /// totals: how Add, Subtract and Clear Totals end.
    void EndTotalsCommand();

    ProgramState& state_;
    FoodTableService table_;
    FoodListPane* pane_ = nullptr;
    ValueLabels valueLabels_;
    TotalsReading totalsReading_;
    std::map<int, std::function<void()>> commands_;
    std::function<void(const nutrition::FoodItem&)> appendToMeal_;
    std::function<void()> beforeClose_;
    std::function<void(TotalsChange, const nutrition::FoodItem*)> totalsChanged_;
    bool ended_ = false;
};

} // namespace mainwin
