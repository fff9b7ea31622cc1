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
    {"at most %1% of calories from fat", "no fat goal"},
    {"at most %1 mg cholesterol", "no cholesterol goal"},
};
/// The chart's name for a screen reader.
inline constexpr const char* ChartName = "Calories a day against the goal";

/// The goals dialog refuses a field out of range with this text.
inline constexpr const char* MsgGoalOutOfRange =
    "Each goal is a whole number: calories 0 to 9999, percent fat 0 to 100, cholesterol 0 to "
    "9999. 0 means no goal.";

/// Daily Goals could not write the settings file; followed by its path.
inline constexpr const char* MsgCannotKeepGoals =
    "The goals are in use until the program ends, but could not be kept in";

} // namespace resources
