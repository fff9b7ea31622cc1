// Values in thousandths of a unit: reading and writing them, the one
// rounding of a share, fat's exact value, and sums with unknown parts. The
// shares and fat values are also checked against a slow model in 128-bit
// integers, with exact halves made on purpose.
#include "nutrition/thousandths.h"

#include "real48_hex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace nutrition {
namespace {

// The models divide by powers of two up to 2^126, which no 64-bit integer holds; __extension__
// keeps pedantic builds from warning about the nonstandard type.
__extension__ typedef __int128 Wide;

TEST(Thousandths, TextReadsToTheThousandthRoundedOnceHalfAway) {
    struct Case {
        const char* Text;
        std::optional<Thousandths> Value;
    };
    // Rounding looks at the whole text once: going to four decimals first would turn 0.00049999
    // into 0.0005 and then into 1 instead of 0. The limit applies to the rounded value, so
    // 1000000000.0004 is still accepted while 1000000000.001 is not.
    const Case cases[] = {
        {"81.11", 81110},
        {"12", 12000},
        {".5", 500},
        {"5.", 5000},
        {"+3", 3000},
        {"-0.005", -5},
        {"0", 0},
        {"0.0005", 1}, // an exact half goes away from zero
        {"-0.0005", -1},
        {"0.00049999", 0},
        {"0.00050000", 1},
        {"1.9995", 2000},
        {"-1.99949", -1999},
        {"0.0004999999999999999999", 0},
        // Leading zeros and decimals past the fourth count for nothing, however
        // many: forty-five of each here.
        {"000000000000000000000000000000000000000000000012.5", 12500},
        {"0.000499999999999999999999999999999999999999999999", 0},
        {"-7.000500000000000000000000000000000000000000000001", -7001},
        {"1000000000", MaxThousandths},
        {"1000000000.0004", MaxThousandths},
        {"1000000000.001", std::nullopt},
        {"999999999.9995", MaxThousandths},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e3", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1,5", std::nullopt},
        {"--1", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases) {
        // The quotes make an empty text or a stray blank visible in a failure message.
        EXPECT_EQ(ReadThousandths(c.Text), c.Value) << '"' << c.Text << '"';
    }
}

TEST(Thousandths, StoredTextIsTheShortestThatReadsBack) {
    struct Case {
        Thousandths Value;
        const char* Text;
    };
    const Case cases[] = {
        {81110, "81.11"},
        {3000, "3"},
        {-5, "-0.005"},
        {0, "0"},
        {1, "0.001"},
        {100, "0.1"},
        {-1234567, "-1234.567"},
        {MaxThousandths, "1000000000"},
        {-MaxThousandths, "-1000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThousandthsText(c.Value), c.Text);
        // Reading the text back must give the same value, so a stored number loses nothing on the
        // way out and in.
        EXPECT_EQ(ReadThousandths(c.Text), c.Value) << c.Text;
    }
}

TEST(Thousandths, ShownValuesRoundHalfAwayToTheNutrientsDecimals) {
    struct Case {
        Thousandths Value;
        int Decimals;
        const char* Text;
    };
    // More than three decimals are filled with zeros, and a negative count acts as zero: 1500 to
    // -1 decimals shows "2". The sign depends on the rounded result, so -4 to two decimals loses
    // it while -5 becomes "-0.01".
    const Case cases[] = {
        {1235, 2, "1.24"}, {-1235, 2, "-1.24"}, {1225, 2, "1.23"}, // away, not to even
        {1234, 2, "1.23"}, {500, 0, "1"},       {-500, 0, "-1"},    {499, 0, "0"},
        {-499, 0, "0"},    {-4, 2, "0.00"}, // no sign on a shown zero
        {-5, 2, "-0.01"},  {250, 1, "0.3"},     {-250, 1, "-0.3"},  {1500, 1, "1.5"},
        {1, 3, "0.001"},   {1, 5, "0.00100"},   {123456, 0, "123"}, {0, 2, "0.00"},
        {1500, -1, "2"},   {999500, 0, "1000"}, {-999, 0, "-1"},    {101814, 0, "102"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownText(c.Value, c.Decimals), c.Text) << c.Value << " to " << c.Decimals;
    }
}

TEST(Thousandths, AnAmountsValueIsRoundedOnce) {
    // Butter, 1 tbsp = 14.2 g: 717 kcal, 81.11 g fat, 215 mg cholesterol per
    // 100 g give 101.814 kcal, 11.51762 g (11.518) and 30.53 mg.
    EXPECT_EQ(AmountForGrams(717000, 14200), 101814);
    // Weights are in thousandths as well, which makes 100 g the divisor 100000: 81110 * 14200 /
    // 100000 = 11517.62, rounded to 11518.
    EXPECT_EQ(AmountForGrams(81110, 14200), 11518);
    EXPECT_EQ(AmountForGrams(215000, 14200), 30530);
    EXPECT_EQ(AmountForGrams(std::nullopt, 14200), std::nullopt);
    struct Case {
        NutrientAmount Value;
        std::int64_t Numerator;
        std::int64_t Denominator;
        NutrientAmount Result;
    };
    // A negative numerator rounds by the sign of the result: 7 * -1 / 2 = -3.5 goes to -4. No
    // value comes back for an unknown input, a zero denominator, a result past the limit, or an
    // input already past it, even when scaled by one. The limit times itself is 10^24, far beyond
    // 64 bits, and must still end as no value.
    const Case cases[] = {
        {1, 50000, 100000, 1}, // 0.5 thousandth: a tie, away from zero
        {-1, 50000, 100000, -1},
        {1, 49999, 100000, 0},
        {1000, 1, 3, 333}, // a third of a recipe
        {2000, 1, 3, 667},
        {1500, 1, 4, 375},
        {-1500, 1, 4, -375},
        {5, 1, 2, 3},
        {-5, 1, 2, -3},
        {7, -1, 2, -4},
        {MaxThousandths, 1, 1, MaxThousandths},
        {MaxThousandths, 2, 1, std::nullopt},
        {MaxThousandths, MaxThousandths, 1, std::nullopt},
        {MaxThousandths + 1, 1, 1, std::nullopt},
        {1, 1, 0, std::nullopt},
        {std::nullopt, 1, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        // An unknown value prints as -999 in the failure message.
        EXPECT_EQ(ScaledAmount(c.Value, c.Numerator, c.Denominator), c.Result)
            << c.Value.value_or(-999) << " * " << c.Numerator << " / " << c.Denominator;
    }
}

// value * numerator / denominator to the nearest, a half away from zero,
// worked in 128 bits by comparing the remainder with half the divisor; none
// beyond the largest value.
std::optional<Thousandths> SlowScaled(Thousandths value, std::int64_t numerator,
                                      std::int64_t denominator) {
    // Widening comes before the multiplication, so the product is formed in 128 bits. The
    // denominator must be positive, because the half test below compares it with a magnitude.
    const Wide product = Wide{value} * numerator;
    Wide quotient = product / denominator;
    const Wide remainder = product % denominator;
    // In C++ the remainder takes the sign of the dividend, so it is made positive before the
    // comparison.
    const Wide twice = remainder < 0 ? -2 * remainder : 2 * remainder;
    if (twice >= denominator) {
        // The direction comes from the product, since a quotient cut to zero has lost its sign: -1
        // / 2 gives quotient 0 and remainder -1, and must become -1.
        quotient += product < 0 ? -1 : 1;
    }
    if (quotient > MaxThousandths || quotient < -MaxThousandths) {
        return std::nullopt;
    }
    return static_cast<Thousandths>(quotient);
}

TEST(Thousandths, SharesAgreeWithASlowModelTiesIncluded) {
    // The fixed seed repeats the same draws on each run, so a failure can be reproduced.
    std::mt19937_64 random(38);
    std::uniform_int_distribution<Thousandths> values(-1'000'000'000, 1'000'000'000);
    std::uniform_int_distribution<std::int64_t> weights(0, 10'000'000);
    // Divisors start at 1 because the model divides without checking for zero.
    std::uniform_int_distribution<std::int64_t> divisors(1, 200'000);
    int ties = 0;
    for (int i = 0; i < 20000; ++i) {
        Thousandths value = values(random);
        const std::int64_t numerator = weights(random);
        std::int64_t denominator = divisors(random);
        if (i % 4 == 0) {
            // An exact half: the product an odd multiple of half the divisor.
            denominator = 2 * (1 + denominator % 1000);
            // An odd number times half the divisor always leaves half a unit. Draws of 4 for the
            // value and 2 for the divisor give denominator 6 and value 9 * 3 = 27, and 27 / 6 =
            // 4.5 must round to 5.
            value = (2 * (value % 100000) + 1) * (denominator / 2);
            const std::optional<Thousandths> expected = SlowScaled(value, 1, denominator);
            // A tie is counted when twice the value divides evenly but the value itself does not:
            // 54 by 6 does, 27 by 6 does not.
            ties += (Wide{value} * 2 % denominator == 0 && value % denominator != 0) ? 1 : 0;
            ASSERT_EQ(ScaledAmount(value, 1, denominator), expected)
                << value << " / " << denominator;
            continue;
        }
        ASSERT_EQ(ScaledAmount(value, numerator, denominator),
                  SlowScaled(value, numerator, denominator))
            << value << " * " << numerator << " / " << denominator;
    }
    // A quarter of the 20000 rounds, 5000, build a tie; the bound fails the test if a change to
    // the draws stops producing them.
    EXPECT_GT(ties, 4000);
}

TEST(Thousandths, FatIsItsExactValueRoundedToAThousandth) {
    struct Case {
        Real48::Bytes Fat;
        std::optional<Thousandths> Value;
    };
    // The first byte is the exponent, biased by 129, and the last holds the sign in its top bit
    // above the highest fraction bits. So 0x84 with 0x38 is 2^3 * (1 + 56/128) = 11.5. A zero
    // exponent means zero whatever the other bytes hold.
    const Case cases[] = {
        {{0x81, 0, 0, 0, 0, 0}, 1000},                        // 1
        {{0x84, 0, 0, 0, 0, 0x38}, 11500},                    // 11.5
        {{0x7D, 0, 0, 0, 0, 0}, 63},                          // 0.0625: 62.5, a tie
        {{0x7D, 0, 0, 0, 0, 0x80}, -63},                      // -0.0625
        {{0x7E, 0, 0, 0, 0, 0x40}, 188},                      // 0.1875: 187.5
        {{0x7F, 0, 0, 0, 0, 0xA0}, -313},                     // -0.3125: -312.5
        {{0x76, 0, 0, 0, 0, 0}, 0},                           // 2^-11 = 0.00048828125
        {{0x77, 0, 0, 0, 0, 0}, 1},                           // 2^-10 = 0.0009765625
        {{0x01, 0, 0, 0, 0, 0}, 0},                           // the smallest, 2^-128
        {{0x00, 1, 2, 3, 4, 5}, 0},                           // a zero with stray bytes
        {{0x9E, 0, 0, 0, 0, 0}, 536870912000},                // 2^29
        {{0xA9, 0, 0, 0, 0, 0}, std::nullopt},                // 2^40: past the largest
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, std::nullopt}, // the largest Real48
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThousandthsOfReal(Real48::FromBytes(c.Fat)), c.Value) << HexOf(c.Fat);
    }
}

TEST(Thousandths, FatAgreesWithASlowModelOverEveryExponentThatFits) {
    std::mt19937_64 random(48);
    // Exponent 0 is left to the table above, since the formula below would not give zero for it.
    // The upper exponents pass the limit, so missing results are compared too.
    for (int exponent = 1; exponent <= 0xA8; ++exponent) {
        for (int i = 0; i < 200; ++i) {
            const std::uint64_t fraction = random() & ((std::uint64_t{1} << 39) - 1);
            const bool negative = (i & 1) != 0;
            Real48::Bytes bytes{static_cast<std::uint8_t>(exponent)};
            for (int b = 0; b < 5; ++b) {
                // The fraction is stored lowest byte first; its top seven bits land in the last
                // byte and leave bit 7 free for the sign.
                bytes[static_cast<std::size_t>(1 + b)] =
                    static_cast<std::uint8_t>(fraction >> (8 * b));
            }
            bytes[5] = static_cast<std::uint8_t>(bytes[5] | (negative ? 0x80 : 0));
            // (2^39 + fraction) * 2^(exponent - 168) thousand times.
            const Wide significand = (Wide{1} << 39) + fraction;
            // For exponent 129 and fraction 0 the shift is -39, and 2^39 * 2^-39 = 1, or 1000
            // thousandths.
            const int shift = exponent - 168;
            std::optional<Thousandths> expected;
            Wide magnitude = 0;
            if (shift >= 0) {
                magnitude = significand * 1000 << shift;
            } else if (-shift < 127) {
                // 2^126 is the largest power of two a signed 128-bit integer holds. Exponents up
                // to 41 would need more, but their values lie far below half a thousandth, so the
                // magnitude stays 0.
                const Wide divisor = Wide{1} << -shift;
                magnitude = significand * 1000 / divisor;
                const Wide remainder = significand * 1000 % divisor;
                // Rounding the magnitude upward at a half becomes rounding away from zero once the
                // sign is put back.
                magnitude += 2 * remainder >= divisor ? 1 : 0;
            }
            // Past the limit the expected result stays empty.
            if (magnitude <= MaxThousandths) {
                expected = static_cast<Thousandths>(negative ? -magnitude : magnitude);
            }
            ASSERT_EQ(ThousandthsOfReal(Real48::FromBytes(bytes)), expected) << HexOf(bytes);
        }
    }
}

TEST(Thousandths, SumsCountTheirUnknownPartsAndShowAtLeast) {
    NutrientSum sum;
    sum.Add(1000);
    sum.Add(std::nullopt);
    sum.Add(500);
    // An unknown part leaves the known total alone and raises only the count, which is what later
    // turns the text into "at least".
    EXPECT_EQ(sum, (NutrientSum{1500, 1}));
    EXPECT_TRUE(sum.IsAtLeast());
    EXPECT_EQ(SumText(sum, 2), "at least 1.50");
    // Taking away the food that lacked the value makes the sum exact again.
    sum.Subtract(std::nullopt);
    EXPECT_EQ(SumText(sum, 2), "1.50");
    sum.Subtract(500);
    EXPECT_EQ(sum, (NutrientSum{1000, 0}));
    // A known zero is no unknown part.
    const NutrientAmount parts[] = {0, 0, std::nullopt, std::nullopt, 2345};
    EXPECT_EQ(SumOf(parts), (NutrientSum{2345, 2}));
    EXPECT_EQ(SumText(SumOf(parts), 0), "at least 2");
    EXPECT_EQ(SumOf({}), NutrientSum{});
    // Sums stop at the limit.
    NutrientSum large;
    large.Add(MaxThousandths);
    large.Add(MaxThousandths);
    EXPECT_EQ(large.Known, MaxThousandths);
    // The smallest value has no positive counterpart in two's complement, so subtracting it by
    // negating and adding would overflow; the sum has to stay at the limit.
    large.Subtract(std::numeric_limits<Thousandths>::min());
    EXPECT_EQ(large.Known, MaxThousandths);
}

} // namespace
} // namespace nutrition
