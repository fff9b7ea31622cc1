// The week summary's numbers without a window: each day as its printed daily
// line, the average taken exactly, and the marks over (and under) a goal
// decided on the numbers as shown.
#include "meal_test_support.h"

#include "goals/daily_goals.h"
#include "planner/week_summary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using goals::DailyGoals;
using planner::SummarizeWeek;
using planner::WeekSummary;

// Slot index of a day's (0 Sunday) meal (0 Breakfast .. 3 Snacks).
std::size_t At(int day, int meal) {
    // Four slots a day, so the week runs from 0 to 27: Saturday's Snacks are 6 * 4 + 3 = 27.
    // Nothing checks the range here, so callers must keep day within 0..6 and meal within 0..3.
    return static_cast<std::size_t>(day * 4 + meal);
}

// Joins the texts the summary shows, not its raw numbers, so a comparison also pins down rounding
// and decimals. Cholesterol comes before percent fat, and the goal marks are left out.
std::string Shown(const planner::SummaryLine& line) {
    using nutrition::NutrientId;
    return line.Name + " " + line.Shown.Of(NutrientId::Energy) + " " +
           line.Shown.Of(NutrientId::TotalFat) + " " + line.Shown.Of(NutrientId::Cholesterol) +
           " " + line.Shown.PercentFat;
}

TEST(WeekSummary, DaysAreTheirPrintedDailyLinesAndTheWeekStaysAsItWas) {
    nutrition::WeeklyMenu week{};
    // Sunday's calories and fat come from this meal alone, 12.0 * 9 / 400 = 27 %, while the
    // cholesterol of both named meals adds up: 100 + 50 = 150.
    week[At(0, 0)] = MealOf({"A"}, 1, 400, 12.0, 100);
    week[At(0, 1)] = MealOf({"B"}, 1, 0, 7.0, 50);  // no calories: no fat
    week[At(0, 3)] = MealOf({}, 0, 900, 9.0, 900);  // no names: nothing
    // The 2.0 g of fat is dropped as it is for a meal of 0 calories, yet the -20 itself still
    // counts, so Monday shows -20 with 0.0 fat.
    week[At(1, 2)] = MealOf({"C"}, 1, -20, 2.0, 0); // negative calories
    week[At(2, 0)] = MealOf({"D"}, 1, 30000, 1.5, -30000);
    // The sums would be 60000 and -60000; they stop at 32767 and -32768 instead of wrapping round.
    week[At(2, 1)] = MealOf({"E"}, 1, 30000, 1.5, -30000); // stops at the ends
    // The count says 50 but there is one name; the meal's stored values are still taken whole,
    // 12.5 * 9 / 350 = 32 %.
    week[At(6, 3)] = MealOf({"F"}, 50, 350, 12.5, 40);     // a damaged count
    const nutrition::WeeklyMenu before = week;
    const WeekSummary summary = SummarizeWeek(week, {});
    EXPECT_EQ(Shown(summary[0]), "Sunday 400 12.0 150 27");
    EXPECT_EQ(Shown(summary[1]), "Monday -20 0.0 0 0");
    EXPECT_EQ(Shown(summary[2]), "Tuesday 32767 3.0 -32768 0");
    // A day without meals shows zeros, not blanks.
    EXPECT_EQ(Shown(summary[3]), "Wednesday 0 0.0 0 0");
    EXPECT_EQ(Shown(summary[6]), "Saturday 350 12.5 40 32");
    EXPECT_EQ(week, before);
}

TEST(WeekSummary, TheAverageIsTheExactSumOverSevenRoundedHalfAwayFromZero) {
    struct Case {
        const char* what;
        std::array<int, 7> calories;
        // A day's fat counts only if its calories are above 0, so a case with fat needs calories
        // on the same day.
        std::array<double, 7> fats;
        std::string average;
    };
    const Case cases[] = {
        // 4 / 7 = 0.57 rounds up; 3 / 7 = 0.43 down.
        {"small sums", {1, 1, 1, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, "Average 1 0.0 0 0"},
        {"down", {1, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, "Average 0 0.0 0 0"},
        {"negative", {-1, -1, -1, -1, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, "Average -1 0.0 0 0"},
        // 7 * 2000 + 3 = 14003 / 7 = 2000.43; fat 7 * 65 + 0.7 = 455.7 / 7 = 65.1.
        {"a week near its goal",
         {2000, 2000, 2000, 2000, 2000, 2000, 2003},
         {65, 65, 65, 65, 65, 65, 65.7},
         "Average 2000 65.1 0 29"},
        // The sum of seven full days is beyond 16 bits; the average is not.
        {"full days",
         {32767, 32767, 32767, 32767, 32767, 32767, 32767},
         {},
         "Average 32767 0.0 0 0"},
    };
    for (const Case& c : cases) {
        nutrition::WeeklyMenu week{};
        for (int day = 0; day < 7; ++day) {
            const auto d = static_cast<std::size_t>(day);
            // One meal a day makes the day's total the case's own number. The cast to 16 bits
            // loses nothing as long as a case stays within 32767, the largest used here.
            week[At(day, 0)] =
                MealOf({"X"}, 1, static_cast<std::int16_t>(c.calories[d]), c.fats[d]);
        }
        EXPECT_EQ(Shown(SummarizeWeek(week, {})[7]), c.average) << c.what;
    }
}

TEST(WeekSummary, ANumberIsOverItsGoalOnlyWhenItShowsMoreThanTheGoal) {
    struct Case {
        const char* what;
        std::int16_t calories;
        double fat;
        std::int16_t cholesterol;
        // Braces fill calories, percent fat and cholesterol in that order; an empty pair keeps the
        // defaults, 2000, 30 and 300.
        DailyGoals goals;
        bool caloriesOver, percentOver, cholesterolOver;
    };
    // Fat is written as calories * share / 9, at 9 calories a gram: 2000 * 0.30 / 9 = 66.7 g gives
    // exactly 30 %. In the third case 70 * 9 / 2001 = 31.5 %, which is over 30 however it is
    // rounded.
    const Case cases[] = {
        {"under every goal", 1800, 40, 200, {}, false, false, false},
        {"exactly at every goal", 2000, 2000.0 * 0.30 / 9, 300, {}, false, false, false},
        {"one over every goal", 2001, 70, 301, {}, true, true, true},
        // 30.4 % shows as 30: at the goal, not over; 30.6 % shows as 31.
        {"percent shown as 30", 1000, 1000 * 0.304 / 9, 0, {}, false, false, false},
        {"percent shown as 31", 1000, 1000 * 0.306 / 9, 0, {}, false, true, false},
        {"goals of 0 are none", 9999, 500, 9999, {0, 0, 0}, false, false, false},
        {"negative numbers are never over", -5, 0, -5, {1, 1, 1}, false, false, false},
    };
    for (const Case& c : cases) {
        nutrition::WeeklyMenu week{};
        week[At(1, 0)] = MealOf({"X"}, 1, c.calories, c.fat, c.cholesterol);
        const planner::SummaryLine monday = SummarizeWeek(week, c.goals)[1];
        EXPECT_EQ(monday.CaloriesOver, c.caloriesOver) << c.what;
        EXPECT_EQ(monday.PercentFatOver, c.percentOver) << c.what;
        EXPECT_EQ(monday.CholesterolOver, c.cholesterolOver) << c.what;
    }
}

TEST(WeekSummary, FatIsMarkedAgainstItsLeastAndMostAsShownToOneDecimal) {
    using goals::GoalMark;
    DailyGoals range;
    // Bounds are in thousandths of a gram, least first: 40 g to 78 g.
    range.Nutrients[204] = {40'000, 78'000};
    DailyGoals none;
    // A default goal already holds a bound for fat, so having none means erasing the entry.
    none.Nutrients.erase(204);
    struct Case {
        const char* what;
        double fat;
        DailyGoals goals;
        GoalMark mark;
    };
    const Case cases[] = {
        // The label's Daily Value: at most 78 g.
        {"at the most", 78.0, {}, GoalMark::Within},
        {"shown as 78.0", 78.04, {}, GoalMark::Within},
        {"over the most", 78.1, {}, GoalMark::Over},
        {"far over", 999.9, {}, GoalMark::Over},
        {"under no least", 0.0, {}, GoalMark::Within},
        {"under the least", 39.9, range, GoalMark::Under},
        {"shown as 40.0", 39.96, range, GoalMark::Within},
        {"over a range", 80.0, range, GoalMark::Over},
        {"no goal", 500.0, none, GoalMark::Within},
    };
    for (const Case& c : cases) {
        nutrition::WeeklyMenu week{};
        // 3000 calories is over the default 2000 in each case, which lets the calorie mark be
        // checked beside every fat mark; being above 0, it also lets the fat count.
        week[At(1, 0)] = MealOf({"X"}, 1, 3000, c.fat, 0);
        const WeekSummary summary = SummarizeWeek(week, c.goals);
        EXPECT_EQ(summary[1].FatMark, c.mark) << c.what;
        // Calories and percent fat keep their own marks; a fat bound adds none.
        EXPECT_EQ(summary[1].CaloriesOver, true) << c.what;
        // The fat column reports through MarkIn; OverIn stays false for it even at 999.9 g.
        const planner::SummaryColumn fat{nutrition::NutrientId::TotalFat};
        EXPECT_EQ(planner::MarkIn(summary[1], fat), c.mark) << c.what;
        EXPECT_FALSE(planner::OverIn(summary[1], fat)) << c.what;
    }
    // The average's fat as shown: 7 * 80 g / 7 is over, 80 / 7 = 11.4 under a least of 40.
    nutrition::WeeklyMenu week{};
    for (int day = 0; day < 7; ++day) {
        week[At(day, 0)] = MealOf({"X"}, 1, 2000, 80.0, 0);
    }
    EXPECT_EQ(SummarizeWeek(week, {})[7].FatMark, GoalMark::Over);
    nutrition::WeeklyMenu oneDay{};
    // Only Wednesday has a meal, so one summary holds a day over the most and an average under the
    // least.
    oneDay[At(3, 0)] = MealOf({"X"}, 1, 2000, 80.0, 0);
    const WeekSummary summary = SummarizeWeek(oneDay, range);
    EXPECT_EQ(summary[3].FatMark, GoalMark::Over);
    EXPECT_EQ(summary[7].Shown.Of(nutrition::NutrientId::TotalFat), "11.4");
    EXPECT_EQ(summary[7].FatMark, GoalMark::Under);
    // An empty day is not exempt: its 0.0 g falls under the least of 40 g.
    EXPECT_EQ(summary[0].FatMark, GoalMark::Under);
}

} // namespace
