#pragma once

namespace resources {

/// Texts of the daily goals and the week summary.
inline constexpr const char* AverageLineName = "Average";
inline constexpr const char* WeekSummaryCaption = "Week Summary";
/// The table's column headings that are not a nutrient's (each nutrient's
/// is in nutrition/nutrients.h).
inline constexpr const char* SummaryDayHeading = "Day";
inline constexpr const char* SummaryPercentHeading = "% Fat";
/// Beside a number over its goal, so that more than colour marks it.
inline constexpr const char* OverMark = "\u25B2 over";
/// Under the table while a meal window is open; followed by its caption.
inline constexpr const char* OpenMealNote =
    "Counts the open meal window's meal as it shows it now:";
/// Under the table with no meal window open.
inline constexpr const char* PrintedWeekNote = "The daily lines of the printed menu.";
/// Under the table: the goals it compares with, in the order calories,
/// percent fat, cholesterol; %1 is the goal.
inline constexpr const char* GoalsLead = "Goals a day: ";
struct GoalText {
    const char* Goal;
    const char* None;
};
inline constexpr GoalText GoalTexts[] = {
    {"%1 calories", "no calories goal"},
    {"at most %1% of calories from fat", "no percent fat goal"},
    {"at most %1 mg cholesterol", "no cholesterol goal"},
};
/// The fat's part of that sentence, after the calories: %1 is its least
/// and most as said ("at most 78.00 g").
inline constexpr GoalText FatGoalText = {"%1 fat", "no goal for grams of fat"};
/// The chart's name for a screen reader.
inline constexpr const char* ChartName = "Calories a day against the goal";

/// The goals dialog refuses a field out of range with this text.
inline constexpr const char* MsgGoalOutOfRange =
    "Each goal is a whole number: calories 0 to 9999, percent fat 0 to 100, cholesterol 0 to "
    "9999. 0 means no goal.";

/// Daily Goals could not write the settings file; followed by its path,
/// then the reason on a line of its own.
inline constexpr const char* MsgCannotKeepGoals =
    "The goals are in use until the program ends, but could not be kept in";
/// The reason when the goals file's folder cannot be made.
inline constexpr const char* MsgGoalsFolderNotMade =
    "Its folder cannot be made; nothing was written.";
/// The reason when the goals file's name stands for no plain file.
inline constexpr const char* MsgGoalsNotAFile =
    "That name stands for a folder, a pipe or a device (or a link to one), not a file; nothing "
    "was written to it.";
/// The reason when the goals file (or a new one in its folder) cannot be
/// written.
inline constexpr const char* MsgGoalsNotWritten =
    "The file or its folder cannot be written; the file was left as it was.";
/// There is no folder for the goals file at all.
inline constexpr const char* MsgGoalsNoConfigHome =
    "The goals are in use until the program ends, but could not be kept: HOME is not set to an "
    "absolute path, and neither is XDG_CONFIG_HOME, so there is no folder to keep them in.";

} // namespace resources
