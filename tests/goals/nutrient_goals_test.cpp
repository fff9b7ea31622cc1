// Goals for any nutrient: the label's Daily Values, a bound read from what
// a user types, and a day's mark at, over and under.
#include "goals/daily_goals.h"
#include "goals/nutrient_goals.h"

#include <gtest/gtest.h>

namespace {

using goals::GoalMark;
using goals::NutrientGoal;

TEST(NutrientGoals, TheDefaultsAreTheLabelsDailyValues) {
    // Written out from the label's table, in thousandths of each unit.
    const goals::NutrientGoals expected{
        {203, {50'000, {}}},    {204, {{}, 78'000}}, {205, {275'000, {}}},   {291, {28'000, {}}},
        {301, {1'300'000, {}}}, {303, {18'000, {}}}, {306, {4'700'000, {}}}, {307, {{}, 2'300'000}},
        {328, {20'000, {}}},    {606, {{}, 20'000}},
    };
    EXPECT_EQ(goals::LabelDailyValues(), expected);
    EXPECT_EQ(goals::DailyGoals{}.Nutrients, expected);
    // Sugars and trans fat have no Daily Value.
    EXPECT_EQ(expected.count(269), 0U);
    EXPECT_EQ(expected.count(605), 0U);
}

TEST(NutrientGoals, ABoundHasNoSignAndNoMoreDecimalsThanItsNutrientButZeros) {
    struct Case {
        int number;
        const char* text;
        std::optional<nutrition::Thousandths> value;
    };
    const Case cases[] = {
        {203, "50", 50'000},
        {203, " 50.25 ", 50'250},
        {203, "50.255", {}},
        {203, "0", 0},
        {203, "-1", {}},
        {203, "+1", {}},
        {203, "", {}},
        {203, "  ", {}},
        {203, "5o", {}},
        {203, "1,5", {}},
        {307, "2300", 2'300'000},
        {307, "2300.5", {}},
        {307, "2300.", 2'300'000},
        {312, "0.125", 125},
        {312, "0.1255", {}},
        {99999, "1", {}},
        {203, "1000000001", {}},
        // Zeros past the nutrient's decimals change nothing and are taken
        // (sodium shows whole milligrams, protein two decimals, fibre one);
        // any other digit there is refused.
        {307, "2300.0", 2'300'000},
        {307, " 2300.000 ", 2'300'000},
        {307, "2300.0000", 2'300'000},
        {203, "50.000", 50'000},
        {203, "50.2500", 50'250},
        {291, "28.00", 28'000},
        {307, "2300.01", {}},
        {307, "2300.0001", {}},
        {203, "50.001", {}},
        {203, "50.0000001", {}},
        {291, "28.05", {}},
        {203, "50.00x", {}},
        {203, "50.00 0", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(goals::ReadBound(c.number, c.text), c.value) << c.number << " '" << c.text << "'";
    }
}

TEST(NutrientGoals, ABoundShowsInItsNutrientsDecimals) {
    EXPECT_EQ(goals::BoundText(203, 50'000), "50.00");
    EXPECT_EQ(goals::BoundText(307, 2'300'000), "2300");
    EXPECT_EQ(goals::BoundText(291, 28'000), "28.0");
    EXPECT_EQ(goals::BoundText(312, 125), "0.125");
}

TEST(NutrientGoals, AValueIsMarkedAsShownAtOverAndUnder) {
    const NutrientGoal protein{50'000, 60'000}; // g, two decimals
    const NutrientGoal sodium{{}, 2'300'000};   // mg, none
    struct Case {
        int number;
        nutrition::Thousandths value;
        NutrientGoal goal;
        GoalMark mark;
    };
    const Case cases[] = {
        {203, 50'000, protein, GoalMark::Within},
        {203, 60'000, protein, GoalMark::Within},
        {203, 49'990, protein, GoalMark::Under},
        {203, 60'010, protein, GoalMark::Over},
        // Shown as 50.00 and 60.00: at the bounds.
        {203, 49'995, protein, GoalMark::Within},
        {203, 60'004, protein, GoalMark::Within},
        {203, 49'994, protein, GoalMark::Under},
        {203, 60'005, protein, GoalMark::Over},
        {307, 2'300'499, sodium, GoalMark::Within},
        {307, 2'300'500, sodium, GoalMark::Over},
        {307, 0, sodium, GoalMark::Within},
        {269, 999'000, NutrientGoal{}, GoalMark::Within},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(goals::MarkOf(c.number, c.value, c.goal), c.mark) << c.number << " " << c.value;
    }
}

TEST(NutrientGoals, ASumWithPartsNotKnownIsNeverUnderButCanBeOver) {
    const NutrientGoal protein{50'000, 60'000};
    EXPECT_EQ(goals::MarkOf(203, nutrition::NutrientSum{10'000, 1}, protein), GoalMark::Within);
    EXPECT_EQ(goals::MarkOf(203, nutrition::NutrientSum{10'000, 0}, protein), GoalMark::Under);
    EXPECT_EQ(goals::MarkOf(203, nutrition::NutrientSum{70'000, 2}, protein), GoalMark::Over);
}

} // namespace
