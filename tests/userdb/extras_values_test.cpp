// A food's extras and the running totals' extras, in memory.

#include "userdb/extra_totals.h"
#include "userdb/food_extras.h"

#include <gtest/gtest.h>

#include <limits>

namespace userdb {
namespace {

TEST(FoodExtras, SetKeepsOrderAndNothingMeansNotKnown) {
    FoodExtras extras;
    extras.Set(203, 10500);
    extras.Set(205, 0);
    extras.Set(101, 7);
    // A second Set of the same nutrient replaces its amount, so the list never holds a number
    // twice; 101, set after 203 and 205, is placed before them.
    extras.Set(203, 11000);
    EXPECT_EQ(extras.Values, (std::vector<NutrientAmount>{{101, 7}, {203, 11000}, {205, 0}}));
    // 0 is known; a nutrient never set is not.
    EXPECT_EQ(extras.ValueOf(205), 0);
    EXPECT_EQ(extras.ValueOf(204), std::nullopt);
    // Setting nothing takes 203 out of the list, and does no harm for 999, which was never in it.
    extras.Set(203, std::nullopt);
    extras.Set(999, std::nullopt);
    EXPECT_EQ(extras.Values, (std::vector<NutrientAmount>{{101, 7}, {205, 0}}));
}

TEST(FoodExtras, WhyNotKeptNamesEachBadValue) {
    struct Case {
        FoodExtras Extras;
        bool Kept;
    };
    // The accepted rows sit on the limits: an amount or serving weight may be 0 or MaxAmount, the
    // last field starts at 1, and all may be absent. Nutrient numbers must be above 0 and strictly
    // rising. Each refused row breaks one of these rules.
    const Case cases[] = {
        {{{{1, 0}, {2, MaxAmount}}, 0, 1}, true},
        {{{}, std::nullopt, std::nullopt}, true},
        {{{{0, 5}}, {}, {}}, false},
        {{{{-3, 5}}, {}, {}}, false},
        {{{{2, 5}, {1, 5}}, {}, {}}, false},
        {{{{2, 5}, {2, 6}}, {}, {}}, false},
        {{{{2, -1}}, {}, {}}, false},
        {{{{2, MaxAmount + 1}}, {}, {}}, false},
        {{{}, -1, {}}, false},
        {{{}, MaxAmount + 1, {}}, false},
        {{{}, {}, 0}, false},
    };
    for (const Case& c : cases) {
        // The first nutrient number is printed to help find the failing row; -1 stands for a row
        // without values.
        EXPECT_EQ(!WhyNotKept(c.Extras).has_value(), c.Kept)
            << (c.Extras.Values.empty() ? -1 : c.Extras.Values[0].Nutrient);
    }
}

FoodExtras With(std::vector<NutrientAmount> values) {
    return {std::move(values), std::nullopt, std::nullopt};
}

// A nutrient's lack is the number of foods minus the number that had it, so foods added before a
// nutrient first appears are counted as well.
TEST(ExtraTotals, CountsWhatEachFoodLacks) {
    ExtraTotals totals;
    EXPECT_TRUE(totals.Known());
    EXPECT_EQ(totals.Sum(203), 0);
    EXPECT_EQ(totals.Lacking(203), 0);

    totals.Add(With({{203, 1500}, {307, 40}}));
    totals.Add(With({{203, 2250}}));
    totals.Add(With({}));
    EXPECT_EQ(totals.Foods(), 3);
    EXPECT_EQ(totals.Sum(203), 3750);
    EXPECT_EQ(totals.Lacking(203), 1);
    EXPECT_EQ(totals.Sum(307), 40);
    EXPECT_EQ(totals.Lacking(307), 2);
    // A nutrient no food had: all three lack it, and its sum says nothing.
    EXPECT_EQ(totals.Sum(401), 0);
    EXPECT_EQ(totals.Lacking(401), 3);

    // Subtracting a food that lacks 307 counts one fewer lacking it.
    totals.Subtract(With({{203, 2250}}));
    EXPECT_EQ(totals.Sum(203), 1500);
    EXPECT_EQ(totals.Lacking(203), 1);
    EXPECT_EQ(totals.Lacking(307), 1);
    totals.Subtract(With({}));
    EXPECT_EQ(totals.Lacking(203), 0);
    EXPECT_EQ(totals.Lacking(307), 0);
    // Only the first food remains; the last number in each row counts the foods that had the
    // nutrient.
    EXPECT_EQ(totals.Nutrients(), (std::vector<NutrientTotal>{{203, 1500, 1}, {307, 40, 1}}));

    totals.Clear();
    EXPECT_EQ(totals, ExtraTotals());
}

TEST(ExtraTotals, SubtractingMoreThanWasAddedGoesBelowZero) {
    ExtraTotals totals;
    totals.Subtract(With({{203, 500}}));
    totals.Subtract(With({}));
    EXPECT_EQ(totals.Sum(203), -500);
    EXPECT_EQ(totals.Foods(), -2);
    // Two foods were taken away and one of them had 203, so the lack is -2 - (-1) = -1. Counts are
    // not held at 0, so adding the same foods later brings them back to it.
    EXPECT_EQ(totals.Lacking(203), -1);
}

// Once the totals are not known, adding and subtracting leave them untouched, the count of foods
// included; Clear starts again from a known zero.
TEST(ExtraTotals, NotKnownStaysSoUntilClear) {
    ExtraTotals totals = ExtraTotals::NotKnown();
    totals.Add(With({{203, 1500}}));
    totals.Subtract(With({}));
    EXPECT_FALSE(totals.Known());
    EXPECT_EQ(totals.Sum(203), std::nullopt);
    EXPECT_EQ(totals.Lacking(203), 0);
    EXPECT_EQ(totals.Foods(), 0);
    totals.Clear();
    EXPECT_TRUE(totals.Known());
    totals.Add(With({{203, 1500}}));
    EXPECT_EQ(totals.Sum(203), 1500);
}

// Kept starts the totals from given sums, here close to the limits: top - 5 + 10 would overflow,
// which is undefined for signed numbers, so the sum stays at the limit. In the other direction,
// -top is one above the lowest value, and subtracting 10 stops there.
TEST(ExtraTotals, SumsStopAtTheEndsOfTheRange) {
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    ExtraTotals totals = ExtraTotals::Kept(1, {{203, top - 5, 1}});
    totals.Add(With({{203, 10}}));
    EXPECT_EQ(totals.Sum(203), top);
    ExtraTotals low = ExtraTotals::Kept(1, {{203, -top, 1}});
    low.Subtract(With({{203, 10}}));
    EXPECT_EQ(low.Sum(203), std::numeric_limits<std::int64_t>::min());
}

} // namespace
} // namespace userdb
