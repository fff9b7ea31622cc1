#include "resources/copy_dialogs.h"

#include "resources/copy_strings.h"

namespace resources {
namespace {

using enum DialogControlKind;

constexpr const char* Days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                "Thursday", "Friday", "Saturday"};
constexpr const char* Meals[] = {"Breakfast", "Lunch", "Dinner", "Snacks"};

// The lists come first, so the From day has the focus when the dialog
// opens and Tab walks From, To, then the buttons. A list's height includes
// its dropped-down rows. Each list has its caption just above it, so a
// screen reader names it.
constexpr DialogControl CopyMealControls[] = {
    {IdCopyFromDay, ComboBox, "", 8, 16, 70, 80, StyleTabStop},
    {IdCopyFromMeal, ComboBox, "", 86, 16, 70, 56, StyleTabStop},
    {IdCopyToDay, ComboBox, "", 8, 42, 70, 80, StyleTabStop},
    {IdCopyToMeal, ComboBox, "", 86, 42, 70, 56, StyleTabStop},
    {IdCopyOk, PushButton, "OK", 30, 64, 40, 14, StyleTabStop | StyleDefaultButton},
    {IdCopyCancel, PushButton, "Cancel", 94, 64, 40, 14, StyleTabStop},
    {NoControlId, Static, "From day", 8, 6, 70, 8},
    {NoControlId, Static, "From meal", 86, 6, 70, 8},
    {NoControlId, Static, "To day", 8, 32, 70, 8},
    {NoControlId, Static, "To meal", 86, 32, 70, 8},
};

constexpr DialogControl CopyDayControls[] = {
    {IdCopyFromDay, ComboBox, "", 30, 8, 76, 80, StyleTabStop},
    {IdCopyToDay, ComboBox, "", 30, 28, 76, 88, StyleTabStop},
    {IdCopyOk, PushButton, "OK", 16, 52, 40, 14, StyleTabStop | StyleDefaultButton},
    {IdCopyCancel, PushButton, "Cancel", 68, 52, 40, 14, StyleTabStop},
    {NoControlId, Static, "From", 8, 10, 20, 8},
    {NoControlId, Static, "To", 8, 30, 20, 8},
};

constexpr DialogTemplate CopyMeal{"CopyMeal", CopyMealCaption, 20, 20, 164, 86, CopyMealControls};
constexpr DialogTemplate CopyDay{"CopyDay", CopyDayCaption, 20, 20, 124, 74, CopyDayControls};

} // namespace

std::span<const char* const> DayNames() {
    return Days;
}
std::span<const char* const> MealNames() {
    return Meals;
}

const DialogTemplate& CopyMealDialog() {
    return CopyMeal;
}
const DialogTemplate& CopyDayDialog() {
    return CopyDay;
}

} // namespace resources
