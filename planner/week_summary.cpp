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

SummaryLine LineOf(std::string name, const DaySums& sums, const DailyGoals& goals) {
    SummaryLine line;
    line.Name = std::move(name);
    line.Sums = sums;
    line.PercentFat = nutrition::PercentFatOf(sums);
    const LineFields fields = DailyFields(sums);
    line.Shown = {Trimmed(fields.Calories), Trimmed(fields.Fat), Trimmed(fields.Cholesterol),
                  Trimmed(fields.PercentFat)};
    line.CaloriesOver = IsOverGoal(ShownNumber(line.Shown.Calories), goals.Calories);
    line.PercentFatOver = IsOverGoal(ShownNumber(line.Shown.PercentFat), goals.PercentFat);
    line.CholesterolOver = IsOverGoal(ShownNumber(line.Shown.Cholesterol), goals.Cholesterol);
    return line;
}

} // namespace

double ShownNumber(const std::string& field) {
    return nutrition::TextToReal(Trimmed(field)).Value.ToDouble();
}

WeekSummary SummarizeWeek(const nutrition::WeeklyMenu& week, const DailyGoals& goals) {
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
