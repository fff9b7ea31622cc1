#pragma once

// The week summary's table without Qt: each day's daily line as the printed
// page works it out, the sums of the nutrients the user picked, an average of
// the seven, and which numbers are over (or under) the user's goals.

#include "goals/daily_goals.h"
#include "nutrition/food_name.h"
#include "nutrition/meal_record.h"
#include "nutrition/thousandths.h"
#include "planner/daily_lines.h"

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace planner {

/// A picked nutrient on one line of the summary: its number, its sum (at
/// least the known part while a food's value is not known), that sum as
/// shown in the nutrient's decimals ("at least 12.50") and its mark against
/// the nutrient's goal (goals::MarkOf).
struct PickedValue {
    int Nutrient = 0;
    nutrition::NutrientSum Sum;
    std::string Shown;
    goals::GoalMark Mark = goals::GoalMark::Within;
};

/// One line of the summary: a day (or the average), its sums, its percent
/// fat as a fraction, its numbers as shown (the daily line's fields without
/// their padding) and which of them are over their goal (one flag for each
/// of the three goals), the mark of its fat as shown against fat's least
/// and most; then a value for each picked nutrient, in the order picked.
struct SummaryLine {
    std::string Name;
    DaySums Sums;
    nutrition::Real48 PercentFat;
    LineFields Shown;
    bool CaloriesOver = false;
    bool PercentFatOver = false;
    bool CholesterolOver = false;
    goals::GoalMark FatMark = goals::GoalMark::Within;
    std::vector<PickedValue> Picked;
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

/// The mark of the number of column on line: Over when over the goal that
/// holds it (OverIn), the fat's mark against its least and most for the
/// fat, Within otherwise.
goals::GoalMark MarkIn(const SummaryLine& line, const SummaryColumn& column);

/// Sunday to Saturday, then the average.
inline constexpr int SummaryLines = DaysInWeekCount + 1;
using WeekSummary = std::array<SummaryLine, SummaryLines>;

/// The summary of week against goals. Each day's sums are PrintedDaySums;
/// the average's calories and cholesterol are the seven days' sums taken
/// exactly, divided by 7 and rounded half away from zero, its fat the exact
/// mean of the seven fats, its percent fat computed from those. A number is
/// over its goal when the number as shown is (goals::IsOverGoal); the fat
/// is marked as shown, to one decimal, by goals::MarkOf. The week is not
/// changed.
WeekSummary SummarizeWeek(const nutrition::WeeklyMenu& week, const goals::DailyGoals& goals);

/// What foods hold beyond their three values, by food: under a food's name
/// with a-z folded (nutrition::FoodName::Folded), its known amounts by
/// nutrient number. A nutrient a food has no amount for is not known; so is
/// every nutrient of a name with no entry (one no food of the list has).
using FoodAmounts =
    std::map<std::array<char, nutrition::FoodNameLength>, std::map<int, nutrition::Thousandths>>;

/// The foods the week's printed meals name (IsPrintedMeal), each once by
/// the food list's comparison, in the order first named: those whose values
/// a summary with picked nutrients reads.
std::vector<nutrition::FoodName> FoodsOfWeek(const nutrition::WeeklyMenu& week);

/// SummarizeWeek with a value on each line for each nutrient of picked (by
/// number). A day's value is the sum over the names of its printed meals,
/// a food counted each time a meal names it, of amounts' value for that
/// food (its serving as the food list holds it); one not known makes the
/// day "at least" its known part. The average is the exact mean of the
/// seven days' known parts rounded once, half away from zero, to the
/// nutrient's decimals, "at least" when a day is.
WeekSummary SummarizeWeek(const nutrition::WeeklyMenu& week, const goals::DailyGoals& goals,
                          std::span<const int> picked, const FoodAmounts& amounts);

/// The number a shown field stands for (blanks around it allowed).
double ShownNumber(const std::string& field);

} // namespace planner
