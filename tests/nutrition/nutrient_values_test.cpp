// Calories, fat and cholesterol as one value: adding, subtracting, the
// percent fat and the ten stored bytes.
#include "nutrition/nutrient_values.h"

#include "nutrition/text_forms.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace nutrition {
namespace {

// Checks nutrient values with hand-worked numbers, from the 16-bit sum up to the stored record.
// Fat supplies the Real48 operands from decimal text; a Position other than 0 fails the test and
// prints the text, but the value is still returned and the test runs on.
Real48 Fat(const char* text) {
    const auto reading = TextToReal(text);
    EXPECT_EQ(reading.Position, 0) << text;
    return reading.Value;
}

TEST(NutrientValues, SixteenBitSumsStopAtTheLimitInsteadOfWrapping) {
    struct Case {
        std::int16_t a;
        // Wider than a, so that 32768 can be passed: -32768 + 32768 must give 0, which fails if b
        // is cut to 16 bits before adding.
        std::int32_t b;
        std::int16_t sum;
    };
    const Case cases[] = {
        {32000, 767, 32767},  {32000, 768, 32767}, {32000, 30000, 32767}, {-32000, -30000, -32768},
        {-32768, -1, -32768}, {32767, -32767, 0},  {-5, 3, -2},           {0, -32768, -32768},
        {-32768, 32768, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SumInt16(c.a, c.b), c.sum) << c.a << " + " << c.b;
    }
}

TEST(NutrientValues, AddAndSubtractWorkFieldByFieldWithSaturation) {
    // Doubling gives 60000 and -60000, past both 16-bit limits in one sum, while the fat stays in
    // range as 1 + 1.
    const NutrientValues huge{30000, Fat("1"), -30000};
    const NutrientValues sum = Add(huge, huge);
    EXPECT_EQ(sum.Calories, 32767);
    EXPECT_EQ(sum.Fat, Fat("2"));
    EXPECT_EQ(sum.Cholesterol, -32768);

    // Subtracting from an empty value negates each field, and all three results fit.
    const NutrientValues difference = Subtract(NutrientValues{}, huge);
    EXPECT_EQ(difference.Calories, -30000);
    EXPECT_EQ(difference.Fat, Fat("-1"));
    EXPECT_EQ(difference.Cholesterol, 30000);
    // Taking the largest negative away cannot wrap either.
    EXPECT_EQ(Subtract(NutrientValues{}, NutrientValues{-32768, {}, -32768}).Calories, 32767);
}

TEST(NutrientValues, AddingAndSubtractingOneValueGivesSixZeroBytes) {
    const NutrientValues cheese{113, Fat("9.3"), 29};
    const NutrientValues back = Subtract(Add(NutrientValues{}, cheese), cheese);
    EXPECT_EQ(back, NutrientValues{});
    // A fat can be zero in value and still hold stray bytes, so the six bytes are checked as well.
    EXPECT_EQ(back.Fat.ToBytes(), Real48::Bytes{});
}

TEST(NutrientValues, PercentFatIsNineTimesFatOverCaloriesOrZero) {
    struct Case {
        std::int16_t calories;
        const char* fat;
        double percent; // the fraction, to within rounding
    };
    // The first row is 4 * 9 / 120 = 0.3. Zero or negative calories give 0, but a negative fat
    // keeps its sign: -1 * 9 / 100 = -0.09.
    const Case cases[] = {
        {120, "4", 0.3}, {100, "5.5", 0.495}, {950, "42.5", 0.40263157894736},
        {0, "2", 0.0},   {-10, "2", 0.0},     {100, "-1", -0.09},
    };
    for (const Case& c : cases) {
        const Real48 percent = PercentFatOf({c.calories, Fat(c.fat), 0});
        EXPECT_NEAR(percent.ToDouble(), c.percent, 1e-11) << c.calories << " / " << c.fat;
    }
    // EXPECT_NEAR would accept a tiny remainder; this demands the exact zero.
    EXPECT_EQ(PercentFatOf({0, Fat("2"), 0}).ToBytes(), Real48::Bytes{});
}

TEST(NutrientValues, PercentFatOfHugeFatSaturatesInsteadOfFailing) {
    // 1E38 * 9 leaves the range; the result stays a storable number.
    const Real48 percent = PercentFatOf({1, Fat("1E38"), 0});
    // The largest positive value: exponent and fraction all ones, sign clear.
    EXPECT_EQ(percent, Real48::FromBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
}

TEST(NutrientValues, SameValuesComparesNumbersWhereEqualityComparesBytes) {
    // A first byte of 0 makes the number zero whatever follows, even with the sign bit set in
    // 0x9A.
    const Real48 strayZero = Real48::FromBytes({0x00, 0x12, 0x34, 0x56, 0x78, 0x9A});
    const NutrientValues held{95, strayZero, 0};
    const NutrientValues typed{95, Real48(), 0};
    EXPECT_TRUE(SameValues(held, typed));
    EXPECT_NE(held, typed);
    // Each of these three differs from held in one field only, so no field can be skipped.
    EXPECT_FALSE(SameValues(held, {96, Real48(), 0}));
    EXPECT_FALSE(SameValues(held, {95, Real48(), 1}));
    EXPECT_FALSE(SameValues(held, {95, Fat("0.1"), 0}));
    EXPECT_TRUE(SameValues({1, Fat("2.5"), 3}, {1, Fat("2.50"), 3}));
}

TEST(NutrientValues, TenStoredBytesRoundTripExactly) {
    // The low byte comes first: 0x39, 0x30 is 0x3039, or 12345.
    const std::array<std::uint8_t, NutrientValues::Size> bytes = {
        0x39, 0x30,                         // calories 12345
        0x00, 0x01, 0x02, 0x03, 0x04, 0x05, // a zero fat with stray bytes
        0x00, 0x80,                         // cholesterol -32768
    };
    const NutrientValues values = NutrientValues::FromBytes(bytes);
    EXPECT_EQ(values.Calories, 12345);
    EXPECT_TRUE(values.Fat.IsZero());
    // The stray bytes must survive reading; clearing them would change the record when it is
    // written back.
    EXPECT_EQ(values.Fat.ToBytes(), (Real48::Bytes{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(values.Cholesterol, -32768);
    std::array<std::uint8_t, NutrientValues::Size> out{};
    values.ToBytes(out);
    EXPECT_EQ(out, bytes);
}

} // namespace
} // namespace nutrition
