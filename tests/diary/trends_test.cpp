/*
 * Checks how the logged days of one nutrient become a trend. RangeOf turns a period and today's
 * date into a first and last day; TrendOf fills that range with bars, seven-day averages and
 * weeks, and marks the bars against the daily goal. The days are given in ascending order, and a
 * day that is absent was not logged, which is not the same as a sum of 0. Each NutrientSum holds
 * the sum in thousandths, then a number that is above 0 when a part is not known.
 */
#include "diary/trends.h"

#include "diary/calendar.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace diary {
namespace {

using goals::GoalMark;
using nutrition::NutrientSum;

constexpr int Calories = 208;
constexpr int Protein = 203;
constexpr int Monday = 1;
constexpr int Sunday = 7;

Date D(std::string_view text) {
    const std::optional<Date> date = ReadDateText(text);
    // A text that is no date fails the test without stopping it, and the default Date is used
    // instead. ASSERT_TRUE could not stand here, because it returns without a value.
    EXPECT_TRUE(date) << text;
    return date.value_or(Date{});
}

struct RangeCase {
    TrendPeriod Period;
    std::string_view Today;
    std::string_view First;
};

// Each range counts both its ends. Four weeks are today and the 27 days before it. Three months
// and a year go back to the same day of the month, or to the month's last day if it has no such
// day, and start on the day after.
const RangeCase RangeCases[] = {
    {TrendPeriod::FourWeeks, "2027-01-05", "2026-12-09"},
    {TrendPeriod::FourWeeks, "2028-03-10", "2028-02-12"}, // 28 days across a leap day
    {TrendPeriod::ThreeMonths, "2027-01-05", "2026-10-06"},
    {TrendPeriod::ThreeMonths, "2027-03-31", "2027-01-01"}, // 31 December, then the day after
    {TrendPeriod::ThreeMonths, "2027-05-31", "2027-03-01"}, // 28 February, then the day after
    {TrendPeriod::ThreeMonths, "2028-05-31", "2028-03-01"}, // 29 February, then the day after
    {TrendPeriod::Year, "2027-01-05", "2026-01-06"},
    {TrendPeriod::Year, "2028-02-29", "2027-03-01"}, // no 29 February in 2027
    {TrendPeriod::Year, "2029-02-28", "2028-02-29"}, // 366 days, the leap day first
};

TEST(Trends, EachPeriodEndsTodayAndStartsWhereTheCalendarSays) {
    for (const RangeCase& c : RangeCases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.Period) << " to " << c.Today);
        EXPECT_EQ(RangeOf(c.Period, D(c.Today), {}), (DateRange{D(c.First), D(c.Today)}));
    }
}

TEST(Trends, EverythingStartsOnTheFirstLoggedDayAndNeverAfterToday) {
    const Date today = D("2027-01-05");
    const std::vector<DaySum> days = {{D("2025-07-01"), {1, 0}}, {D("2026-02-02"), {1, 0}}};
    EXPECT_EQ(RangeOf(TrendPeriod::Everything, today, days), (DateRange{D("2025-07-01"), today}));
    EXPECT_EQ(RangeOf(TrendPeriod::Everything, today, {}), (DateRange{today, today}));
    // The only logged day lies after today. The start is held at today, so the range does not run
    // backwards.
    const std::vector<DaySum> later = {{D("2027-02-01"), {1, 0}}};
    EXPECT_EQ(RangeOf(TrendPeriod::Everything, today, later), (DateRange{today, today}));
}

// Four weeks to Tuesday 5 January 2027, across the year's end, a day before
// the range (Monday 7 December) that only the first averages see, a day
// with a part not known, and a Sunday that Monday and Sunday weeks put in
// different weeks.
std::vector<DaySum> AroundNewYear() {
    // Seven of these eight days lie in the range; its 21 other days are left out and so count as
    // not logged.
    return {
        {D("2026-12-07"), {3'000'000, 0}}, {D("2026-12-09"), {2'100'001, 0}},
        {D("2026-12-10"), {1'900'000, 1}}, {D("2026-12-28"), {2'500'000, 0}},
        {D("2026-12-31"), {1'000'001, 0}}, {D("2027-01-01"), {2'000'000, 0}},
        {D("2027-01-03"), {1'500'000, 0}}, {D("2027-01-05"), {2'350'000, 0}},
    };
}

// The mean is taken over the logged days, not over all days of the stretch, and is std::nullopt
// when logged is 0.
Stretch StretchOf(std::string_view first, std::string_view last, int logged,
                  std::optional<NutrientSum> mean) {
    return Stretch{D(first), D(last), logged, mean};
}

TEST(Trends, FourWeeksHaveABarADayMarkedAgainstTheCaloriesGoal) {
    const Trend trend = TrendOf(Calories, AroundNewYear(), TrendPeriod::FourWeeks, D("2027-01-05"),
                                Monday, goals::DailyGoals{});
    EXPECT_FALSE(trend.ByWeek);
    EXPECT_EQ(trend.Goal, (goals::NutrientGoal{std::nullopt, 2'000'000}));
    ASSERT_EQ(trend.Bars.size(), 28u);
    struct BarCase {
        std::size_t Index;
        std::string_view Day;
        std::optional<NutrientSum> Value;
        GoalMark Mark;
    };
    // Index counts days from 9 December, so 28 December is 19. A day is Over when its known sum
    // passes 2'000'000. A day with no value stays Within, and so does one with a part not known
    // whose known sum is below the goal.
    const BarCase bars[] = {
        {0, "2026-12-09", NutrientSum{2'100'001, 0}, GoalMark::Over},
        {1, "2026-12-10", NutrientSum{1'900'000, 1}, GoalMark::Within},
        {2, "2026-12-11", std::nullopt, GoalMark::Within},
        {19, "2026-12-28", NutrientSum{2'500'000, 0}, GoalMark::Over},
        {22, "2026-12-31", NutrientSum{1'000'001, 0}, GoalMark::Within},
        {23, "2027-01-01", NutrientSum{2'000'000, 0}, GoalMark::Within}, // at the goal
        {27, "2027-01-05", NutrientSum{2'350'000, 0}, GoalMark::Over},
    };
    for (const BarCase& c : bars) {
        SCOPED_TRACE(c.Day);
        const TrendBar& bar = trend.Bars[c.Index];
        EXPECT_EQ(bar.Days, StretchOf(c.Day, c.Day, c.Value ? 1 : 0, c.Value));
        EXPECT_EQ(bar.Mark, c.Mark);
    }
}

TEST(Trends, SevenDayAverageIsTheMeanOfTheLoggedDaysAmongTheLastSeven) {
    const Trend trend = TrendOf(Calories, AroundNewYear(), TrendPeriod::FourWeeks, D("2027-01-05"),
                                Monday, goals::DailyGoals{});
    ASSERT_EQ(trend.Averages.size(), 28u);
    // The sum is divided by the number of logged days among the seven, not by 7. The 1 from 10
    // December stays in the averages while that day is in the window, up to index 7, and is gone
    // by 1 January.
    struct AverageCase {
        std::size_t Index;
        std::string_view Day;
        std::optional<NutrientSum> Average;
    };
    // Worked by hand; an exact half goes up.
    const AverageCase averages[] = {
        {0, "2026-12-09", NutrientSum{2'550'001, 0}}, // 7 and 9 December: 2550000.5
        {1, "2026-12-10", NutrientSum{2'333'334, 1}}, // 7000001 / 3
        {4, "2026-12-13", NutrientSum{2'333'334, 1}}, // 7 December is the seventh day back
        {5, "2026-12-14", NutrientSum{2'000'001, 1}}, // 9 and 10 December: 2000000.5
        {7, "2026-12-16", NutrientSum{1'900'000, 1}},
        {8, "2026-12-17", std::nullopt}, // none of 11 to 17 December logged
        {18, "2026-12-27", std::nullopt},
        {23, "2027-01-01", NutrientSum{1'833'334, 0}}, // 5500001 / 3
        {26, "2027-01-04", NutrientSum{1'500'000, 0}}, // 4500001 / 3
        {27, "2027-01-05", NutrientSum{1'712'500, 0}}, // 6850001 / 4
    };
    for (const AverageCase& c : averages) {
        SCOPED_TRACE(c.Day);
        EXPECT_EQ(trend.Averages[c.Index], (DayAverage{D(c.Day), c.Average}));
    }
}

TEST(Trends, WeeksStartOnTheLocalesFirstDayAndAreCutToTheRange) {
    const std::vector<DaySum> days = AroundNewYear();
    const Trend monday = TrendOf(Calories, days, TrendPeriod::FourWeeks, D("2027-01-05"), Monday,
                                 goals::DailyGoals{});
    // Each row is named by the first day of its whole week, even when the range starts later. 7
    // December names the first row, but its 3'000'000 is not in the mean, which would otherwise be
    // 2'333'334 over three days. Weeks with no logged day keep their row.
    const std::vector<WeekAverage> mondayWeeks = {
        {D("2026-12-07"),
         StretchOf("2026-12-09", "2026-12-13", 2, NutrientSum{2'000'001, 1})}, // 2000000.5
        {D("2026-12-14"), StretchOf("2026-12-14", "2026-12-20", 0, std::nullopt)},
        {D("2026-12-21"), StretchOf("2026-12-21", "2026-12-27", 0, std::nullopt)},
        {D("2026-12-28"),
         StretchOf("2026-12-28", "2027-01-03", 4, NutrientSum{1'750'000, 0})}, // 7000001 / 4
        {D("2027-01-04"), StretchOf("2027-01-04", "2027-01-05", 1, NutrientSum{2'350'000, 0})},
    };
    EXPECT_EQ(monday.Weeks, mondayWeeks);

    const Trend sunday = TrendOf(Calories, days, TrendPeriod::FourWeeks, D("2027-01-05"), Sunday,
                                 goals::DailyGoals{});
    // Starting weeks a day earlier moves Sunday 3 January. Its 1'500'000 leaves the week of 28
    // December, where four days gave 1'750'000, and joins 5 January in the last row: 3'850'000 / 2
    // is 1'925'000.
    const std::vector<WeekAverage> sundayWeeks = {
        {D("2026-12-06"), StretchOf("2026-12-09", "2026-12-12", 2, NutrientSum{2'000'001, 1})},
        {D("2026-12-13"), StretchOf("2026-12-13", "2026-12-19", 0, std::nullopt)},
        {D("2026-12-20"), StretchOf("2026-12-20", "2026-12-26", 0, std::nullopt)},
        {D("2026-12-27"),
         StretchOf("2026-12-27", "2027-01-02", 3, NutrientSum{1'833'334, 0})}, // 5500001 / 3
        {D("2027-01-03"), StretchOf("2027-01-03", "2027-01-05", 2, NutrientSum{1'925'000, 0})},
    };
    EXPECT_EQ(sunday.Weeks, sundayWeeks);
}

TEST(Trends, AYearHasABarAWeekEqualToItsRowOfTheTable) {
    const std::vector<DaySum> days = {
        {D("2026-01-05"), {9'000'000, 0}}, // the Monday before the range: in no week
        {D("2026-01-06"), {1'000'000, 0}}, {D("2026-01-11"), {2'000'001, 0}},
        {D("2026-06-10"), {2'500'000, 0}}, {D("2027-01-05"), {1'800'000, 0}},
    };
    const Trend trend =
        TrendOf(Calories, days, TrendPeriod::Year, D("2027-01-05"), Monday, goals::DailyGoals{});
    EXPECT_TRUE(trend.ByWeek);
    // The averages stay one a day even when the bars go by week. From the week of 5 January 2026
    // to that of 4 January 2027 is 364 days, or 52 weeks, which makes 53 rows with the first and
    // last cut to the range.
    EXPECT_EQ(trend.Averages.size(), 365u);
    ASSERT_EQ(trend.Weeks.size(), 53u);
    ASSERT_EQ(trend.Bars.size(), 53u);
    for (std::size_t i = 0; i < trend.Weeks.size(); ++i) {
        EXPECT_EQ(trend.Bars[i].Days, trend.Weeks[i].Days) << i;
    }
    // Two logged days give 3'000'001 / 2, which is 1'500'000.5 and goes up. The 9'000'000 of the
    // Monday would have raised the mean to 4'000'000.
    EXPECT_EQ(trend.Weeks.front(),
              (WeekAverage{D("2026-01-05"),
                           StretchOf("2026-01-06", "2026-01-11", 2, NutrientSum{1'500'001, 0})}));
    EXPECT_EQ(trend.Weeks[22],
              (WeekAverage{D("2026-06-08"),
                           StretchOf("2026-06-08", "2026-06-14", 1, NutrientSum{2'500'000, 0})}));
    // A weekly bar is held against the daily goal by its mean, here 2'500'000 against 2'000'000.
    EXPECT_EQ(trend.Bars[22].Mark, GoalMark::Over);
    EXPECT_EQ(trend.Weeks.back(),
              (WeekAverage{D("2027-01-04"),
                           StretchOf("2027-01-04", "2027-01-05", 1, NutrientSum{1'800'000, 0})}));
}

TEST(Trends, ALeapDayIsADayOfItsBarsAndWeeks) {
    const std::vector<DaySum> days = {
        {D("2028-02-28"), {1'000, 0}},
        {D("2028-02-29"), {2'000, 0}},
        {D("2028-03-01"), {4'000, 0}},
    };
    const Trend trend =
        TrendOf(Protein, days, TrendPeriod::ThreeMonths, D("2028-03-05"), Monday, {});
    EXPECT_EQ(trend.Range, (DateRange{D("2027-12-06"), D("2028-03-05")}));
    EXPECT_FALSE(trend.ByWeek);
    // 26 days of December, 31 of January, 29 of February, 5 of March.
    ASSERT_EQ(trend.Bars.size(), 91u);
    // Index 85 is 26 + 31 + 28: the days of December and January, and the 28 of February before
    // the leap day.
    EXPECT_EQ(trend.Bars[85].Days, StretchOf("2028-02-29", "2028-02-29", 1, NutrientSum{2'000, 0}));
    // The three days add up to 7'000, and a third of that, 2'333.33, goes down.
    EXPECT_EQ(trend.Averages[86], (DayAverage{D("2028-03-01"), NutrientSum{2'333, 0}}));
    // 28 February 2028 is a Monday.
    EXPECT_EQ(trend.Weeks.back(),
              (WeekAverage{D("2028-02-28"),
                           StretchOf("2028-02-28", "2028-03-05", 3, NutrientSum{2'333, 0})}));
}

TEST(Trends, EverythingLoggedOnOneDay) {
    const std::vector<DaySum> today = {{D("2027-01-05"), {1'234'000, 2}}};
    const Trend one = TrendOf(Calories, today, TrendPeriod::Everything, D("2027-01-05"), Sunday,
                              goals::DailyGoals{});
    EXPECT_EQ(one.Range, (DateRange{D("2027-01-05"), D("2027-01-05")}));
    EXPECT_FALSE(one.ByWeek);
    const Stretch day = StretchOf("2027-01-05", "2027-01-05", 1, NutrientSum{1'234'000, 2});
    EXPECT_EQ(one.Bars, (std::vector<TrendBar>{{day, GoalMark::Within}}));
    EXPECT_EQ(one.Averages,
              (std::vector<DayAverage>{{D("2027-01-05"), NutrientSum{1'234'000, 2}}}));
    // The row is named by Sunday 3 January, though the range, and so the stretch, is 5 January
    // alone.
    EXPECT_EQ(one.Weeks, (std::vector<WeekAverage>{{D("2027-01-03"), day}}));

    // One day long ago: everything since is longer than three months.
    const std::vector<DaySum> longAgo = {{D("2025-01-01"), {1'000'000, 0}}};
    const Trend since = TrendOf(Calories, longAgo, TrendPeriod::Everything, D("2027-01-05"), Monday,
                                goals::DailyGoals{});
    EXPECT_TRUE(since.ByWeek);
    // 1 January 2025 is a Wednesday, so with weeks from Monday the first bar runs to Sunday 5
    // January: five days, one of them logged.
    EXPECT_EQ(since.Bars.front().Days,
              StretchOf("2025-01-01", "2025-01-05", 1, NutrientSum{1'000'000, 0}));
    EXPECT_EQ(since.Bars.size(), since.Weeks.size());
}

TEST(Trends, BarsAreMarkedAgainstALeastAsShown) {
    const std::vector<DaySum> days = {
        {D("2027-01-03"), {40'000, 0}},
        {D("2027-01-04"), {40'000, 1}}, // only a part is known: it may reach the goal
        {D("2027-01-05"), {49'996, 0}}, // shows as 50.00 g
    };
    const Trend trend = TrendOf(Protein, days, TrendPeriod::FourWeeks, D("2027-01-05"), Monday,
                                goals::DailyGoals{});
    EXPECT_EQ(trend.Goal, (goals::NutrientGoal{50'000, std::nullopt}));
    ASSERT_EQ(trend.Bars.size(), 28u);
    // Bars 25 to 27 are 3 to 5 January. A fully known 40 g is under the least of 50 g; the same 40
    // g with a part not known is not marked, and 49.996 g counts as the 50.00 g it shows.
    EXPECT_EQ(trend.Bars[25].Mark, GoalMark::Under);
    EXPECT_EQ(trend.Bars[26].Mark, GoalMark::Within);
    EXPECT_EQ(trend.Bars[27].Mark, GoalMark::Within);
    // An empty list takes the place of the default goals, so the 40 g that was Under before has
    // nothing to fall short of.
    const goals::DailyGoals noGoals{.Nutrients = {}};
    EXPECT_EQ(TrendOf(Protein, days, TrendPeriod::FourWeeks, D("2027-01-05"), Monday, noGoals)
                  .Bars[25]
                  .Mark,
              GoalMark::Within);
}

} // namespace
} // namespace diary
