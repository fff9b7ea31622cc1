#include "reference/serving_values.h"

#include "nutrition/text_forms.h"

#include "../nutrition/real48_hex.h"

#include <gtest/gtest.h>

namespace reference {
namespace {

using nutrition::Hex;
using nutrition::HexOf;

struct Case {
    const char* What;
    Per100Grams Per100;
    ServingWeight Weight;
    int Calories;
    const char* FatText;
    const char* FatBytes;
    int Cholesterol;
};

// Expected values worked out by hand from per_100g x count x grams / amount / 100.
const Case Cases[] = {
    // Butter, 1 tbsp of 14.2 g: 101.814 kcal, 11.51762 g, 30.53 mg.
    {"butter tbsp",
     {"717", "81.11", "215"},
     {"1", "14.2", "1"},
     102,
     "11.5",
     "84 00 00 00 00 38",
     31},
    // 100 g is the per-100 g figure itself.
    {"100 g", {"717", "81.11", "215"}, {"1", "100", "1"}, 717, "81.1", nullptr, 215},
    // Exact halves go away from zero: 0.5 kcal, 0.15 g (a double holds
    // 0.1499... and would round down), 2.5 mg.
    {"halves", {"5", "1.5", "25"}, {"1", "10", "1"}, 1, "0.2", "7E CD CC CC CC 4C", 3},
    // A half reached through a division by three: 150 x 1/3 / 100 = 0.5.
    {"third", {"150", "0.75", "450"}, {"1", "1", "3"}, 1, "0.0", "00 00 00 00 00 00", 2},
    // Just below a half stays down: 0.4999 kcal.
    {"below half", {"4.999", "0.049", "4.999"}, {"1", "10", "1"}, 0, "0.0", nullptr, 0},
    // Amount written without a leading digit, count of two and a half.
    // Weight 2.5 x 55 / .67 = 205.2238...: 1641.79 kcal, 20.52 g, 0 mg.
    {"count and amount", {"800", "10", "0"}, {"2.5", "55", ".67"}, 1642, "20.5", nullptr, 0},
    // Grams typed by the user: {G, 1, 1}.
    {"typed grams", {"52", "0.17", "0"}, {"182", "1", "1"}, 95, "0.3", "7F 9A 99 99 99 19", 0},
    // The largest fat the field takes.
    {"largest fat",
     {"100", "999.94", "0"},
     {"1", "100", "1"},
     100,
     "999.9",
     "8A 9A 99 99 F9 79",
     0},
};

TEST(ServingValues, WorksOutEachValueExactlyAndRoundsOnce) {
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.What);
        const auto result = ServingValuesFor(c.Per100, c.Weight);
        ASSERT_TRUE(result.Values) << result.Error;
        EXPECT_TRUE(result.Error.empty());
        EXPECT_EQ(result.Values->Calories, c.Calories);
        EXPECT_EQ(result.Values->FatText, c.FatText);
        EXPECT_EQ(result.Values->Cholesterol, c.Cholesterol);
        const auto typed = nutrition::TextToReal(c.FatText);
        ASSERT_EQ(typed.Position, 0);
        EXPECT_EQ(HexOf(result.Values->Fat.ToBytes()), HexOf(typed.Value.ToBytes()));
        if (c.FatBytes != nullptr) {
            EXPECT_EQ(HexOf(result.Values->Fat.ToBytes()), HexOf(Hex(c.FatBytes).ToBytes()));
        }
    }
}

struct Refusal {
    const char* What;
    Per100Grams Per100;
    ServingWeight Weight;
    const char* ErrorStart;
};

const Refusal Refusals[] = {
    {"empty value", {"", "1", "1"}, {"1", "1", "1"}, "calories \"\" is not a decimal"},
    {"sign", {"1", "-1", "1"}, {"1", "1", "1"}, "fat \"-1\" is not a decimal"},
    {"two points", {"1", "1", "1.2.3"}, {"1", "1", "1"}, "cholesterol \"1.2.3\""},
    {"exponent", {"1", "1", "1"}, {"1e2", "1", "1"}, "count \"1e2\""},
    {"lone point", {"1", "1", "1"}, {"1", ".", "1"}, "grams \".\""},
    {"ten digits", {"1", "1", "1"}, {"1", "1", "1234567890"}, "amount \"1234567890\""},
    {"zero amount", {"1", "1", "1"}, {"1", "1", "0.0"}, "amount \"0.0\" is zero"},
    {"calories", {"32768", "1", "1"}, {"1", "100", "1"}, "calories 32768 exceed 32767"},
    {"cholesterol", {"1", "1", "3276.75"}, {"1", "1000", "1"}, "cholesterol 32768"},
    {"fat field", {"1", "999.95", "1"}, {"1", "100", "1"}, "fat 1000.0 g does not fit"},
    // The most digits the texts may hold, worked out exactly all the same.
    {"most digits",
     {"999999999", "1", "1"},
     {"999999999", "999999999", ".000000001"},
     "calories 9999999970000000029999999990000000 exceed"},
};

TEST(ServingValues, RefusesWhatTheDialogCouldNotTakeAndSaysWhich) {
    for (const auto& c : Refusals) {
        SCOPED_TRACE(c.What);
        const auto result = ServingValuesFor(c.Per100, c.Weight);
        EXPECT_FALSE(result.Values);
        EXPECT_EQ(result.Error.rfind(c.ErrorStart, 0), 0u) << result.Error;
    }
}

TEST(ServingValues, LargestWholeValuesStillFit) {
    const auto result = ServingValuesFor({"32767", "0", "32767"}, {"1", "100", "1"});
    ASSERT_TRUE(result.Values) << result.Error;
    EXPECT_EQ(result.Values->Calories, 32767);
    EXPECT_EQ(result.Values->Cholesterol, 32767);
}

TEST(ServingValues, ServingGramsRoundsHalfAwayToTheAskedPlaces) {
    struct GramsCase {
        ServingWeight Weight;
        int Decimals;
        const char* Text;
    };
    const GramsCase cases[] = {
        {{"1", "14.2", "1"}, 1, "14.2"},     {{"1", "14.2", "1"}, 0, "14"},
        {{"2", "0.25", "1"}, 0, "1"},        {{"1", "1", "3"}, 3, "0.333"},
        {{"1", "2", "3"}, 3, "0.667"},       {{"1", "0.0005", "1"}, 3, "0.001"},
        {{"2.5", "55", ".67"}, 2, "205.22"}, {{"1", "100", "1"}, 0, "100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ServingGramsText(c.Weight, c.Decimals), c.Text);
    }
    EXPECT_EQ(ServingGramsText({"1", "1", "0"}, 1), "");
    EXPECT_EQ(ServingGramsText({"x", "1", "1"}, 1), "");
    EXPECT_EQ(ServingGramsText({"1", "1", "1"}, 7), "");
}

} // namespace
} // namespace reference
