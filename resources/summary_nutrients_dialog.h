#pragma once

#include "resources/dialog_template.h"

namespace resources {

/// The Week Summary's button that opens the dialog below.
inline constexpr int IdSummaryNutrientsButton = 481;

/// Control ids of the "SummaryNutrients" dialog.
inline constexpr int IdSummaryNutrientsOk = 1;
inline constexpr int IdSummaryNutrientsCancel = 2;
inline constexpr int IdSummaryNutrientsGroup = 482;
inline constexpr int IdSummaryNutrientsList = 483;
inline constexpr int IdSummaryNutrientsPicked = 484;

/// "SummaryNutrients": the page of nutrients shown, a list of them to check
/// or clear, what is checked on every page, OK (the default) and Cancel.
const DialogTemplate& SummaryNutrientsDialog();

/// Texts of the Week Summary's picked nutrients; UTF-8, %1 as QString::arg
/// fills it.
inline constexpr const char* SummaryNutrientsButton = "&Nutrients...";
inline constexpr const char* SummaryNutrientsCaption = "Week Summary Nutrients";
/// The dialog's line of what is checked: followed by the names, or this
/// alone.
inline constexpr const char* SummaryNutrientsPickedLead = "Shown: ";
/// The last of the names when not all of them fit; %1 is how many are left.
inline constexpr const char* SummaryNutrientsMore = "and %1 more";
inline constexpr const char* SummaryNutrientsNonePicked =
    "Shown: calories, fat, percent fat and cholesterol only.";
/// Beside a number under its goal's least, as "▲ over" stands beside one
/// over its most.
inline constexpr const char* UnderMark = "\u25BC under";
/// A cell's spoken name after the number: %1 is the goal ("at least 50.00
/// g").
inline constexpr const char* SpokenUnderGoal = ", under the goal of %1";
inline constexpr const char* SpokenOverGoal = ", over the goal of %1";
/// A nutrient's goal as the goals sentence and a spoken cell say it; %1 the
/// least, %2 the most, %3 the unit.
inline constexpr const char* GoalAtLeast = "at least %1 %3";
inline constexpr const char* GoalAtMost = "at most %2 %3";
inline constexpr const char* GoalBetween = "%1 to %2 %3";
/// The goals sentence's part for the picked nutrients: their goals follow,
/// each "name goal", joined by "; ", then a full stop.
inline constexpr const char* PickedGoalsLead = "Picked nutrients: ";
/// A picked nutrient without a goal in that part; %1 is its name.
inline constexpr const char* PickedNoGoal = "%1 no goal";
/// After the note under the table when the foods' values could not be read:
/// then the file and why.
inline constexpr const char* MsgSummaryNutrientsNotRead =
    "The picked nutrients show only what is known: the values could not be read from";

/// The picks could not be written; followed by the settings file's path,
/// then the reason on a line of its own.
inline constexpr const char* MsgCannotKeepSummaryNutrients =
    "The picked nutrients are shown until the program ends, but could not be kept in";
/// There is no folder for the settings file at all.
inline constexpr const char* MsgSummaryNutrientsNoConfigHome =
    "The picked nutrients are shown until the program ends, but could not be kept: HOME is not "
    "set to an absolute path, and neither is XDG_CONFIG_HOME, so there is no folder to keep them "
    "in.";

} // namespace resources
