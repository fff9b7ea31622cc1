#include "resources/goals_dialog.h"

namespace resources {
namespace {

using enum DialogControlKind;

constexpr DialogControlStyle FieldStyle = StyleBorder | StyleTabStop | StyleSingleBytes;

// The fields come first, so calories has the focus when the dialog opens
// and Tab walks the goals in order, then the page chooser and the
// nutrients' fields, then the buttons. Each field has its caption just
// before it, so a screen reader names it.
constexpr DialogControl GoalsControls[] = {
    {IdGoalCalories, Edit, "", 128, 20, 32, 12, FieldStyle, GoalFieldLength},
    {IdGoalPercentFat, Edit, "", 128, 38, 32, 12, FieldStyle, GoalFieldLength},
    {IdGoalCholesterol, Edit, "", 128, 56, 32, 12, FieldStyle, GoalFieldLength},
    {IdGoalsGroup, ComboBox, "", 66, 76, 206, 120, StyleTabStop},
    {IdGoalsValues, ScrollGroup, "", 8, 110, 264, 100},
    {IdGoalsOk, PushButton, "OK", 84, 216, 50, 14, StyleTabStop | StyleDefaultButton},
    {IdGoalsCancel, PushButton, "Cancel", 146, 216, 50, 14, StyleTabStop},
    {NoControlId, Static, "0 means no goal.", 8, 6, 160, 8},
    {NoControlId, Static, "Calories a day:", 8, 22, 116, 8},
    {NoControlId, Static, "Percent of calories from fat:", 8, 40, 116, 8},
    {NoControlId, Static, "Cholesterol a day (mg):", 8, 58, 116, 8},
    {NoControlId, Static, "&Nutrients of", 8, 78, 56, 9},
    {NoControlId, Static,
     "For each nutrient: at least, then at most a day, in its unit. Blank means no goal.", 8, 92,
     264, 16},
};

constexpr DialogTemplate Goals{"Goals", "Daily Goals", 20, 20, 280, 236, GoalsControls};

} // namespace

const DialogTemplate& GoalsDialog() {
    return Goals;
}

} // namespace resources
