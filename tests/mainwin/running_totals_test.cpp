// Adding and subtracting foods, and how the totals read.
#include "mainwin/running_totals.h"

#include "food_test_support.h"

#include <gtest/gtest.h>

namespace {

using mainwin::FormatTotals;
using nutrition::NutrientValues;
using testsupport::Food;

struct Shown {
    std::string calories, fat, cholesterol, percentFat;
};

// Compares the texts with their padding: calories, cholesterol and percent fat are set to the
// right in five places, and so is fat with its one decimal.
void ExpectShows(const NutrientValues& totals, const Shown& want) {
    const auto texts = FormatTotals(totals);
    EXPECT_EQ(texts.Calories, want.calories);
    EXPECT_EQ(texts.Fat, want.fat);
    EXPECT_EQ(texts.Cholesterol, want.cholesterol);
    EXPECT_EQ(texts.PercentFat, want.percentFat);
}

// Percent fat counts 9 calories to a gram: 4 x 9 / 120 = 0.30 shows as 30, and 42.5 x 9 / 950 =
// 0.4026 as 40. Without calories there is nothing to divide by, and it shows 0.
TEST(RunningTotalsTest, AddShowsTotalsAndPercentFat) {
    struct Case {
        const char* what;
        std::int16_t calories;
        double fat;
        std::int16_t cholesterol;
        Shown want;
    };
    const Case cases[] = {
        {"4 g of 120", 120, 4.0, 10, {"  120", "  4.0", "   10", "   30"}},
        // 0.495 is held just below, and 100 times it stays below 49.5.
        {"5.5 g of 100", 100, 5.5, 0, {"  100", "  5.5", "    0", "   49"}},
        {"fat without calories", 0, 2.0, 0, {"    0", "  2.0", "    0", "    0"}},
        {"a big meal", 950, 42.5, 300, {"  950", " 42.5", "  300", "   40"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NutrientValues totals =
            nutrition::Add({}, Food("x", c.calories, c.fat, c.cholesterol).Values());
        ExpectShows(totals, c.want);
    }
}

TEST(RunningTotalsTest, SubtractingAFoodNeverAddedGoesNegativeWithZeroPercent) {
    const NutrientValues totals =
        nutrition::Subtract({}, Food("Butter, 1 tbsp", 102, 11.5, 31).Values());
    // The two negatives would divide to 11.5 x 9 / 102, or 101 percent. Totals below zero show 0
    // instead.
    ExpectShows(totals, {" -102", "-11.5", "  -31", "    0"});
}

TEST(RunningTotalsTest, SubtractingEveryAddedFoodLeavesARoundingShownAsMinusZero) {
    const auto apple = Food("Apple", 95, 0.3, 0).Values();
    const auto milk = Food("Milk", 149, 7.9, 24).Values();
    NutrientValues totals;
    for (const auto& food : {apple, milk, apple}) {
        totals = nutrition::Add(totals, food);
    }
    // Subtracted in the order of adding, not in reverse. The order matters, because each step
    // rounds and a different one could leave a different remainder.
    for (const auto& food : {apple, milk, apple}) {
        totals = nutrition::Subtract(totals, food);
    }
    EXPECT_EQ(totals.Calories, 0);
    EXPECT_EQ(totals.Cholesterol, 0);
    // 0.3 + 7.9 + 0.3 - 0.3 - 7.9 - 0.3 is not zero in six bytes: the
    // roundings of the sums leave -1.25 * 2^-38 (as an exact model of the
    // arithmetic computes too), which shows as a negative zero.
    EXPECT_EQ(totals.Fat, nutrition::Real48::FromBytes({0x5B, 0x00, 0x00, 0x00, 0x00, 0xA0}));
    EXPECT_EQ(FormatTotals(totals).Fat, " -0.0");
    EXPECT_EQ(FormatTotals(totals).PercentFat, "    0");
}

TEST(RunningTotalsTest, TotalsBeyondSixteenBitsShowTheLimit) {
    const auto huge = Food("Huge", 30000, 1.0, 30000).Values();
    // 30000 + 30000 = 60000 is held at 32767 instead of wrapping to a negative number. Fat has no
    // such limit here, and 2 x 9 / 32767 rounds to 0 percent.
    ExpectShows(nutrition::Add(huge, huge), {"32767", "  2.0", "32767", "    0"});
}

TEST(RunningTotalsTest, AMealShowsThePercentFatItKeeps) {
    // A meal's percent fat is stored with it, not worked out again.
    const NutrientValues meal{0, nutrition::Real48{}, 5};
    // The fraction 0.216 is passed in and shows as 22. Worked out from this meal's zero calories
    // and zero fat it would be 0, so the text can only come from the value given.
    const auto texts = mainwin::FormatValues(meal, nutrition::Real48::FromDouble(0.216));
    EXPECT_EQ(texts.Calories, "    0");
    EXPECT_EQ(texts.Cholesterol, "    5");
    EXPECT_EQ(texts.PercentFat, "   22");
}

} // namespace
