// Real48 arithmetic and the decimal forms checked against the exact model in
// real48_reference.h: boundary tables crossed with each other, then weighted
// random operands with ties made on purpose.
//
// GRAMWISE_REFERENCE_SWEEP=N runs the random part N times longer.

#include "nutrition/power_of_ten.h"
#include "nutrition/real48.h"
#include "nutrition/text_forms.h"
#include "real48_hex.h"
#include "real48_operands.h"
#include "real48_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace nutrition {
namespace {

namespace ref = reference;
using ref::BoundaryValues;
using ref::Operands;
using ref::SweepFactor;

using Operation = Real48 (*)(Real48, Real48);
using TryOperation = std::optional<Real48> (*)(Real48, Real48);
using ReferenceOperation = ref::Result (*)(const ref::Bytes&, const ref::Bytes&);

// Binds one operation to its plain form, its overflow-reporting form and its exact model. The
// table below fills the first four members by position and leaves both counters at zero, so a new
// member has to go after those four or the initialisers shift.
struct Checker {
    const char* Name;
    Operation Plain;
    TryOperation Checked;
    ReferenceOperation Exact;
    int Failures = 0;
    // Pairs whose exact result lay halfway between two Real48 values. The random sweep reads it to
    // prove that it met halves at all.
    int Ties = 0;

    // The plain form must give the model's value even on overflow, while the checked form must be
    // empty exactly then and otherwise hold the same value. Operand order matters, since
    // subtraction and division are not symmetric.
    void Check(Real48 a, Real48 b) {
        const ref::Result expected = Exact(a.ToBytes(), b.ToBytes());
        Ties += expected.Tie ? 1 : 0;
        const Real48 plain = Plain(a, b);
        const std::optional<Real48> checked = Checked(a, b);
        const Real48 want = Real48::FromBytes(expected.Value);
        const bool good = plain == want && checked.has_value() == !expected.Overflow &&
                          (!checked || *checked == want);
        // The counter rises for a wrong pair alone, because && stops early on a good one. Past
        // ten, failures are still counted but no longer printed, so a broken operation cannot
        // flood the log.
        if (!good && ++Failures <= 10)
            ADD_FAILURE() << Name << "(" << HexOf(a) << ", " << HexOf(b) << ") gave "
                          << HexOf(plain) << (checked ? "" : " (overflow)") << ", exact model "
                          << HexOf(want) << (expected.Overflow ? " (overflow)" : "");
    }
};

// The tests loop over this table by value, so the counts go into a copy and the next test starts
// again from zero.
Checker Checkers[] = {
    {"Add", Add, TryAdd, ref::Add},
    {"Subtract", Subtract, TrySubtract, ref::Subtract},
    {"Multiply", Multiply, TryMultiply, ref::Multiply},
    {"Divide", Divide, TryDivide, ref::Divide},
};

// Ordered pairs are fed, so a and b also meet as b and a, and a value meets itself, which covers x
// - x and x / x.
TEST(Real48ReferenceTest, BoundaryValuesCrossed) {
    const std::vector<Real48> values = BoundaryValues();
    for (Checker checker : Checkers) {
        for (Real48 a : values)
            for (Real48 b : values)
                checker.Check(a, b);
        EXPECT_EQ(checker.Failures, 0) << checker.Name;
    }
}

TEST(Real48ReferenceTest, RandomOperandsWithTies) {
    const int rounds = 50000 * SweepFactor();
    Operands operands(20240611);
    for (Checker checker : Checkers) {
        for (int i = 0; i < rounds; ++i) {
            const Real48 a = operands.Value();
            checker.Check(a, operands.Near(a));
            // Halves are constructed for addition and subtraction alone, which therefore get two
            // checks per round. Multiplication has to meet its ties through Near.
            if (checker.Plain == Add || checker.Plain == Subtract)
                checker.Check(a, operands.TieFor(a));
        }
        EXPECT_EQ(checker.Failures, 0) << checker.Name;
        // Division can never meet an exact half: a 41-bit quotient times a
        // divisor that is not a power of two needs more than 40 bits.
        if (checker.Plain != Divide) {
            // With a sweep factor of 1 there are 50000 rounds, so more than 500 ties are required.
            // Without this the test could pass with the halfway rule hardly exercised.
            EXPECT_GT(checker.Ties, rounds / 100) << checker.Name << ": the sweep met too few ties";
        }
    }
}

// The exact value of a double from its IEEE fields, then rounded.
ref::Bytes ExactFromDouble(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    // A NaN becomes the all-zero bytes and an infinity the largest value of its sign.
    if (field == 0x7FF)
        return mantissa != 0 ? ref::Bytes{} : ref::Largest(negative);
    // Zero and subnormals have no implied leading bit and count in units of 2^-1074. They lie far
    // below 2^-128, the smallest Real48, so they round to zero.
    if (field == 0)
        return ref::Round(negative, mantissa, 1, -1074).Value;
    // A normal number gets its implied bit 2^52 back, and the exponent drops by the bias 1023 plus
    // the 52 fraction bits. For 1.0 the field is 1023, which gives 2^52 * 2^-52.
    return ref::Round(negative, mantissa | (std::uint64_t{1} << 52), 1, field - 1075).Value;
}

TEST(Real48ReferenceTest, FromDoubleAndFromIntRoundLikeTheModel) {
    Operands operands(77);
    int failures = 0;
    const int rounds = 100000 * SweepFactor();
    for (int i = 0; i < rounds && failures < 10; ++i) {
        double value = 0;
        switch (operands.Between(0, 2)) {
        case 0: { // any bit pattern: subnormals, infinities, NaNs, huge and tiny
            const std::uint64_t bits = operands.Bits();
            std::memcpy(&value, &bits, sizeof value);
            break;
        }
        case 1: { // a tie or a near tie inside the range
            // 39 random bits under a set bit 39 make a full 40-bit significand, so adding 0.5
            // lands midway between two neighbours.
            const std::uint64_t significand = (std::uint64_t{1} << 39) | operands.Bits() >> 25;
            // Scaled by 2^40 the tail is -2^-13, 0 or 2^-13. That is the last bit of a double with
            // 40 integer bits, so the sum is exact and sits on the half or just beside it. The
            // ldexp then moves the exponent alone, from about 2^-131 up to 2^130, a little past
            // both ends of the range.
            const double tail = operands.Between(-1, 1) * 0x1p-53;
            value = std::ldexp(static_cast<double>(significand) + 0.5 + tail * 0x1p40,
                               operands.Between(-170, 90));
            if (operands.Coin())
                value = -value;
            break;
        }
        default:
            // Dropping 11 bits leaves 53, which convert to a double without rounding, so the
            // scaled value is exact too.
            value =
                std::ldexp(static_cast<double>(operands.Bits() >> 11), operands.Between(-220, 80));
        }
        const Real48 got = Real48::FromDouble(value);
        if (got.ToBytes() != ExactFromDouble(value)) {
            ++failures;
            ADD_FAILURE() << "FromDouble(" << std::hexfloat << value << ") gave " << HexOf(got)
                          << ", model " << HexOf(ExactFromDouble(value));
        }
        // Every Real48 is a double, exactly.
        const Real48 r = operands.Value();
        // A zero with stray bytes loses them on the way through double and comes back all zero.
        // Equality compares stored bytes, so r itself would be the wrong expectation there.
        EXPECT_EQ(Real48::FromDouble(r.ToDouble()), r.IsZero() ? Real48{} : r) << HexOf(r);
        const auto integer = static_cast<std::int32_t>(operands.Bits());
        EXPECT_EQ(Real48::FromInt(integer).ToBytes(), ref::FromInteger(integer)) << integer;
        EXPECT_EQ(Real48::FromInt(integer).ToDouble(), integer);
    }
    EXPECT_EQ(failures, 0);
}

TEST(Real48ReferenceTest, PowersOfTenFollowTheirConstruction) {
    // 38 is the last power that fits: the range ends just under 2^127, about 1.7E38.
    for (int n = 0; n <= 38; ++n)
        EXPECT_EQ(PowerOfTen(n).ToBytes(), ref::PowerOfTen(n)) << n;
}

TEST(Real48ReferenceTest, RealToTextMatchesTheExactFixedPointForm) {
    Operands operands(4711);
    int failures = 0;
    auto check = [&](Real48 value, int width, int decimals, int capacity) {
        const std::string got = RealToText(value, width, decimals, capacity);
        const std::string want = ref::RealToText(value.ToBytes(), width, decimals, capacity);
        if (got != want && ++failures <= 10)
            ADD_FAILURE() << "RealToText(" << HexOf(value) << ", " << width << ", " << decimals
                          << ", " << capacity << ") gave \"" << got << "\", model \"" << want
                          << "\"";
    };
    // Capacity 64 exceeds the longest of these texts, a sign, 39 digits, a point and 11 decimals,
    // so no digit is hidden by a cut.
    for (Real48 value : BoundaryValues())
        for (int decimals = 0; decimals <= 11; ++decimals)
            check(value, 5, decimals, 64);

    const int rounds = 50000 * SweepFactor();
    for (int i = 0; i < rounds; ++i) {
        // The ranges start at -1 and the decimals run past 11, so out-of-range arguments are
        // compared as well.
        check(operands.Value(), operands.Between(-1, 12), operands.Between(-1, 13),
              operands.Between(-1, 60));
        // A decimal with a 5 just past the shown digits: the nearest Real48
        // lies a hair above or below the half, and the twelve digits decide.
        const int decimals = operands.Between(0, 4);
        // With one decimal the text may be 12.45, whose twelve digits 124499999999 show as 12.4,
        // or 0.95, which also lies below its half but has the digits 950000000000 and shows as
        // 1.0.
        std::string text = std::to_string(operands.Between(0, 99999)) + ".";
        for (int d = 0; d < decimals; ++d)
            text.push_back(static_cast<char>('0' + operands.Between(0, 9)));
        text.push_back('5');
        const Reading<Real48> reading = TextToReal(text);
        // A refused text carries the value zero, and the check after it would then pass without
        // testing a half.
        ASSERT_EQ(reading.Position, 0) << text;
        check(reading.Value, 5, decimals, 8);
    }
    EXPECT_EQ(failures, 0);
}

// The model of reading: digits gathered one at a time with the model's
// arithmetic, then one scaling by the model's powers.
std::optional<ref::Bytes> ModelTextToReal(const std::string& digits, int fractionDigits,
                                          int exponent) {
    ref::Bytes accumulator{};
    for (char c : digits) {
        // Each step rounds to 40 bits, so multiplying and then adding has to follow the reader's
        // order, or long digit strings could end in a different last bit.
        const ref::Result shifted = ref::Multiply(accumulator, ref::FromInteger(10));
        if (shifted.Overflow)
            return std::nullopt;
        const ref::Result next = ref::Add(shifted.Value, ref::FromInteger(c - '0'));
        if (next.Overflow)
            return std::nullopt;
        accumulator = next.Value;
    }
    int scale = exponent - fractionDigits;
    // The powers end at 10^38, so a smaller scale takes two divisions: 5E-39 is divided by 10^36
    // and then by 10^3. The first one can only shrink the value, so its overflow flag is not
    // needed.
    if (scale < -36) {
        accumulator = ref::Divide(accumulator, ref::PowerOfTen(36)).Value;
        scale += 36;
    }
    // After the first division -38 stands for an initial -74, so scales from -74 to 38 pass.
    if (scale < -38 || scale > 38)
        return std::nullopt;
    // Underflow is no failure here: the zero is returned as a result.
    const ref::Result r = scale >= 0 ? ref::Multiply(accumulator, ref::PowerOfTen(scale))
                                     : ref::Divide(accumulator, ref::PowerOfTen(-scale));
    if (r.Overflow)
        return std::nullopt;
    return r.Value;
}

TEST(Real48ReferenceTest, TextToRealMatchesTheModel) {
    Operands operands(99);
    int failures = 0;
    const int rounds = 30000 * SweepFactor();
    for (int i = 0; i < rounds && failures < 10; ++i) {
        const int integerCount = operands.Between(0, 14);
        const int fractionCount = operands.Between(integerCount == 0 ? 1 : 0, 14);
        std::string digits;
        for (int d = 0; d < integerCount + fractionCount; ++d)
            digits.push_back(static_cast<char>('0' + operands.Between(0, 9)));
        // With up to 14 fraction digits the scale can fall to -77, which is still -41 after the
        // first division, so refused scales turn up as well as overflows.
        const int exponent = operands.Between(-63, 63);
        const bool negative = operands.Coin();

        std::string text = std::string(static_cast<std::size_t>(operands.Between(0, 2)), ' ');
        text += negative ? "-" : "";
        text += digits.substr(0, static_cast<std::size_t>(integerCount)) + "." +
                digits.substr(static_cast<std::size_t>(integerCount)) + "E" +
                std::to_string(exponent);

        const Reading<Real48> got = TextToReal(text);
        const std::optional<ref::Bytes> model = ModelTextToReal(digits, fractionCount, exponent);
        ref::Bytes want{};
        // A first byte of zero means the value zero, which must not carry a sign. Without a model
        // result the expected bytes stay all zero.
        if (model)
            want = negative && (*model)[0] != 0 ? ref::Negated(*model) : *model;
        // A failure here comes from the scale or an overflow (the digits
        // alone never overflow): it is reported just after the text.
        const int wantPosition = model ? 0 : static_cast<int>(text.size()) + 1;
        if (got.Position != wantPosition || got.Value.ToBytes() != want) {
            ++failures;
            ADD_FAILURE() << '"' << text << "\" gave " << HexOf(got.Value) << " at " << got.Position
                          << ", model " << HexOf(want) << " at " << wantPosition;
        }
    }
    EXPECT_EQ(failures, 0);
}

// Up to twelve significant digits and a power of ten that is exact: the
// result is the Real48 nearest to the decimal number.
TEST(Real48ReferenceTest, ShortDecimalsReadAsTheNearestReal48) {
    Operands operands(5);
    const int rounds = 30000 * SweepFactor();
    for (int i = 0; i < rounds; ++i) {
        // Twelve digits stay below 10^12, which is less than 2^40, so gathering them rounds
        // nothing. Up to 10^17 the power is exact as well, which leaves the scaling as the single
        // rounding step.
        const int count = operands.Between(1, 12);
        std::uint64_t integer = 0;
        std::string digits;
        for (int d = 0; d < count; ++d) {
            const int digit = operands.Between(0, 9);
            digits.push_back(static_cast<char>('0' + digit));
            integer = integer * 10 + static_cast<std::uint64_t>(digit);
        }
        const int scale = operands.Between(-17, 17);
        const std::string text = digits + "E" + std::to_string(scale);
        // The product can reach 10^29, which needs 97 bits and would overflow 64.
        ref::Wide power = 1;
        for (int p = 0; p < (scale < 0 ? -scale : scale); ++p)
            power *= 10;
        // A negative scale passes the power as a divisor, which keeps the fraction exact: 25E-1
        // goes in as 25 over 10.
        const ref::Result nearest = scale >= 0 ? ref::Round(false, integer * power, 1, 0)
                                               : ref::Round(false, integer, power, 0);
        const Reading<Real48> got = TextToReal(text);
        ASSERT_EQ(got.Position, 0) << text;
        ASSERT_EQ(got.Value.ToBytes(), nearest.Value) << text;
    }
}

} // namespace
} // namespace nutrition
