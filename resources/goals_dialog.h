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

/// The page of nutrients shown and the scroll group of their goals.
inline constexpr int IdGoalsGroup = 461;
inline constexpr int IdGoalsValues = 462;
/// The least and the most field of nutrient number in the scroll group:
/// these plus the number (2203 and 3203 for protein).
inline constexpr int GoalLeastBase = 2000;
inline constexpr int GoalMostBase = 3000;

/// Characters each field takes (9999 at most).
inline constexpr int GoalFieldLength = 4;

/// "Goals": the user's three daily goals, then a least and a most a day for
/// each nutrient of the page chosen.
const DialogTemplate& GoalsDialog();

/// What a screen reader names a nutrient's two fields by, after the
/// nutrient's name; %1 is the unit.
inline constexpr const char* GoalLeastName = ", at least a day (%1)";
inline constexpr const char* GoalMostName = ", at most a day (%1)";
/// The goals dialog refuses a nutrient's field that holds no bound, and a
/// least above the most, with these texts.
inline constexpr const char* MsgGoalBoundError =
    "There is an error with one of the goals. A goal is a number of 0 or more, with no more "
    "decimals than the nutrient is shown with; blank means no goal.";
inline constexpr const char* MsgGoalLeastAboveMost =
    "A nutrient's goal of at least is above its goal of at most.";

} // namespace resources
