// Adding and subtracting foods, and how the totals read.
#include "mainwin/running_totals.h"

#include "gui_test_support.h"
#include "nutrition/text_forms.h"

#include <gtest/gtest.h>

namespace {

using mainwin::FormatValues;
using mainwin::NutritionTotals;
using testsupport::Food;

struct Shown {
    std::string calories, fat, cholesterol, percentFat;
};

void ExpectShows(const NutritionTotals& totals, const Shown& want) {
    const auto texts = FormatValues(totals);
    EXPECT_EQ(texts.Calories, want.calories);
    EXPECT_EQ(texts.Fat, want.fat);
    EXPECT_EQ(texts.Cholesterol, want.cholesterol);
    EXPECT_EQ(texts.PercentFat, want.percentFat);
}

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
        NutritionTotals totals;
        AddFood(totals, Food("x", c.calories, c.fat, c.cholesterol));
        ExpectShows(totals, c.want);
    }
}

TEST(RunningTotalsTest, SubtractingAFoodNeverAddedGoesNegativeWithZeroPercent) {
    NutritionTotals totals;
    SubtractFood(totals, Food("Butter, 1 tbsp", 102, 11.5, 31));
    ExpectShows(totals, {" -102", "-11.5", "  -31", "    0"});
}

TEST(RunningTotalsTest, SubtractingEveryAddedFoodLeavesARoundingShownAsMinusZero) {
    const auto apple = Food("Apple", 95, 0.3, 0);
    const auto milk = Food("Milk", 149, 7.9, 24);
    NutritionTotals totals;
    AddFood(totals, apple);
    AddFood(totals, milk);
    AddFood(totals, apple);
    SubtractFood(totals, apple);
    SubtractFood(totals, milk);
    SubtractFood(totals, apple);
    EXPECT_EQ(totals.Calories, 0);
    EXPECT_EQ(totals.Cholesterol, 0);
    // 0.3 + 7.9 + 0.3 - 0.3 - 7.9 - 0.3 is not zero in six bytes: the
    // roundings of the sums leave -1.25 * 2^-38 (as an exact model of the
    // arithmetic computes too), which shows as a negative zero.
    EXPECT_EQ(totals.Fat, nutrition::Real48::FromBytes({0x5B, 0x00, 0x00, 0x00, 0x00, 0xA0}));
    EXPECT_EQ(FormatValues(totals).Fat, " -0.0");
    EXPECT_EQ(FormatValues(totals).PercentFat, "    0");
}

TEST(RunningTotalsTest, AddingAndSubtractingOneValueGivesSixZeroBytes) {
    NutritionTotals totals;
    const auto food = Food("Cheese", 113, 9.3, 29);
    AddFood(totals, food);
    SubtractFood(totals, food);
    EXPECT_EQ(totals.Fat, nutrition::Real48{});
}

TEST(RunningTotalsTest, SumsBeyondSixteenBitsStopAtTheLimit) {
    using mainwin::SumInt16;
    EXPECT_EQ(SumInt16(32000, 767), 32767);
    EXPECT_EQ(SumInt16(32000, 30000), 32767);
    EXPECT_EQ(SumInt16(-32000, -30000), -32768);
    EXPECT_EQ(SumInt16(32767, -32767), 0);
    EXPECT_EQ(SumInt16(-5, 3), -2);

    NutritionTotals totals;
    const auto huge = Food("Huge", 30000, 1.0, 30000);
    AddFood(totals, huge);
    AddFood(totals, huge);
    ExpectShows(totals, {"32767", "  2.0", "32767", "    0"});
}

TEST(RunningTotalsTest, PercentFatOfHugeFatSaturatesInsteadOfFailing) {
    // 1E38 * 9 leaves the range; the total stays a storable number.
    NutritionTotals totals;
    AddFood(totals, nutrition::FoodItem::Make("Oil", 1, nutrition::TextToReal("1E38").Value, 0));
    // The largest positive value: exponent and fraction all ones, sign clear.
    EXPECT_EQ(totals.PercentFat,
              nutrition::Real48::FromBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
}

} // namespace
