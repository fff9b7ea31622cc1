// ExactMean checked against the exact model's mean (real48_reference.h):
// boundary values in pairs and weeks, the largest counts, then weighted
// random weeks with ties and near ties made on purpose.

#include "nutrition/real48_mean.h"
#include "real48_hex.h"
#include "real48_operands.h"
#include "real48_reference.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace nutrition {
namespace {

namespace ref = reference;
using ref::BoundaryValues;
using ref::Operands;

class MeanChecker {
public:
    void Check(const std::vector<Real48>& values) {
        std::vector<ref::Bytes> bytes;
        for (Real48 value : values)
            bytes.push_back(value.ToBytes());
        const ref::Result exact = ref::Mean(bytes);
        ties_ += exact.Tie ? 1 : 0;
        const Real48 got = ExactMean(values);
        if (got.ToBytes() != exact.Value && ++failures_ <= 10) {
            std::string shown;
            for (Real48 value : values)
                shown += " " + HexOf(value);
            ADD_FAILURE() << "ExactMean of" << shown << " gave " << HexOf(got) << ", exact model "
                          << HexOf(Real48::FromBytes(exact.Value));
        }
    }
    int Failures() const { return failures_; }
    int Ties() const { return ties_; }

private:
    int failures_ = 0;
    int ties_ = 0;
};

TEST(ExactMeanReference, BoundaryValuesInPairsAndWeeks) {
    const std::vector<Real48> values = BoundaryValues();
    MeanChecker checker;
    for (Real48 a : values) {
        for (Real48 b : values) {
            checker.Check({a, b});
            // A week of a, b and five zeros: a count that is no power of two.
            checker.Check({a, b, {}, {}, {}, {}, {}});
        }
        checker.Check({a});
        checker.Check(std::vector<Real48>(7, a));
    }
    EXPECT_EQ(checker.Failures(), 0);
    EXPECT_GT(checker.Ties(), 0) << "the boundary pairs met no tie";
}

TEST(ExactMeanReference, TheLargestCountsKeepEveryBit) {
    MeanChecker checker;
    constexpr std::size_t Most = std::size_t{1} << 16;
    for (Real48 a : {Real48::Largest(false), Real48::Largest(true), ref::Make(false, 1, 0),
                     ref::Make(true, 1, ref::FractionBits)}) {
        checker.Check(std::vector<Real48>(Most, a));
        // One value of another size among many: it moves the mean by less
        // than its last bit, but the exact sum still decides the rounding.
        std::vector<Real48> values(Most - 1, a);
        values.push_back(ref::Make(a.IsNegative(), 129, 0));
        checker.Check(values);
    }
    EXPECT_EQ(checker.Failures(), 0);
}

// Two Real48 values whose sum is exactly whole * 2^power, for a whole
// number of up to 80 bits: its high and low 40 bits.
std::vector<Real48> SplitInTwo(ref::Wide whole, int power) {
    std::vector<Real48> parts;
    for (int shift : {40, 0}) {
        const auto chunk =
            static_cast<std::uint64_t>((whole >> shift) & ((ref::Wide{1} << 40) - 1));
        if (chunk == 0)
            continue;
        const int length = 64 - std::countl_zero(chunk);
        // chunk * 2^(power + shift) with its leading bit implicit.
        const int exponent = power + shift + length - 1 + 129;
        parts.push_back(ref::Make(false, exponent, chunk << (40 - length)));
    }
    return parts;
}

TEST(ExactMeanReference, RandomWeeksWithTiesMadeOnPurpose) {
    Operands operands(20250105);
    MeanChecker checker;
    const int rounds = 20000 * ref::SweepFactor();
    for (int i = 0; i < rounds; ++i) {
        // Any values of a week, or of another count, near one another in
        // size or not.
        const int count = operands.Between(0, 9) < 7 ? 7 : operands.Between(1, 40);
        std::vector<Real48> values;
        const Real48 first = operands.Value();
        for (int k = 0; k < count; ++k)
            values.push_back(operands.Between(0, 3) == 0 ? Real48{} : operands.Near(first));
        checker.Check(values);

        // A mean exactly halfway between two Real48 values, or one unit of
        // the sum's last bit beside it: count * (2q + 1) * 2^(e - 1) with a
        // 40-bit q, laid out as two values and zeros.
        const int n = operands.Between(2, 8);
        const std::uint64_t q = (std::uint64_t{1} << 39) | (operands.Bits() & ref::FractionBits);
        // Both parts keep an exponent inside the range, however short the low one.
        const int e = operands.Between(-80, 80);
        const ref::Wide sum = ref::Wide{static_cast<std::uint64_t>(n)} * (2 * ref::Wide{q} + 1) +
                              static_cast<ref::Wide>(operands.Between(-1, 1));
        std::vector<Real48> tie = SplitInTwo(sum, e - 1 - 40);
        // A value and its negation cancel exactly, whatever their size.
        if (n >= 4) {
            const Real48 noise = operands.Value();
            tie.push_back(noise);
            tie.push_back(Real48::FromBytes(ref::Negated(noise.ToBytes())));
        }
        tie.resize(static_cast<std::size_t>(n));
        if (operands.Coin())
            for (Real48& value : tie)
                if (!value.IsZero())
                    value = Real48::FromBytes(ref::Negated(value.ToBytes()));
        checker.Check(tie);
    }
    EXPECT_EQ(checker.Failures(), 0);
    EXPECT_GT(checker.Ties(), rounds / 10) << "the sweep met too few ties";
}

} // namespace
} // namespace nutrition
