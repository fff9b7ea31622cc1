#pragma once

#include "goals/daily_goals.h"
#include "planner/week_summary.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace planner {

class WeekChart;

/// The Week Summary window: a table of the seven days and their average
/// (calories, fat, percent fat, cholesterol, then each picked nutrient), a
/// note of what it counts and of the goals, the Nutrients... button and the
/// chart. A number over its goal carries "▲ over" beside it, one under a
/// least (of fat or a picked nutrient) "▼ under", and its cell's accessible
/// name says so ("Monday calories 2350, over the goal of 2000", "Monday fat
/// in grams 95.0, over the goal of at most 78.00 g"). The table scrolls
/// sideways when its columns do not fit. Esc closes it. It shows what it is
/// given; the planner decides what that is.
class WeekSummaryWindow : public QWidget {
    Q_OBJECT
public:
    /// A top-level window owned by owner (the main window).
    explicit WeekSummaryWindow(QWidget* owner);

    /// Called when the window closes (by the user or by close()).
    void SetOnClose(std::function<void()> onClose);

    /// Called when the Nutrients... button is pressed.
    void SetOnPickNutrients(std::function<void()> onPick);

    /// Shows summary against goals, with note under the table; the picked
    /// nutrients are the summary's lines' own.
    void Show(const WeekSummary& summary, const goals::DailyGoals& goals, const QString& note);

    QTableWidget& Table() const { return *table_; }
    /// Nutrients...: opens the dialog of the picked nutrients.
    QPushButton& NutrientsButton() const { return *nutrients_; }
    QLabel& Note() const { return *note_; }
    QLabel& GoalsText() const { return *goals_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetColumns(const std::vector<int>& picked);
    void FitColumns();
    void GrowToFit();
    void KeepRoom();

    QTableWidget* table_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* goals_ = nullptr;
    QPushButton* nutrients_ = nullptr;
    WeekChart* chart_ = nullptr;
    /// The chart's own least height, which it gives up on a short screen.
    int chartHeight_ = 0;
    std::function<void()> onClose_;
    std::function<void()> onPick_;
    /// The number columns after the day, then the picked nutrients' by
    /// number.
    std::vector<SummaryColumn> columns_ = SummaryColumns();
    std::vector<int> picked_;
};

/// The goals as a sentence, in the table's order: "Goals a day: 2000
/// calories, at most 78.00 g fat, at most 30% of calories from fat, at most
/// 300 mg cholesterol."; a goal of 0 is "no ... goal", fat without a least
/// or most "no goal for grams of fat".
QString GoalsSentence(const goals::DailyGoals& goals);

/// A cell's text: the number as shown, with "▲ over" (or "▼ under")
/// beside it when marked.
QString SummaryCellText(const std::string& shown, goals::GoalMark mark);

/// A cell's name for a screen reader: "Monday calories 2350", and ", over
/// the goal of 2000" when over.
QString SummaryCellName(const std::string& day, const char* what, const std::string& shown,
                        bool over, int goal);

} // namespace planner
