#pragma once

// What the subsystems above the main window may use of it: this interface,
// the food table it hands out (food_table.h) and the totals display in
// value_labels.h, nothing else of mainwin/.

#include "mainwin/food_table.h"
#include "nutrition/food_item.h"
#include "nutrition/meal_record.h"

#include <functional>

class QWidget;

namespace mainwin {

/// What Add, Subtract or Clear Totals did to the running totals.
enum class TotalsChange { Added, Subtracted, Cleared };

/// The main window as a subsystem sees it: the window that owns their
/// windows and message boxes, the week and the food table it keeps, and the
/// hooks through which commands reach the subsystem.
class MainWindowFace {
public:
    /// The main window itself: the owner of a subsystem's windows, dialogs
    /// and message boxes.
    virtual QWidget& Widget() = 0;

    /// The week of meals the data file keeps.
    virtual nutrition::WeeklyMenu& Menu() = 0;
    /// The food table: the list, its changes and their followers, and the
    /// data file.
    virtual FoodTable& Table() = 0;

    /// Gives the keyboard focus back to the food list.
    virtual void FocusFoodList() = 0;

    /// Routes command (a menu item's or button's number) to handler,
    /// replacing any earlier one.
    virtual void SetCommand(int command, std::function<void()> handler) = 0;
    /// Called by Add, after the totals changed, with the added food.
    virtual void SetAppendToMeal(std::function<void(const nutrition::FoodItem&)> append) = 0;
    /// Called by Add and Subtract with the food, and by Clear Totals with
    /// null, after the totals changed and every other effect but the focus.
    virtual void
    SetTotalsChanged(std::function<void(TotalsChange, const nutrition::FoodItem*)> changed) = 0;
    /// Called when the window is about to close, before the data file is
    /// written.
    virtual void SetBeforeClose(std::function<void()> beforeClose) = 0;

protected:
    ~MainWindowFace() = default;
};

} // namespace mainwin
