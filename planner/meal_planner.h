#pragma once

#include "nutrition/food_item.h"
#include "planner/meal_ops.h"
#include "planner/meal_window.h"

#include <QObject>
#include <QPointer>

namespace mainwin {
class MainWindowFace;
} // namespace mainwin

namespace planner {

/// The menu planner of one main window: the meal selection, the one meal
/// window, and what Add, Delete and the meal commands do to them. It lives
/// as long as the main window, which owns it.
class MealPlanner : public QObject {
    Q_OBJECT
public:
    /// Owned by the main window's widget.
    explicit MealPlanner(mainwin::MainWindowFace& mainWindow);
    /// A meal window still open is written back to the week in memory.
    ~MealPlanner() override;

    /// A meal command (121..184): its title and slot become the selected
    /// ones and the meal window opens on them. Other numbers do nothing.
    void ChooseMeal(int command);

    /// Closes the open meal window (writing it back) and opens a new one on
    /// the selected slot, at its fixed place, showing that slot.
    void OpenMealWindow();

    /// Closes the open meal window as the user would: its meal goes back to
    /// its slot. Nothing happens when none is open.
    void CloseMealWindow();

    /// Add's second half: puts food into the open meal, or tells the user
    /// that the meal is full. Nothing happens without a meal window.
    void AppendToMeal(const nutrition::FoodItem& food);

    /// The Delete button: takes the selected entry out of the meal, its
    /// food's values with it when the food is still in the table (and makes
    /// that food the selected one of the food list); then the food list gets
    /// the keyboard focus.
    void DeleteSelectedEntry();

    /// The week as it will be once an open meal window is written back: its
    /// meal as the window shows it now. The week itself is not changed.
    nutrition::WeeklyMenu WeekAsSeen() const;

    /// Tells whoever follows the week (WeekChanged) that it, or the meal
    /// window's meal, may have changed.
    void NotifyWeekChanged() { emit WeekChanged(); }

    MealSelection& Selection() { return selection_; }
    /// The open meal window, or null.
    MealWindow* Window() const { return window_; }
    mainwin::MainWindowFace& Main() { return main_; }

signals:
    /// The week or the open meal changed: a meal added to or taken from, a
    /// copy, Clear Menu, Load Menu, a meal window opened or closed.
    void WeekChanged();

private:
    void MealWindowClosed();

    mainwin::MainWindowFace& main_;
    /// The week of the main window, taken while the window is whole: the
    /// destructor runs when only its QWidget part is left.
    nutrition::WeeklyMenu& week_;
    MealSelection selection_;
    QPointer<MealWindow> window_;
};

} // namespace planner
