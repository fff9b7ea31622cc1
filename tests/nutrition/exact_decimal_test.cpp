/*
 * Checks exact decimal arithmetic by running tables of texts and numbers through the functions
 * that parse, cut, round and print decimals. Text goes two ways: straight to a reduced fraction,
 * or cut at its point into digits that are then rounded to a whole count of units at the places
 * kept. Such a count plus its places is what the printing functions take, so printing also serves
 * to check results too wide for the tables' 64-bit numbers. Refusal is an empty optional, and a
 * table row marks it with a value that no accepted row uses.
 */
#include "nutrition/exact_decimal.h"

#include "nutrition/whole_division.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

using nutrition::Fraction;
using nutrition::ParseDecimal;
using nutrition::WideInt;

// Both halves of the fraction are compared, so the reduction is checked too: 14.2 is 142/10 and
// must arrive as 71/5.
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
        // A negative numerator is free to mean refused, since a text with a minus sign is itself
        // refused.
        if (c.Numerator < 0) {
            EXPECT_FALSE(value) << c.Text;
            continue;
        }
        // An assertion, because the lines below dereference the value; a failure here ends the
        // test and leaves the later rows unrun.
        ASSERT_TRUE(value) << c.Text;
        EXPECT_EQ(static_cast<long long>(value->Numerator), c.Numerator) << c.Text;
        EXPECT_EQ(static_cast<long long>(value->Denominator), c.Denominator) << c.Text;
    }
}

// Rounding in two steps would break 49/100: first to 0.5, then to 1, where the one exact step
// gives 0. For 1/200 at two places the scaled value is exactly 0.5, so it goes up to 1 and prints
// as 0.01.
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
    // Both factors are already wide, so the product is too. 10^19 is past a signed 64-bit number,
    // hence its making from 10^18.
    const WideInt tenTo38 = tenTo19 * tenTo19;
    const WideInt half = tenTo38 / 2;
    EXPECT_TRUE(nutrition::RoundedScaled(Fraction{half, tenTo38}, 0) == 1);
    EXPECT_TRUE(nutrition::RoundedScaled(Fraction{half - 1, tenTo38}, 0) == 0);
    // The numerator, 1.5 x 10^38, still fits, but doubling it to compare with the denominator
    // would not.
    EXPECT_TRUE(nutrition::RoundedScaled(Fraction{tenTo38 + half, tenTo38}, 0) == 2);
    EXPECT_EQ(nutrition::DivideHalfAway(-7, 2), -4);
    EXPECT_TRUE(nutrition::DivideHalfAway(-(tenTo38 + half), tenTo38) == -2);
}

// Units counts steps of the last place, so 1235 at 2 is 12.35. With -5 at 3 the whole part is 0
// and carries no sign, so the minus has to come from the units. Negative places print like none.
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
    // Zeros of the whole part stay: 100 at 0 places is still 100, while 3000 at 3 goes from 3.000
    // to 3.
    for (const auto& c : plain) {
        EXPECT_EQ(nutrition::PlainDecimalText(c.Units, c.Places), c.Expected) << c.Units;
    }
    // A wide value past 64 bits: 2^64 x 10 + 5 in tenths.
    const WideInt past64 = (WideInt{1} << 64) * 10 + 5;
    // Cut to its low 64 bits, this value would be 5 and print as 0.5.
    EXPECT_EQ(nutrition::FixedPointText(past64, 1), "18446744073709551616.5");
}

// The largest signed 64-bit number is taken and the next one gives nothing, neither wrapped nor
// clamped.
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

// Missing decimals count as zeros, so 81.11 at 3 is 81110. One digit past the places decides:
// 2.345 at 2 keeps 234 and the 5 makes it 235, while the 4 in 2.3449 leaves 234. Leading zeros do
// not use up the room for digits.
TEST(RoundedDecimal, ReadsTheDigitsUpToTheOneAfterThePlacesKept) {
    struct Case {
        const char* Text;
        int Places;
        long long Expected; // -1 for nothing
    };
    const Case cases[] = {
        {"81.11", 3, 81110},
        {"0.0005", 3, 1},
        {"0.00049999999999999999999999999999999999999999", 3, 0},
        {"2.345", 2, 235},
        {"2.3449", 2, 234},
        {"7", 0, 7},
        {"7.5", 0, 8},
        {".5", 0, 1},
        {"3.", 2, 300},
        {"0000000000000000000000000000000000000000000012", 1, 120},
        // Seventeen digits and the one after them: the most the 64-bit way takes.
        {"12345678901234.567", 3, 12345678901234567},
        // 38 digits before the point, and the one after it: beyond WideInt.
        {"99999999999999999999999999999999999999", 0, -1},
    };
    for (const auto& c : cases) {
        const auto parts = nutrition::SplitDecimal(c.Text);
        ASSERT_TRUE(parts) << c.Text;
        const std::optional<WideInt> value = nutrition::RoundedDecimal(*parts, c.Places);
        if (c.Expected == -1) {
            EXPECT_FALSE(value) << c.Text;
        } else {
            ASSERT_TRUE(value) << c.Text;
            EXPECT_TRUE(*value == c.Expected) << c.Text;
        }
    }
    // Past eighteen digits the wide way, checked by the digits it gives; 37
    // before the point and the one after it are the most that fit.
    const auto wide = nutrition::SplitDecimal("1234567890123456.789");
    ASSERT_TRUE(wide);
    EXPECT_EQ(nutrition::FixedPointText(*nutrition::RoundedDecimal(*wide, 3), 0),
              "1234567890123456789");
    // These 37 nines and the 0 read after them make 38 digits, below 2^127; one more nine makes 39
    // and passes it.
    const auto longest = nutrition::SplitDecimal("9999999999999999999999999999999999999");
    ASSERT_TRUE(longest);
    EXPECT_EQ(nutrition::FixedPointText(*nutrition::RoundedDecimal(*longest, 0), 0),
              "9999999999999999999999999999999999999");
}

// Either side of the point may be empty, but not both. Spaces are refused here, though
// ParseDecimal takes them around a number, and closing zeros stay: 12.50 gives 50.
TEST(SplitDecimal, CutsAtTheOnePointAndRefusesAnythingElse) {
    struct Case {
        const char* Text;
        const char* Whole; // nullptr for refused
        const char* Decimals;
    };
    const Case cases[] = {
        {"12.50", "12", "50"}, {".5", "", "5"},      {"3.", "3", ""},        {"7", "7", ""},
        {"", nullptr, ""},     {".", nullptr, ""},   {"1.2.3", nullptr, ""}, {"-1", nullptr, ""},
        {" 1", nullptr, ""},   {"1e3", nullptr, ""}, {"1,5", nullptr, ""},
    };
    for (const auto& c : cases) {
        const auto parts = nutrition::SplitDecimal(c.Text);
        if (c.Whole == nullptr) {
            EXPECT_FALSE(parts) << c.Text;
            continue;
        }
        ASSERT_TRUE(parts) << c.Text;
        EXPECT_EQ(parts->Whole, c.Whole);
        EXPECT_EQ(parts->Decimals, c.Decimals);
    }
}

} // namespace
