#pragma once

// The week summary's table without Qt: each day's daily line as the printed
// page works it out, an average of the seven, and which numbers are over the
// user's goals.

#include "goals/daily_goals.h"
#include "nutrition/meal_record.h"
#include "planner/daily_lines.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace planner {

/// One line of the summary: a day (or the average), its sums, its percent
/// fat as a fraction, its numbers as shown (the daily line's fields without
/// their padding) and which of them are over their goal (one flag for each
/// of the three goals).
struct SummaryLine {
    std::string Name;
    DaySums Sums;
    nutrition::Real48 PercentFat;
    LineFields Shown;
    bool CaloriesOver = false;
    bool PercentFatOver = false;
    bool CholesterolOver = false;
};

/// A number column of the summary: a nutrient of the table that shows in
/// the Week Summary, or the percent fat, which follows the fat it comes
/// from.
struct SummaryColumn {
    /// The nutrient; none for the percent fat.
    std::optional<nutrition::NutrientId> Nutrient;
};

/// The columns after the day: the table's nutrients that show in the Week
/// Summary, in its order, with the percent fat after the fat.
std::vector<SummaryColumn> SummaryColumns();

/// The number of column on line, as shown.
const std::string& ShownIn(const SummaryLine& line, const SummaryColumn& column);

/// Whether the number of column on line is over the goal that holds it
/// (goals::GoalFor); never for a column no goal holds.
bool OverIn(const SummaryLine& line, const SummaryColumn& column);

/// Sunday to Saturday, then the average.
inline constexpr int SummaryLines = DaysInWeekCount + 1;
using WeekSummary = std::array<SummaryLine, SummaryLines>;

/// The summary of week against goals. Each day's sums are PrintedDaySums;
/// the average's calories and cholesterol are the seven days' sums taken
/// exactly, divided by 7 and rounded half away from zero, its fat the exact
/// mean of the seven fats, its percent fat computed from those. A number is
/// over its goal when the number as shown is (goals::IsOverGoal). The week
/// is not changed.
WeekSummary SummarizeWeek(const nutrition::WeeklyMenu& week, const goals::DailyGoals& goals);

/// The number a shown field stands for (blanks around it allowed).
double ShownNumber(const std::string& field);

} // namespace planner
