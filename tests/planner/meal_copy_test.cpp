// Copy Meal and Copy Day on their own: which meals a copy takes where, the
// whole stored record carried over, the refused copy onto itself, the meals
// that would be replaced and the question that names them.
#include "meal_test_support.h"

#include "nutrition/menu_file.h"
#include "planner/meal_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using planner::AllOtherDays;
using planner::CopyPlan;
using planner::MealCopy;
using testsupport::RandomBytes;

/// A week whose every byte is random: stale names, damaged counts and all.
nutrition::WeeklyMenu RandomWeek(std::uint32_t seed) {
    return nutrition::ParseMenuFile(RandomBytes(nutrition::MenuFileSize, seed));
}

MealBytes SlotBytes(const nutrition::WeeklyMenu& week, int slot) {
    return BytesOf(week[static_cast<std::size_t>(slot - 1)]);
}

/// Checks that every slot of after not in targets kept its bytes of before.
void ExpectOthersUntouched(const nutrition::WeeklyMenu& before, const nutrition::WeeklyMenu& after,
                           const std::vector<int>& targets) {
    for (int slot = 1; slot <= 28; ++slot) {
        if (std::find(targets.begin(), targets.end(), slot) == targets.end()) {
            EXPECT_EQ(SlotBytes(after, slot), SlotBytes(before, slot)) << "slot " << slot;
        }
    }
}

TEST(CopyMeal, MakesTheTargetTheSourcesRecordToTheLastByte) {
    nutrition::WeeklyMenu week = RandomWeek(21);
    // Sunday Dinner: two names in use, three stale ones behind them, and
    // filler up to the end of the name area.
    week[2] =
        MealOf({Padded("Rice"), Padded("Beans"), Padded("Old 1"), Padded("Old 2"), Padded("Old 3")},
               2, 247, 0.6, 5, 0x5A);
    week[2].PercentFat = nutrition::Real48::FromDouble(0.25);
    const nutrition::WeeklyMenu before = week;
    const MealBytes source = BytesOf(week[2]);
    ASSERT_EQ(source[442], 0x5A); // the last byte of the name area
    ASSERT_EQ(source[34 * 4], 'O');

    const CopyPlan plan = planner::PlanMealCopy(3, 15); // to Wednesday Dinner
    EXPECT_EQ(plan, (CopyPlan{{3, 15}}));
    planner::CopyMeals(week, plan);

    EXPECT_EQ(SlotBytes(week, 15), source);
    EXPECT_EQ(SlotBytes(week, 3), source);
    ExpectOthersUntouched(before, week, {15});
}

TEST(CopyMeal, CarriesARecordAsLoadedWhateverItHolds) {
    // Random records: counts out of range and names without their zero are
    // carried as they are, not tidied on the way.
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        nutrition::WeeklyMenu week = RandomWeek(seed);
        const nutrition::WeeklyMenu before = week;
        planner::CopyMeals(week, planner::PlanMealCopy(28, 1));
        EXPECT_EQ(SlotBytes(week, 1), SlotBytes(before, 28)) << seed;
        ExpectOthersUntouched(before, week, {1});
    }
}

TEST(CopyMeal, RefusesACopyOntoItselfAndSlotsOutsideTheWeek) {
    struct Case {
        int from, to;
    };
    const Case refused[] = {{1, 1}, {17, 17}, {28, 28}, {0, 5}, {5, 0}, {29, 1}, {1, 29}, {-3, 2}};
    for (const Case& c : refused) {
        EXPECT_TRUE(planner::PlanMealCopy(c.from, c.to).empty()) << c.from << " to " << c.to;
    }
    nutrition::WeeklyMenu week = RandomWeek(4);
    const nutrition::WeeklyMenu before = week;
    planner::CopyMeals(week, planner::PlanMealCopy(9, 9));
    EXPECT_EQ(week, before);
}

TEST(CopyDay, TakesTheFourMealsOfADayToTheSameMealsOfAnother) {
    struct Case {
        int from, to;
        CopyPlan plan;
    };
    const Case cases[] = {
        {1, 2, {{1, 5}, {2, 6}, {3, 7}, {4, 8}}},
        {2, 1, {{5, 1}, {6, 2}, {7, 3}, {8, 4}}},
        {7, 4, {{25, 13}, {26, 14}, {27, 15}, {28, 16}}},
        {3, 7, {{9, 25}, {10, 26}, {11, 27}, {12, 28}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(planner::PlanDayCopy(c.from, c.to), c.plan) << c.from << " to " << c.to;
    }

    nutrition::WeeklyMenu week = RandomWeek(8);
    const nutrition::WeeklyMenu before = week;
    planner::CopyMeals(week, planner::PlanDayCopy(2, 4)); // Monday onto Wednesday
    for (int meal = 0; meal < 4; ++meal) {
        EXPECT_EQ(SlotBytes(week, 13 + meal), SlotBytes(before, 5 + meal)) << meal;
    }
    ExpectOthersUntouched(before, week, {13, 14, 15, 16});
}

TEST(CopyDay, EveryPairOfDaysAndEveryDayOntoAllOtherDays) {
    // Every day onto every day: four copies each, none onto itself.
    for (int from = 1; from <= 7; ++from) {
        for (int to = 1; to <= 7; ++to) {
            const CopyPlan plan = planner::PlanDayCopy(from, to);
            if (from == to) {
                EXPECT_TRUE(plan.empty()) << from;
                continue;
            }
            ASSERT_EQ(plan.size(), 4u) << from << " to " << to;
            for (int meal = 1; meal <= 4; ++meal) {
                const MealCopy copy = plan[static_cast<std::size_t>(meal - 1)];
                EXPECT_EQ(copy.From, (from - 1) * 4 + meal);
                EXPECT_EQ(copy.To, (to - 1) * 4 + meal);
            }
        }
    }

    // Every day onto all the others: the week becomes that day seven times.
    for (int from = 1; from <= 7; ++from) {
        nutrition::WeeklyMenu week = RandomWeek(static_cast<std::uint32_t>(30 + from));
        const nutrition::WeeklyMenu before = week;
        const CopyPlan plan = planner::PlanDayCopy(from, AllOtherDays);
        ASSERT_EQ(plan.size(), 24u) << from;
        planner::CopyMeals(week, plan);
        for (int slot = 1; slot <= 28; ++slot) {
            const int sourceSlot = (from - 1) * 4 + (slot - 1) % 4 + 1;
            EXPECT_EQ(SlotBytes(week, slot), SlotBytes(before, sourceSlot))
                << "day " << from << ", slot " << slot;
        }
    }
}

TEST(CopyDay, RefusesADayOntoItselfAndDaysOutsideTheWeek) {
    struct Case {
        int from, to;
    };
    const Case refused[] = {{1, 1}, {7, 7}, {0, 2}, {8, 1}, {1, 8}, {3, -1}, {0, AllOtherDays}};
    for (const Case& c : refused) {
        EXPECT_TRUE(planner::PlanDayCopy(c.from, c.to).empty()) << c.from << " to " << c.to;
    }
}

TEST(CopyReplacing, CountsOnlyTargetsThatHoldFoods) {
    nutrition::WeeklyMenu week{};
    week[4] = MealOf({Padded("Toast")}, 1, 80, 1.0);       // Monday Breakfast
    week[5] = MealOf({Padded("Stale")}, 0, 0, 0, 0, 0x41); // Monday Lunch: names, no foods
    week[6] = MealOf({}, -2);                              // Monday Dinner: a damaged count
    week[7] = MealOf({Padded("Nuts"), Padded("Figs")}, 2, 300, 20); // Monday Snacks
    week[20] = MealOf({Padded("Soup")}, 1, 90, 2.0);                // Friday Breakfast

    EXPECT_EQ(planner::SlotsToReplace(week, planner::PlanDayCopy(1, 2)), (std::vector<int>{5, 8}));
    EXPECT_EQ(planner::SlotsToReplace(week, planner::PlanDayCopy(1, AllOtherDays)),
              (std::vector<int>{5, 8, 21}));
    EXPECT_EQ(planner::SlotsToReplace(week, planner::PlanMealCopy(1, 6)), std::vector<int>{});
    EXPECT_EQ(planner::SlotsToReplace(week, planner::PlanMealCopy(1, 21)), std::vector<int>{21});
    // The source's own foods do not count.
    EXPECT_EQ(planner::SlotsToReplace(week, planner::PlanDayCopy(2, 3)), std::vector<int>{});
}

TEST(CopyReplacing, TheQuestionNamesOneMealOrCountsTheMeals) {
    struct Case {
        std::vector<int> replaced;
        int toDay;
        const char* question;
    };
    const Case cases[] = {
        {{6}, 2, "Replace Monday Lunch?"},
        {{1}, 1, "Replace Sunday Breakfast?"},
        {{28}, AllOtherDays, "Replace Saturday Snacks?"},
        {{5, 8}, 2, "Replace 2 meals on Monday?"},
        {{17, 18, 19, 20}, 5, "Replace 4 meals on Thursday?"},
        {{5, 8, 21}, AllOtherDays, "Replace 3 meals on the other days?"},
        {{1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
         AllOtherDays,
         "Replace 17 meals on the other days?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(planner::ReplaceQuestion(c.replaced, c.toDay), c.question);
    }
}

} // namespace
