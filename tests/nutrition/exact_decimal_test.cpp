#include "nutrition/exact_decimal.h"

#include "nutrition/whole_division.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

using nutrition::Fraction;
using nutrition::ParseDecimal;
using nutrition::WideInt;

TEST(ParseDecimal, TakesPlainDecimalsOnly) {
    struct Case {
        const char* Text;
        long long Numerator; // of the reduced fraction; -1 for refused
        long long Denominator;
    };
    const Case cases[] = {
        {"14.2", 71, 5},
        {"0.5", 1, 2},
        {".5", 1, 2},
        {"3.", 3, 1},
        {" 2 ", 2, 1},
        {"0", 0, 1},
        {"", -1, 0},
        {".", -1, 0},
        {"-1", -1, 0},
        {"+1", -1, 0},
        {"1e3", -1, 0},
        {"1.2.3", -1, 0},
        {"1 2", -1, 0},
        {"0x10", -1, 0},
        {"1234567890123456", -1, 0}, // sixteen digits: more than the source ever writes
    };
    for (const auto& c : cases) {
        const auto value = ParseDecimal(c.Text);
        if (c.Numerator < 0) {
            EXPECT_FALSE(value) << c.Text;
            continue;
        }
        ASSERT_TRUE(value) << c.Text;
        EXPECT_EQ(static_cast<long long>(value->Numerator), c.Numerator) << c.Text;
        EXPECT_EQ(static_cast<long long>(value->Denominator), c.Denominator) << c.Text;
    }
}

TEST(RoundedText, RoundsExactHalvesAwayFromZeroOnce) {
    struct Case {
        long long Numerator;
        long long Denominator;
        int Places;
        const char* Expected;
    };
    const Case cases[] = {
        {1, 2, 0, "1"},
        {3, 2, 0, "2"},
        {5, 2, 0, "3"},
        {1, 20, 1, "0.1"},
        {1, 200, 2, "0.01"},
        {49, 100, 0, "0"},
        {2, 3, 3, "0.667"},
        {1, 3, 3, "0.333"},
        // 0.2449999... must not round as 0.245 would: exact, not binary.
        {2449999, 10000000, 2, "0.24"},
        {0, 1, 2, "0.00"},
        {12345, 1, 0, "12345"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nutrition::RoundedText(Fraction{c.Numerator, c.Denominator}, c.Places),
                  c.Expected)
            << c.Numerator << '/' << c.Denominator;
    }
}

TEST(RoundedScaled, RoundsNearTheTopOfWideIntWithoutOverflow) {
    // 10^38 and 5 x 10^37 written out: twice either passes 2^127 (1.7 x 10^38).
    const WideInt tenTo19 = WideInt{1'000'000'000'000'000'000} * 10;
    const WideInt tenTo38 = tenTo19 * tenTo19;
    const WideInt half = tenTo38 / 2;
    EXPECT_TRUE(nutrition::RoundedScaled(Fraction{half, tenTo38}, 0) == 1);
    EXPECT_TRUE(nutrition::RoundedScaled(Fraction{half - 1, tenTo38}, 0) == 0);
    EXPECT_TRUE(nutrition::RoundedScaled(Fraction{tenTo38 + half, tenTo38}, 0) == 2);
    EXPECT_EQ(nutrition::DivideHalfAway(-7, 2), -4);
    EXPECT_TRUE(nutrition::DivideHalfAway(-(tenTo38 + half), tenTo38) == -2);
}

TEST(FixedPointText, PlacesThePointAndKeepsTheSign) {
    struct Case {
        long long Units;
        int Places;
        const char* Expected;
    };
    const Case cases[] = {
        {1235, 2, "12.35"}, {-5, 3, "-0.005"}, {7, 0, "7"},     {7, -2, "7"},
        {0, 1, "0.0"},      {100, 2, "1.00"},  {-42, 0, "-42"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nutrition::FixedPointText(c.Units, c.Places), c.Expected) << c.Units;
    }
    // The plain form drops the zeros that end the decimals, then a bare point.
    const Case plain[] = {
        {1250, 3, "1.25"}, {3000, 3, "3"},  {-5, 3, "-0.005"}, {0, 3, "0"},
        {100, 0, "100"},   {150, 2, "1.5"}, {-2000, 3, "-2"},
    };
    for (const auto& c : plain) {
        EXPECT_EQ(nutrition::PlainDecimalText(c.Units, c.Places), c.Expected) << c.Units;
    }
    // A wide value past 64 bits: 2^64 x 10 + 5 in tenths.
    const WideInt past64 = (WideInt{1} << 64) * 10 + 5;
    EXPECT_EQ(nutrition::FixedPointText(past64, 1), "18446744073709551616.5");
}

TEST(ReadWholeNumber, TakesDigitsAfterAnOptionalMinusAndNothingElse) {
    struct Case {
        const char* Field;
        std::optional<std::int64_t> Value;
    };
    const Case cases[] = {
        {"208", 208},
        {"-3", -3},
        {"0", 0},
        {"9223372036854775807", 9223372036854775807},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.0", std::nullopt},
        {"$10", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nutrition::ReadWholeNumber(c.Field), c.Value) << '"' << c.Field << '"';
    }
}

} // namespace
