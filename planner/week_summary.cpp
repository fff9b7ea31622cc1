/*
 * Turns a week into eight summary lines, one per day and one for the average. SummarizeWeek
 * gathers the daily sums and running totals in one pass, and LineOf formats each set of sums and
 * compares it with the goals. The average goes through LineOf as well, so it is formatted and
 * judged by the same rules as a day.
 */
#include "planner/week_summary.h"

#include "nutrition/real48_mean.h"
#include "nutrition/text_forms.h"
#include "resources/menu_printout.h"
#include "resources/week_summary_strings.h"

#include <cstdint>
#include <cstdlib>

namespace planner {
namespace {

// Text of blanks only gives an empty string; without that test, npos would be passed to substr,
// which throws.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// sum / 7, an exact half away from zero: |sum| of seven 16-bit numbers
// is far inside 32 bits.
std::int16_t AverageOfSeven(std::int32_t sum) {
    // Adding half the divisor before dividing rounds to nearest: for a sum of 11, (22 + 7) / 14 =
    // 2, and for 10, (20 + 7) / 14 = 1. Working on the magnitude makes -11 give -2.
    const std::int32_t magnitude = (2 * std::abs(sum) + DaysInWeekCount) / (2 * DaysInWeekCount);
    return static_cast<std::int16_t>(sum < 0 ? -magnitude : magnitude);
}

SummaryLine LineOf(std::string name, const DaySums& sums, const DailyGoals& goals) {
    SummaryLine line;
    line.Name = std::move(name);
    line.Sums = sums;
    line.PercentFat = nutrition::PercentFatOf(sums);
    const LineFields fields = DailyFields(sums);
    line.Shown = {Trimmed(fields.Calories), Trimmed(fields.Fat), Trimmed(fields.Cholesterol),
                  Trimmed(fields.PercentFat)};
    // The comparisons read the formatted text back, so a flag can't contradict the rounded number
    // beside it.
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
    // The average's percent fat comes from the averaged sums, not from averaging the seven
    // percents.
    summary[DaysInWeekCount] = LineOf(resources::AverageLineName, average, goals);
    return summary;
}

} // namespace planner
