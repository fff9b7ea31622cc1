// Real48 conversions and arithmetic on hand-picked values, each expectation
// written as the six stored bytes.

#include "nutrition/real48.h"
#include "nutrition/text_forms.h"
#include "real48_hex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace nutrition {
namespace {

// Other patterns with a zero first byte are zeros too, but the operations below are expected to
// return this one.
const Real48 Zero = Hex("00 00 00 00 00 00");
// The first byte is the exponent, with 129 standing for 2^0. The top bit of the last byte is the
// sign, and the other 39 bits are the fraction after an implied 1. Here 255 gives 2^126 times (2 -
// 2^-39).
const Real48 LargestPositive = Hex("FF FF FF FF FF 7F");
const Real48 LargestNegative = Hex("FF FF FF FF FF FF");
// Exponent byte 1 stands for 2^-128. Byte 0 is taken by zero, so there are no subnormals below
// this value.
const Real48 SmallestPositive = Hex("01 00 00 00 00 00");

// Uses EXPECT because ASSERT cannot leave a function that returns a value. After a refused text
// the test is already marked as failed and goes on with the value that came back.
Real48 Read(const char* text) {
    const Reading<Real48> reading = TextToReal(text);
    EXPECT_EQ(reading.Position, 0) << text;
    return reading.Value;
}

TEST(Real48Test, KnownValuesHaveTheirStoredBytes) {
    struct Case {
        double Value;
        const char* Bytes;
    };
    const Case cases[] = {
        {1, "81 00 00 00 00 00"},        {9, "84 00 00 00 00 10"},
        {100, "87 00 00 00 00 48"},      {12.5, "84 00 00 00 00 48"},
        {0.1, "7D CD CC CC CC 4C"},      {-2.5, "82 00 00 00 00 A0"},
        {0, "00 00 00 00 00 00"},        {1.0 / 3, "7F AB AA AA AA 2A"},
        {0.95, "80 33 33 33 33 73"},     {0.3, "7F 9A 99 99 99 19"},
        {0.5, "80 00 00 00 00 00"},      {-5, "83 00 00 00 00 A0"},
        {0x1p-128, "01 00 00 00 00 00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Real48::FromDouble(c.Value), Hex(c.Bytes)) << c.Value;
        // Compares two decodings instead of the double itself, because values such as 0.1 do not
        // survive rounding to 40 bits.
        EXPECT_EQ(Hex(c.Bytes).ToDouble(), Real48::FromDouble(c.Value).ToDouble()) << c.Value;
    }
    EXPECT_EQ(Hex("81 00 00 00 00 00").ToDouble(), 1.0);
    EXPECT_EQ(Hex("82 00 00 00 00 A0").ToDouble(), -2.5);
    EXPECT_EQ(LargestPositive.ToDouble(), 0x1.fffffffffep126);
    EXPECT_EQ(SmallestPositive.ToDouble(), 0x1p-128);
}

TEST(Real48Test, FromIntIsExactForEveryThirtyTwoBitValue) {
    struct Case {
        std::int32_t Value;
        const char* Bytes;
    };
    // The largest integer has 31 significant bits, well within the 40 available. The smallest has
    // no positive counterpart in 32 bits, yet as a Real48 it is plainly the exponent A0, 2^31,
    // with the sign bit set.
    const Case cases[] = {
        {0, "00 00 00 00 00 00"},
        {1, "81 00 00 00 00 00"},
        {-1, "81 00 00 00 00 80"},
        {9, "84 00 00 00 00 10"},
        {100, "87 00 00 00 00 48"},
        {std::numeric_limits<std::int32_t>::max(), "9F 00 FE FF FF 7F"},
        {std::numeric_limits<std::int32_t>::min(), "A0 00 00 00 00 80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Real48::FromInt(c.Value), Hex(c.Bytes)) << c.Value;
        EXPECT_EQ(Real48::FromInt(c.Value).ToDouble(), c.Value);
    }
}

TEST(Real48Test, FromDoubleRoundsHalfAwayFromZeroAndHandlesTheEdges) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double Value;
        const char* Bytes;
    };
    // Near 1 the last stored bit is worth 2^-39, so 2^-40 is the exact half. The range is judged
    // after rounding: 2^-128 - 2^-169 lies below the smallest value but is a half that goes up to
    // it, and a value just under 2^127 goes up out of the range and saturates.
    const Case cases[] = {
        {1 + 0x1p-40, "81 01 00 00 00 00"},           // exact half: up
        {-(1 + 0x1p-40), "81 01 00 00 00 80"},        // and away from zero when negative
        {1 + 0x1p-40 - 0x1p-52, "81 00 00 00 00 00"}, // just below the half: down
        {1 + 3 * 0x1p-40, "81 02 00 00 00 00"},       // 1.5 units: up to 2
        {2 - 0x1p-40, "82 00 00 00 00 00"},           // carries into the exponent
        {0x1p-128 - 0x1p-169, "01 00 00 00 00 00"},   // rounds up into the range
        {0x1p-129, "00 00 00 00 00 00"},              // below the range
        {-0x1p-140, "00 00 00 00 00 00"},             // a negative underflow has no sign
        {-0.0, "00 00 00 00 00 00"},
        {std::numeric_limits<double>::denorm_min(), "00 00 00 00 00 00"},
        {0x1.fffffffffep126, "FF FF FF FF FF 7F"}, // the largest, exactly
        {0x1.ffffffffffp126, "FF FF FF FF FF 7F"}, // rounds beyond: saturates
        {-1e300, "FF FF FF FF FF FF"},
        {inf, "FF FF FF FF FF 7F"},
        {-inf, "FF FF FF FF FF FF"},
        {std::nan(""), "00 00 00 00 00 00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Real48::FromDouble(c.Value), Hex(c.Bytes)) << c.Value;
}

TEST(Real48Test, EqualityComparesStoredBytes) {
    // The exponent byte alone decides: with 00 in front the value is zero, and the sign bit set in
    // 9A does not make it negative.
    const Real48 strayZero = Hex("00 12 34 56 78 9A");
    EXPECT_TRUE(strayZero.IsZero());
    EXPECT_FALSE(strayZero.IsNegative());
    EXPECT_NE(strayZero, Zero);
    EXPECT_EQ(Real48{}, Zero);
    EXPECT_EQ(Real48::Largest(false), LargestPositive);
    EXPECT_EQ(Real48::Largest(true), LargestNegative);
}

TEST(Real48Test, SameValueTakesEveryZeroAsOneAndOtherwiseTheBytes) {
    struct Case {
        const char* A;
        const char* B;
        bool Same;
    };
    const Case cases[] = {
        {"00 12 34 56 78 9A", "00 00 00 00 00 00", true},
        {"00 00 00 00 00 80", "00 FF FF FF FF 7F", true},
        {"81 00 00 00 00 00", "81 00 00 00 00 00", true},
        // 1 and -1, 1 and the next value up, 1 and 2: one bit apart each.
        {"81 00 00 00 00 00", "81 00 00 00 00 80", false},
        {"81 00 00 00 00 00", "81 01 00 00 00 00", false},
        {"81 00 00 00 00 00", "82 00 00 00 00 00", false},
        // The smallest magnitude is no zero.
        {"01 00 00 00 00 00", "00 00 00 00 00 00", false},
    };
    for (const Case& c : cases) {
        // Both orders are tried, so a rule that looks for a zero on one side alone would show.
        EXPECT_EQ(SameValue(Hex(c.A), Hex(c.B)), c.Same) << c.A << " , " << c.B;
        EXPECT_EQ(SameValue(Hex(c.B), Hex(c.A)), c.Same) << c.B << " , " << c.A;
    }
}

// Operands and expected result as stored bytes. The note is printed when the case fails.
struct OperationCase {
    const char* A;
    const char* B;
    const char* Result;
    const char* Note;
};

// The comparison is by stored bytes, so a zero result has to be all zero, without a sign or stray
// bytes carried over from an operand.
void ExpectOperation(Real48 (*operation)(Real48, Real48), const OperationCase& c) {
    EXPECT_EQ(operation(Hex(c.A), Hex(c.B)), Hex(c.Result))
        << c.A << " , " << c.B << ": " << c.Note;
}

TEST(Real48Test, AddAndSubtractFollowTheAdder) {
    // The smaller operand is shifted to the larger one's exponent with 8 extra bits kept, and what
    // falls off below them is lost before the addition. In the case cut before adding the
    // exponents are 11 apart, so three bits go: 513 * 2^-49 becomes 512 * 2^-49, which is 2^-40,
    // exactly half a unit of the result. From 40 apart on the smaller operand is dropped whole.
    const OperationCase adds[] = {
        {"81 00 00 00 00 00", "81 00 00 00 00 00", "82 00 00 00 00 00", "1 + 1"},
        {"7D CD CC CC CC 4C", "7E CD CC CC CC 4C", "7F 9A 99 99 99 19", "0.1 + 0.2 is 0.3"},
        {"82 33 33 33 33 53", "81 00 00 00 00 80", "82 33 33 33 33 13", "3.3 + -1"},
        {"81 00 00 00 00 00", "81 00 00 00 00 80", "00 00 00 00 00 00", "1 + -1"},
        {"00 12 34 56 78 9A", "00 00 00 00 00 80", "00 00 00 00 00 00", "stray zeros"},
        {"00 12 34 56 78 9A", "84 00 00 00 00 48", "84 00 00 00 00 48", "0 + 12.5"},
        {"84 00 00 00 00 48", "00 12 34 56 78 9A", "84 00 00 00 00 48", "12.5 + 0"},
        // 2^-40 and 1 are 40 exponents apart: 1 stands, although 1 - 2^-40 is a Real48.
        {"81 00 00 00 00 00", "59 00 00 00 00 80", "81 00 00 00 00 00", "1 - 2^-40"},
        {"59 00 00 00 00 80", "81 00 00 00 00 00", "81 00 00 00 00 00", "-2^-40 + 1"},
        // 39 apart: the smaller one still counts.
        {"81 00 00 00 00 00", "5A 00 00 00 00 80", "80 FE FF FF FF 7F", "1 - 2^-39"},
        // 2 - (2^-10 + 513 * 2^-49): the last three bits of the smaller operand are dropped,
        // which leaves an exact half that goes up; the exact difference would round down.
        {"82 00 00 00 00 00", "77 01 02 00 00 80", "81 00 00 00 E0 7F", "cut before adding"},
        {"81 00 00 00 00 00", "5A 00 00 00 00 00", "81 01 00 00 00 00", "1 + 2^-39"},
        {"81 00 00 00 00 00", "59 00 00 00 00 40", "81 00 00 00 00 00", "1 + 1.5 * 2^-40"},
        // 1 + 1.5 * 2^-39 is halfway between 1 + 2^-39 and 1 + 2^-38.
        {"81 00 00 00 00 00", "5A 00 00 00 00 40", "81 02 00 00 00 00", "tie goes up"},
        {"81 00 00 00 00 80", "5A 00 00 00 00 C0", "81 02 00 00 00 80", "negative tie"},
        {"FF FF FF FF FF 7F", "F7 00 00 00 00 00", "FF FF FF FF FF 7F", "overflow saturates"},
        {"FF FF FF FF FF FF", "FF 00 00 00 00 80", "FF FF FF FF FF FF", "negative too"},
    };
    for (const OperationCase& c : adds)
        ExpectOperation(Add, c);

    // Subtracting must equal adding the negated second operand. The case cut before adding is the
    // one from the additions with that sign flipped, and it gives the same bytes.
    const OperationCase subtracts[] = {
        {"84 00 00 00 00 48", "84 00 00 00 00 48", "00 00 00 00 00 00", "x - x"},
        {"00 00 00 00 00 00", "84 00 00 00 00 48", "84 00 00 00 00 C8", "0 - 12.5"},
        {"84 00 00 00 00 48", "00 00 00 00 00 80", "84 00 00 00 00 48", "12.5 - 0"},
        {"82 00 00 00 00 00", "77 01 02 00 00 00", "81 00 00 00 E0 7F", "cut before adding"},
        {"FF FF FF FF FF FF", "FF 00 00 00 00 00", "FF FF FF FF FF FF", "overflow"},
    };
    for (const OperationCase& c : subtracts)
        ExpectOperation(Subtract, c);
}

TEST(Real48Test, MultiplyAndDivideRoundTheExactResult) {
    // In the tie, (1 + 2^-39) * 1.5 is 1.5 plus one and a half units, which goes up to two. Just
    // below the range, 2^-128 * (1 - 2^-40) needs no rounding at 40 bits, so nothing lifts it back
    // to 2^-128 and it becomes zero.
    const OperationCase multiplies[] = {
        {"84 00 00 00 00 48", "84 00 00 00 00 10", "87 00 00 00 00 61", "12.5 * 9"},
        {"7D CD CC CC CC 4C", "7D CD CC CC CC 4C", "7A 71 3D 0A D7 23", "0.1 * 0.1"},
        {"81 01 00 00 00 00", "81 00 00 00 00 40", "81 02 00 00 00 40", "tie goes up"},
        {"81 01 00 00 00 80", "81 00 00 00 00 40", "81 02 00 00 00 C0", "negative tie"},
        {"81 00 00 00 00 80", "81 00 00 00 00 80", "81 00 00 00 00 00", "-1 * -1"},
        {"00 12 34 56 78 9A", "84 00 00 00 00 48", "00 00 00 00 00 00", "stray zero"},
        {"84 00 00 00 00 C8", "00 00 00 00 00 00", "00 00 00 00 00 00", "zero has no sign"},
        {"01 00 00 00 00 00", "80 00 00 00 00 00", "00 00 00 00 00 00", "underflow"},
        {"01 00 00 00 00 00", "80 FF FF FF FF 7F", "00 00 00 00 00 00", "below the smallest"},
        {"01 00 00 00 00 00", "81 00 00 00 00 00", "01 00 00 00 00 00", "the smallest"},
        {"FF FF FF FF FF 7F", "82 00 00 00 00 00", "FF FF FF FF FF 7F", "overflow"},
        {"FF FF FF FF FF 7F", "82 00 00 00 00 80", "FF FF FF FF FF FF", "negative overflow"},
    };
    for (const OperationCase& c : multiplies)
        ExpectOperation(Multiply, c);

    // Zero divided by zero is zero, while another dividend over zero saturates with the dividend's
    // sign. The divisor 00 00 00 00 00 80 shows that the sign bit of a zero is ignored: were it
    // counted, -12.5 / 0 would come out positive.
    const OperationCase divides[] = {
        {"81 00 00 00 00 00", "84 00 00 00 00 20", "7D CD CC CC CC 4C", "1 / 10"},
        {"81 00 00 00 00 00", "82 00 00 00 00 40", "7F AB AA AA AA 2A", "1 / 3"},
        {"82 00 00 00 00 80", "82 00 00 00 00 40", "80 AB AA AA AA AA", "-2 / 3"},
        {"84 00 00 00 00 48", "84 00 00 00 00 48", "81 00 00 00 00 00", "x / x"},
        {"00 12 34 56 78 9A", "84 00 00 00 00 48", "00 00 00 00 00 00", "zero dividend"},
        {"00 00 00 00 00 00", "00 00 00 00 00 00", "00 00 00 00 00 00", "0 / 0"},
        {"84 00 00 00 00 48", "00 00 00 00 00 00", "FF FF FF FF FF 7F", "12.5 / 0"},
        {"84 00 00 00 00 C8", "00 00 00 00 00 80", "FF FF FF FF FF FF", "-12.5 / 0"},
        {"01 00 00 00 00 00", "82 00 00 00 00 00", "00 00 00 00 00 00", "underflow"},
        {"FF FF FF FF FF 7F", "80 00 00 00 00 00", "FF FF FF FF FF 7F", "overflow"},
    };
    for (const OperationCase& c : divides)
        ExpectOperation(Divide, c);
}

TEST(Real48Test, TryFormsReportOverflowAndKeepUnderflow) {
    EXPECT_FALSE(TryAdd(LargestPositive, Hex("F7 00 00 00 00 00")));
    EXPECT_FALSE(TrySubtract(LargestNegative, Hex("FF 00 00 00 00 00")));
    EXPECT_FALSE(TryMultiply(LargestPositive, Hex("82 00 00 00 00 80")));
    // Division by zero is reported in the same way as an overflow, although 0 / 0 further down is
    // an ordinary zero.
    EXPECT_FALSE(TryDivide(Hex("84 00 00 00 00 48"), Zero));
    EXPECT_FALSE(TryDivide(LargestPositive, Hex("80 00 00 00 00 00")));

    // D7 is 2^86, half the last unit of the largest value. Rounded exactly, the sum would go up
    // and overflow, but the operands are 40 exponents apart, so the smaller one is dropped. D8 is
    // 2^87, one whole unit, and it counts.
    EXPECT_EQ(TryAdd(LargestPositive, Hex("D7 00 00 00 00 00")), LargestPositive);
    EXPECT_EQ(TrySubtract(LargestPositive, Hex("D8 00 00 00 00 00")), Hex("FF FE FF FF FF 7F"));
    // Underflow gives a present zero, not an empty result. An empty optional equals no Real48, so
    // this comparison checks both at once.
    EXPECT_EQ(TryMultiply(SmallestPositive, Hex("80 00 00 00 00 00")), Zero);
    EXPECT_EQ(TryDivide(Zero, Zero), Zero);
    EXPECT_EQ(TryDivide(Hex("81 00 00 00 00 00"), Hex("84 00 00 00 00 20")),
              Hex("7D CD CC CC CC 4C"));
}

TEST(Real48Test, RunningTotalsComeBackToZeroAndDecimalSumsAreExact) {
    // 12.3 has no exact binary form. The total still returns to zero, because adding to zero keeps
    // the bytes and subtracting equal values leaves nothing.
    const Real48 fat = Read("12.3");
    const Real48 total = Add(Zero, fat);
    EXPECT_EQ(total, fat);
    EXPECT_EQ(Subtract(total, fat), Zero);

    EXPECT_EQ(Add(Read("0.1"), Read("0.2")), Read("0.3"));

    // These sums do not all cancel: 0.1 + 3.3 lands one unit below the stored 3.4, and between 2
    // and 4 that unit is 2^-38, about 3.64E-12.
    const Real48 drift = Subtract(Add(Read("0.1"), Read("3.3")), Read("3.4"));
    EXPECT_EQ(drift, Hex("5B 00 00 00 00 80")); // -2^-38
    EXPECT_NEAR(drift.ToDouble(), -3.6e-12, 0.05e-12);
    // The shown digits are all zero, but the sign of the tiny remainder stays visible.
    EXPECT_EQ(RealToText(drift, 5, 1, 8), " -0.0");
}

TEST(Real48Test, TheConstantsOfThePercentFatAreExact) {
    // 9 takes four significant bits and 100 takes seven, so neither conversion rounds.
    EXPECT_EQ(Real48::FromInt(9).ToDouble(), 9.0);
    EXPECT_EQ(Real48::FromInt(100).ToDouble(), 100.0);
    // 0.1 * 3 is 0.3 in Real48, as it is not in double.
    EXPECT_EQ(Multiply(Read("0.1"), Real48::FromInt(3)), Read("0.3"));
}

} // namespace
} // namespace nutrition
