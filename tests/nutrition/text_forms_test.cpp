// The four text forms on the values users meet: the field rule, the rounding
// of the shown digits, and every way a typed number is accepted or refused.

#include "nutrition/decimal_digits.h"
#include "nutrition/power_of_ten.h"
#include "nutrition/text_forms.h"
#include "real48_hex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace nutrition {
namespace {

using namespace std::string_view_literals;

Real48 Read(std::string_view text) {
    const Reading<Real48> reading = TextToReal(text);
    EXPECT_EQ(reading.Position, 0) << text;
    return reading.Value;
}

TEST(IntToTextTest, PlacesTheNumberByTheFieldRule) {
    struct Case {
        std::int32_t Value;
        int Width;
        int Capacity;
        const char* Text;
    };
    const Case cases[] = {
        {0, 5, 8, "    0"},
        {250, 5, 8, "  250"},
        {-32768, 5, 8, "-32768"}, // wider than the field: never cut to the width
        {99999, 5, 6, "99999"},
        {5, 2, 15, " 5"},
        {100, 2, 15, "100"},
        {std::numeric_limits<std::int32_t>::min(), 0, 11, "-2147483648"},
        {std::numeric_limits<std::int32_t>::min(), 0, 8, "-2147483"}, // cut to the capacity
        {std::numeric_limits<std::int32_t>::max(), 12, 64, "  2147483647"},
        {12, 10, 4, "  12"}, // the field is no wider than the capacity
        {12345, 3, 2, "12"},
        {12, -3, 8, "12"},
        {12, 5, 0, ""},
        {12, 5, -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntToText(c.Value, c.Width, c.Capacity), c.Text)
            << c.Value << " width " << c.Width << " capacity " << c.Capacity;
}

TEST(IntToTextTest, HugeWidthsStayWithinSixteenBits) {
    const std::string text = IntToText(7, std::numeric_limits<int>::max(), 40000);
    EXPECT_EQ(text.size(), 32767u);
    EXPECT_EQ(text.back(), '7');
}

TEST(RealToTextTest, ShowsTheRoundedDigitsInTheField) {
    struct Case {
        Real48 Value;
        int Width;
        int Decimals;
        int Capacity;
        const char* Text;
    };
    const Case cases[] = {
        {Read("12.5"), 5, 0, 8, "   13"},
        {Read("-2.5"), 5, 0, 8, "   -3"},
        {Read("2.5"), 5, 0, 8, "    3"},
        {Read("0.25"), 5, 1, 8, "  0.3"},  // an exact half goes away from zero
        {Read("0.95"), 5, 1, 8, "  1.0"},  // just below 0.95, but ten times it is 9.5
        {Read("12.45"), 5, 1, 8, " 12.4"}, // below 12.45, and so are its digits
        {Read("-0.04"), 5, 1, 8, " -0.0"}, // the sign stays on a shown zero
        {Read("-0.04"), 5, 0, 8, "   -0"},
        {Real48{}, 5, 1, 8, "  0.0"},
        {Real48{}, 5, 0, 8, "    0"},
        {Real48{}, 0, 11, 64, "0.00000000000"},
        {Read("99999"), 5, 1, 6, "99999."},    // seven characters cut to six
        {Read("123456"), 5, 1, 8, "123456.0"}, // fills the capacity, no blank
        {Read("1E38"), 5, 1, 8, "10000000"},   // the start of a 41-character text
        {Read("1E38"), 0, 1, 64, "100000000000000000000000000000000000000.0"},
        {Read("12.5"), 6, 1, 8, "  12.5"},
        {Read("33.3333"), 5, 0, 8, "   33"},
        {Read("9.96"), 5, 1, 8, " 10.0"}, // carry out of the first digit
        {Read("0.96"), 5, 0, 8, "    1"},
        {Read("0.5"), 5, 0, 8, "    1"}, // no digit kept, the deciding one is 5
        {Read("0.49"), 5, 0, 8, "    0"},
        {Read("0.06"), 5, 1, 8, "  0.1"},
        {Read("0.0123"), 0, 3, 16, "0.012"},
        {Read("0.0125"), 0, 3, 16, "0.013"},
        {Read("-1234.5678"), 0, 2, 16, "-1234.57"},
        {Read("1E-5"), 0, 11, 16, "0.00001000000"},
        {Read("123456789012"), 0, 0, 16, "123456789010"}, // eleven digits kept at most
        {Read("1234567890125"), 0, 0, 16, "1234567890100"},
        {Read("7"), 0, 15, 16, "7.00000000000"}, // above 11 decimals counts as 11
        {Read("7"), 0, -2, 16, "7"},
        {Read("7"), -4, 2, 16, "7.00"},
        {Read("7"), 5, 2, 0, ""},
        {Hex("FF FF FF FF FF 7F"), 0, 0, 64, "170141183460000000000000000000000000000"},
        {Hex("FF FF FF FF FF FF"), 0, 1, 8, "-1701411"},
        {Hex("01 00 00 00 00 00"), 0, 11, 16, "0.00000000000"},
        {Hex("01 00 00 00 00 80"), 0, 11, 16, "-0.00000000000"},
        {Hex("00 12 34 56 78 9A"), 5, 1, 8, "  0.0"}, // a zero with stray bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(RealToText(c.Value, c.Width, c.Decimals, c.Capacity), c.Text)
            << HexOf(c.Value) << " width " << c.Width << " decimals " << c.Decimals << " capacity "
            << c.Capacity;
}

TEST(RealToTextTest, TwelveDigitsAreTruncatedNotRounded) {
    struct Case {
        Real48 Value;
        const char* Digits;
        int Exponent;
    };
    const Case cases[] = {
        {Read("12.45"), "124499999999", 1},
        {Read("0.95"), "950000000000", -1},
        {Read("0.1"), "100000000000", -1},
        {Read("1E38"), "100000000000", 38},
        {Real48{}, "000000000000", 0},
        {Hex("01 00 00 00 00 00"), "293873587705", -39},
        {Hex("FF FF FF FF FF 7F"), "170141183460", 38},
    };
    for (const Case& c : cases) {
        const detail::DecimalDigits decimal = detail::TwelveDigits(c.Value);
        std::string digits;
        for (std::uint8_t d : decimal.Digits)
            digits.push_back(static_cast<char>('0' + d));
        EXPECT_EQ(digits, c.Digits) << HexOf(c.Value);
        EXPECT_EQ(decimal.Exponent, c.Exponent) << HexOf(c.Value);
    }
}

// The exponent estimate may be one too high, never more, and a low one would
// give a first digit above 9: check both ends of every binade.
TEST(RealToTextTest, EveryExponentScalesIntoOneToTen) {
    for (int exponent = 1; exponent <= 255; ++exponent) {
        const auto e = static_cast<std::uint8_t>(exponent);
        for (const Real48 value : {Real48::FromBytes({e, 0, 0, 0, 0, 0}),
                                   Real48::FromBytes({e, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F})}) {
            const detail::DecimalDigits decimal = detail::TwelveDigits(value);
            EXPECT_GE(decimal.Digits[0], 1) << HexOf(value);
            EXPECT_LE(decimal.Digits[0], 9) << HexOf(value);
            const double shown = value.ToDouble() / std::pow(10.0, decimal.Exponent);
            EXPECT_GE(shown, 0.999999999) << HexOf(value);
            EXPECT_LT(shown, 10.000000001) << HexOf(value);
        }
    }
}

TEST(RealToTextTest, TheNearestToNinetyFivePercentLiesBelowIt) {
    const Real48 value = Read("0.95");
    EXPECT_LT(value.ToDouble() * 20, 19.0); // exact: 40 bits times 20 fit a double
    EXPECT_EQ(Multiply(value, Real48::FromInt(10)), Hex("84 00 00 00 00 18"));
}

TEST(TextToIntTest, ReadsDecimalAndHexadecimalNumbers) {
    struct Case {
        std::string_view Text;
        std::int32_t Value;
        int Position;
    };
    const Case cases[] = {
        {"12", 12, 0},
        {" 12", 12, 0},
        {"   -7", -7, 0},
        {"+7", 7, 0},
        {"007", 7, 0},
        {"+", 0, 0},
        {"-", 0, 0},
        {"$", 0, 0},
        {"-$", 0, 0},
        {"$1F", 31, 0},
        {"$1f", 31, 0},
        {"-$1F", -31, 0},
        {"$FFFFFFFF", -1, 0},
        {"$80000000", std::numeric_limits<std::int32_t>::min(), 0},
        {"$000000000001", 1, 0},
        {"2147483647", 2147483647, 0},
        {"-2147483647", -2147483647, 0},
        {"12\0 junk"sv, 12, 0},
        // failures: the 1-based place where reading stopped
        {"", 0, 1},
        {"   ", 0, 4},
        {"\0 12"sv, 0, 1},
        {"12 ", 0, 3},
        {"1 2", 0, 2},
        {"12a", 0, 3},
        {"a", 0, 1},
        {"+-1", 0, 2},
        {" $G", 0, 3},
        {"$1G", 0, 3},
        {"1.5", 0, 2},
        {"\t1", 0, 1},
        {"2147483648", 0, 10},  // the digit that made it too large
        {"-2147483648", 0, 11}, // so -2^31 cannot be read
        {"99999999999999", 0, 10},
        {"$100000000", 0, 10}, // the ninth digit pushes a set bit out
        {"$FFFFFFFF0", 0, 10},
    };
    for (const Case& c : cases) {
        const Reading<std::int32_t> reading = TextToInt(c.Text);
        EXPECT_EQ(reading.Value, c.Value) << '"' << c.Text << '"';
        EXPECT_EQ(reading.Position, c.Position) << '"' << c.Text << '"';
    }
}

TEST(TextToRealTest, ReadsTypedNumbers) {
    struct Case {
        std::string_view Text;
        const char* Bytes;
    };
    const Case cases[] = {
        {"12.5", "84 00 00 00 00 48"},
        {"  12.5", "84 00 00 00 00 48"},
        {"+12.5", "84 00 00 00 00 48"},
        {"-2.5", "82 00 00 00 00 A0"},
        {"0.1", "7D CD CC CC CC 4C"},
        {".1", "7D CD CC CC CC 4C"},
        {"1.", "81 00 00 00 00 00"},
        {"0.95", "80 33 33 33 33 73"},
        {"12.45", "84 33 33 33 33 47"},
        {"100", "87 00 00 00 00 48"},
        {"1E2", "87 00 00 00 00 48"},
        {"1e2", "87 00 00 00 00 48"},
        {"1E+2", "87 00 00 00 00 48"},
        {"1000E-1", "87 00 00 00 00 48"},
        {"1E$2", "87 00 00 00 00 48"},           // the exponent reads like an integer
        {"1000E$FFFFFFFF", "87 00 00 00 00 48"}, // $FFFFFFFF is -1
        {"1E", "81 00 00 00 00 00"},             // no exponent digits: exponent 0
        {"1E-", "81 00 00 00 00 00"},
        {"1E$", "81 00 00 00 00 00"},
        {".", "00 00 00 00 00 00"}, // a point alone is zero
        {"-.", "00 00 00 00 00 00"},
        {"-0", "00 00 00 00 00 00"}, // a zero never carries the sign
        {"-0.000E5", "00 00 00 00 00 00"},
        {"1E38", "FF B5 50 99 76 16"},
        {"1.7E38", "FF 67 3C 9E C9 7F"},
        {"1E-38", "02 53 ED DC C7 59"},
        {"1E-45", "00 00 00 00 00 00"}, // below the range: zero, not a failure
        {"5E-39", "01 54 ED DC C7 59"}, // two divisions: 10^36, then 10^3
        {"123456789012", "A5 A0 D0 C8 F4 65"},
        {"0.000000000000000000000000000000000000000001", "00 00 00 00 00 00"},
        {"3\0.5"sv, "82 00 00 00 00 40"}, // the text ends at a zero byte
    };
    for (const Case& c : cases) {
        const Reading<Real48> reading = TextToReal(c.Text);
        EXPECT_EQ(reading.Position, 0) << '"' << c.Text << '"';
        EXPECT_EQ(reading.Value, Hex(c.Bytes)) << '"' << c.Text << '"';
    }
}

TEST(TextToRealTest, RefusesWhatItCannotRead) {
    struct Case {
        std::string_view Text;
        int Position;
    };
    const Case cases[] = {
        {"", 1},
        {"    ", 5},
        {"\0"sv, 1},
        {"-", 2},
        {"+", 2},
        {"E5", 1},
        {"-E5", 2},
        {"x", 1},
        {"12 ", 3},
        {" 12x", 4},
        {"1.2.3", 4},
        {"1.5kg", 4},
        {"1E2.5", 4},
        {"1E64", 5}, // exponents beyond +-63 fail after the exponent
        {"1E-64", 6},
        {"1E$40", 6},
        {"1E99999999999", 12}, // the exponent digit that overflows 32 bits
        {"1E$100000000", 12},
        {"1E39", 5}, // overflow
        {"1.8E38", 7},
        {"-1E63", 6},
        {"1E39 ", 5},
        {"0.0000000000000000000000000000000000000000000000000000000000000000000000000001", 79},
        {"1234567890123456789012345678901234567890", 40}, // the digit that overflows
        {"0.1234567890123456789012345678901234567890123456789", 42},
    };
    for (const Case& c : cases) {
        const Reading<Real48> reading = TextToReal(c.Text);
        EXPECT_EQ(reading.Position, c.Position) << '"' << c.Text << '"';
        EXPECT_EQ(reading.Value, Real48{}) << '"' << c.Text << '"';
    }
}

TEST(TextToRealTest, TypedValuesReadBackToTheirText) {
    const char* const texts[] = {"0.0", "0.1", "1.0", "12.5", "99.9", "100.0", "250.3", "9999.9"};
    for (const char* text : texts) {
        const std::string shown = RealToText(Read(text), 0, 1, 16);
        EXPECT_EQ(shown, text);
        EXPECT_EQ(Read(shown), Read(text)) << text;
    }
}

TEST(TextToInt16Test, KeepsWhatAFoodValueHoldsAndNothingElse) {
    struct Case {
        const char* Text;
        std::optional<std::int16_t> Value;
    };
    const Case cases[] = {
        {"95", 95},
        {"  -12", -12},
        {"32767", 32767},
        {"-32768", -32768},
        {"$7FFF", 32767},
        {"32768", std::nullopt},
        {"-32769", std::nullopt},
        {"$8000", std::nullopt},
        {"12 ", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToInt16(c.Text), c.Value) << '"' << c.Text << '"';
    }
}

TEST(PowerOfTenTest, IsExactWhileItFitsAndNearestEveryFourthStep) {
    EXPECT_EQ(PowerOfTen(0), Hex("81 00 00 00 00 00"));
    EXPECT_EQ(PowerOfTen(1), Hex("84 00 00 00 00 20"));
    EXPECT_EQ(PowerOfTen(2), Hex("87 00 00 00 00 48"));
    for (int n = 0; n <= 17; ++n)
        EXPECT_EQ(PowerOfTen(n).ToDouble(), std::pow(10.0, n)) << n; // 5^17 fits 40 bits
    EXPECT_EQ(PowerOfTen(36), Hex("F8 C9 7B CE 97 40"));             // nearest to 10^36
    EXPECT_EQ(PowerOfTen(38), Hex("FF B5 50 99 76 16"));
    EXPECT_EQ(PowerOfTen(-1), PowerOfTen(0));
    EXPECT_EQ(PowerOfTen(39), PowerOfTen(38));
}

} // namespace
} // namespace nutrition
