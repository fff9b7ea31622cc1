#include "planner/week_summary.h"

#include "nutrition/blanks.h"
#include "nutrition/real48_mean.h"
#include "nutrition/text_forms.h"
#include "nutrition/whole_division.h"
#include "resources/menu_printout.h"
#include "resources/week_summary_strings.h"

#include <cstdint>

namespace planner {
namespace {

std::string Trimmed(const std::string& text) {
    return std::string(nutrition::Trim(text));
}

// sum / 7 to the nearest whole number: the mean of seven 16-bit numbers is
// one itself.
std::int16_t AverageOfSeven(std::int32_t sum) {
    return static_cast<std::int16_t>(nutrition::DivideHalfAway(sum, DaysInWeekCount));
}

// A line's flag for each goal, in the order of goals::GoalFields.
constexpr bool SummaryLine::*OverFlags[] = {
    &SummaryLine::CaloriesOver, &SummaryLine::PercentFatOver, &SummaryLine::CholesterolOver};
static_assert(std::size(OverFlags) == goals::GoalFields.size());

std::size_t GoalIndex(const goals::GoalField& goal) {
    return static_cast<std::size_t>(&goal - goals::GoalFields.data());
}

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
        line.*OverFlags[GoalIndex(goal)] =
            goals::IsOverGoal(ShownNumber(ShownIn(line, {goal.Nutrient})), goals.*goal.Value);
    }
    return line;
}

} // namespace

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

const std::string& ShownIn(const SummaryLine& line, const SummaryColumn& column) {
    return column.Nutrient ? line.Shown.Of(*column.Nutrient) : line.Shown.PercentFat;
}

bool OverIn(const SummaryLine& line, const SummaryColumn& column) {
    const goals::GoalField* goal = goals::GoalFor(column.Nutrient);
    return goal != nullptr && line.*OverFlags[GoalIndex(*goal)];
}

double ShownNumber(const std::string& field) {
    return nutrition::TextToReal(Trimmed(field)).Value.ToDouble();
}

WeekSummary SummarizeWeek(const nutrition::WeeklyMenu& week, const goals::DailyGoals& goals) {
    WeekSummary summary;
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
    summary[DaysInWeekCount] = LineOf(resources::AverageLineName, average, goals);
    return summary;
}

} // namespace planner
