#pragma once

#include "resources/dialog_template.h"

namespace resources {

/// Control ids of the "Daily Goals" dialog.
inline constexpr int IdGoalsOk = 1;
inline constexpr int IdGoalsCancel = 2;
/// The three fields, in the order of the goals: calories, percent fat,
/// cholesterol.
inline constexpr int IdGoalCalories = 201;
inline constexpr int IdGoalPercentFat = 202;
inline constexpr int IdGoalCholesterol = 203;

/// Characters each field takes (9999 at most).
inline constexpr int GoalFieldLength = 4;

/// "Goals": the user's three daily goals.
const DialogTemplate& GoalsDialog();

} // namespace resources
