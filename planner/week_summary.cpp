/*
 * Turns a week's menu into the eight lines of the summary table, and tells for a line and a column
 * which text and mark belong there. The shorter SummarizeWeek sums each day, has LineOf build a
 * line from the sums and adds the average as the last line; the longer one calls it first and then
 * appends the picked nutrients' values. The three goal flags and the fat's mark are judged from
 * the text already shown, so they agree with the number the user sees. Nothing is kept between
 * calls.
 */
#include "planner/week_summary.h"

#include "nutrition/blanks.h"
#include "nutrition/nutrient_table.h"
#include "nutrition/real48_mean.h"
#include "nutrition/text_forms.h"
#include "nutrition/whole_division.h"
#include "resources/menu_printout.h"
#include "resources/week_summary_strings.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace planner {
namespace {

std::string Trimmed(const std::string& text) {
    return std::string(nutrition::Trim(text));
}

// sum / 7 to the nearest whole number: the mean of seven 16-bit numbers is
// one itself.
std::int16_t AverageOfSeven(std::int32_t sum) {
    // The divisor is seven even when some days have no printed meals. A sum of 14003 is 2000.43 a
    // day and gives 2000; 14004 is 2000.57 and gives 2001.
    return static_cast<std::int16_t>(nutrition::DivideHalfAway(sum, DaysInWeekCount));
}

// A line's flag for each goal, in the order of goals::GoalFields.
constexpr bool SummaryLine::*OverFlags[] = {
    &SummaryLine::CaloriesOver, &SummaryLine::PercentFatOver, &SummaryLine::CholesterolOver};
// Only the count is checked here: a goal moved within GoalFields needs its flag moved to the same
// place by hand.
static_assert(std::size(OverFlags) == goals::GoalFields.size());

// The index is the distance from the start of the array, so goal must refer to an element of
// GoalFields itself, not to a copy of one.
std::size_t GoalIndex(const goals::GoalField& goal) {
    return static_cast<std::size_t>(&goal - goals::GoalFields.data());
}

// Number's least and most; neither when it has no goal.
goals::NutrientGoal GoalOf(int number, const goals::DailyGoals& goals) {
    const auto goal = goals.Nutrients.find(number);
    return goal != goals.Nutrients.end() ? goal->second : goals::NutrientGoal{};
}

// The shown texts are filled in before the goals are looked at, because ShownIn reads them from
// the line being built.
SummaryLine LineOf(std::string name, const DaySums& sums, const goals::DailyGoals& goals) {
    SummaryLine line;
    line.Name = std::move(name);
    line.Sums = sums;
    line.PercentFat = nutrition::PercentFatOf(sums);
    const LineFields fields = DailyFields(sums);
    for (std::size_t i = 0; i < fields.Amounts.size(); ++i) {
        line.Shown.Amounts[i] = Trimmed(fields.Amounts[i]);
    }
    line.Shown.PercentFat = Trimmed(fields.PercentFat);
    for (const goals::GoalField& goal : goals::GoalFields) {
        // Both sides go through member pointers: OverFlags picks the flag to set on the line,
        // goal.Value the limit to read from the user's goals.
        line.*OverFlags[GoalIndex(goal)] =
            goals::IsOverGoal(ShownNumber(ShownIn(line, {goal.Nutrient})), goals.*goal.Value);
    }
    // Fat is held to a least and a most as the column shows it, to one
    // decimal, the way Nutrient Totals marks it.
    const int fat = nutrition::NutrientOf(nutrition::NutrientId::TotalFat).UsdaNumber;
    // A text that does not read as a number leaves FatMark at Within.
    if (const auto shown =
            nutrition::ReadThousandths(line.Shown.Of(nutrition::NutrientId::TotalFat))) {
        line.FatMark = goals::MarkOf(fat, *shown, GoalOf(fat, goals));
    }
    return line;
}

// Thousandths in one step of the last digit shown with decimals digits
// after the point (0 to 3).
constexpr nutrition::Thousandths StepsOfDecimals[] = {1000, 100, 10, 1};

// A number the table does not know gets three decimals. The clamp keeps the result a valid index
// into StepsOfDecimals.
int DecimalsOf(int number) {
    const nutrition::NutrientDefinition* nutrient = nutrition::FindNutrient(number);
    return std::clamp(nutrient != nullptr ? nutrient->Decimals : 3, 0, 3);
}

// The mark is taken from sum and not from its text; for the average, MeanOfDays has already
// rounded that sum to the decimals shown.
PickedValue PickedOf(int number, const nutrition::NutrientSum& sum,
                     const goals::DailyGoals& goals) {
    return {number, sum, nutrition::SumText(sum, DecimalsOf(number)),
            goals::MarkOf(number, sum, GoalOf(number, goals))};
}

// Calls each(name) for each name of the day's printed meals, in order.
template <typename Each>
void ForEachNameOfDay(const nutrition::WeeklyMenu& week, int day, const Each& each) {
    for (int k = 0; k < MealsInDay; ++k) {
        // The week is one flat run of meals, day after day, so day must be 0 to 6.
        const nutrition::MealRecord& meal = week[static_cast<std::size_t>(day * MealsInDay + k)];
        if (IsPrintedMeal(meal)) {
            for (const std::string& name : meal.NamesInUse()) {
                each(nutrition::FoodName(name));
            }
        }
    }
}

// The day's sum of each picked nutrient over the names of its meals.
std::vector<nutrition::NutrientSum> PickedSums(const nutrition::WeeklyMenu& week, int day,
                                               std::span<const int> picked,
                                               const FoodAmounts& amounts) {
    std::vector<nutrition::NutrientSum> sums(picked.size());
    ForEachNameOfDay(week, day, [&](const nutrition::FoodName& name) {
        const auto food = amounts.find(name.Folded());
        for (std::size_t i = 0; i < picked.size(); ++i) {
            // Left as it is, the value stands for an amount not known. It is still added below, so
            // that a missing food or nutrient makes the sum "at least" instead of passing for
            // zero.
            nutrition::NutrientAmount value;
            if (food != amounts.end()) {
                if (const auto known = food->second.find(picked[i]); known != food->second.end()) {
                    value = known->second;
                }
            }
            sums[i].Add(value);
        }
    });
    return sums;
}

// The mean of the seven days' sums, rounded once to what number shows; it
// is "at least" as long as some day is.
nutrition::NutrientSum MeanOfDays(int number, std::span<const nutrition::NutrientSum> days) {
    nutrition::Thousandths total = 0;
    nutrition::NutrientSum mean;
    for (const nutrition::NutrientSum& day : days) {
        // Each day stops at MaxThousandths: seven of them stay far inside 64 bits.
        total += day.Known;
        mean.NotKnownCount += day.NotKnownCount;
    }
    const nutrition::Thousandths step =
        StepsOfDecimals[static_cast<std::size_t>(DecimalsOf(number))];
    // Dividing by seven and by the step at once avoids rounding twice. With no decimals the step
    // is 1000: a total of 10497 over 7000 gives 1, so 1000. Rounding 1499.57 to 1500 first would
    // have given 2000.
    mean.Known = nutrition::DivideHalfAway(total, DaysInWeekCount * step) * step;
    return mean;
}

} // namespace

std::vector<nutrition::FoodName> FoodsOfWeek(const nutrition::WeeklyMenu& week) {
    std::vector<nutrition::FoodName> foods;
    std::set<std::array<char, nutrition::FoodNameLength>> seen;
    for (int day = 0; day < DaysInWeekCount; ++day) {
        ForEachNameOfDay(week, day, [&](const nutrition::FoodName& name) {
            // The folded name is also the key PickedSums looks up in the amounts, so spellings
            // that differ only in case are one food; the first spelling met is the one returned.
            if (seen.insert(name.Folded()).second) {
                foods.push_back(name);
            }
        });
    }
    return foods;
}

WeekSummary SummarizeWeek(const nutrition::WeeklyMenu& week, const goals::DailyGoals& goals,
                          std::span<const int> picked, const FoodAmounts& amounts) {
    WeekSummary summary = SummarizeWeek(week, goals);
    if (picked.empty()) {
        return summary;
    }
    // The sums are kept by nutrient and then by day, so that MeanOfDays can take one nutrient's
    // seven days as a single span.
    std::vector<std::array<nutrition::NutrientSum, DaysInWeekCount>> byNutrient(picked.size());
    for (int day = 0; day < DaysInWeekCount; ++day) {
        const auto index = static_cast<std::size_t>(day);
        const std::vector<nutrition::NutrientSum> sums = PickedSums(week, day, picked, amounts);
        for (std::size_t i = 0; i < picked.size(); ++i) {
            summary[index].Picked.push_back(PickedOf(picked[i], sums[i], goals));
            byNutrient[i][index] = sums[i];
        }
    }
    for (std::size_t i = 0; i < picked.size(); ++i) {
        // Index 7, just past Saturday, is the average's line. Its values are appended in the same
        // order as the days', which keeps the columns aligned.
        summary[DaysInWeekCount].Picked.push_back(
            PickedOf(picked[i], MeanOfDays(picked[i], byNutrient[i]), goals));
    }
    return summary;
}

std::vector<SummaryColumn> SummaryColumns() {
    std::vector<SummaryColumn> columns;
    for (const nutrition::Nutrient& nutrient : nutrition::Nutrients) {
        if (nutrition::ShowsIn(nutrient, nutrition::ShownInWeekSummary)) {
            columns.push_back({nutrient.Id});
            if (nutrient.Id == nutrition::NutrientId::TotalFat) {
                columns.push_back({std::nullopt});
            }
        }
    }
    return columns;
}

// The result refers into line and lives only as long as line does.
const std::string& ShownIn(const SummaryLine& line, const SummaryColumn& column) {
    return column.Nutrient ? line.Shown.Of(*column.Nutrient) : line.Shown.PercentFat;
}

bool OverIn(const SummaryLine& line, const SummaryColumn& column) {
    const goals::GoalField* goal = goals::GoalFor(column.Nutrient);
    return goal != nullptr && line.*OverFlags[GoalIndex(*goal)];
}

goals::GoalMark MarkIn(const SummaryLine& line, const SummaryColumn& column) {
    if (OverIn(line, column)) {
        return goals::GoalMark::Over;
    }
    // An empty Nutrient, the percent fat, never equals TotalFat, so that column ends up Within
    // here.
    return column.Nutrient == nutrition::NutrientId::TotalFat ? line.FatMark
                                                              : goals::GoalMark::Within;
}

double ShownNumber(const std::string& field) {
    return nutrition::TextToReal(Trimmed(field)).Value.ToDouble();
}

WeekSummary SummarizeWeek(const nutrition::WeeklyMenu& week, const goals::DailyGoals& goals) {
    WeekSummary summary;
    // Totals are kept in 32 bits because seven 16-bit sums can go past what 16 bits hold.
    std::int32_t calories = 0;
    std::int32_t cholesterol = 0;
    std::array<nutrition::Real48, DaysInWeekCount> fats;
    for (int day = 0; day < DaysInWeekCount; ++day) {
        const DaySums sums = PrintedDaySums(week, day);
        const auto index = static_cast<std::size_t>(day);
        summary[index] = LineOf(resources::DayNames[index], sums, goals);
        calories += sums.Calories;
        cholesterol += sums.Cholesterol;
        fats[index] = sums.Fat;
    }
    const DaySums average{AverageOfSeven(calories), nutrition::ExactMean(fats),
                          AverageOfSeven(cholesterol)};
    // LineOf works the average's percent fat out from the average sums; it is not the mean of the
    // seven days' percents.
    summary[DaysInWeekCount] = LineOf(resources::AverageLineName, average, goals);
    return summary;
}

} // namespace planner
