// The exact mean: the sum is not rounded between additions, so a tie or a
// small value is decided by the exact sum, which Real48 additions in a row
// would already have rounded away.
#include "real48_hex.h"

#include "nutrition/real48_mean.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using nutrition::ExactMean;
using nutrition::Hex;
using nutrition::HexOf;
using nutrition::Real48;

Real48 D(double value) {
    return Real48::FromDouble(value);
}

TEST(ExactMean, SumsExactlyThenRoundsOnceHalfAwayFromZero) {
    const double two39 = std::ldexp(1.0, 39);
    const Real48 largest = Real48::Largest(false);
    struct Case {
        const char* what;
        std::vector<Real48> values;
        Real48 mean;
    };
    const Case cases[] = {
        {"no values", {}, Real48()},
        {"seven zeros", std::vector<Real48>(7), Real48()},
        {"1 to 7", {D(1), D(2), D(3), D(4), D(5), D(6), D(7)}, D(4)},
        // 7 * 2^39 + 3.5 over 7 is 2^39 + 1/2: a tie, away from zero.
        {"a tie goes up", {D(7 * two39), D(3.5), {}, {}, {}, {}, {}}, Hex("a8 01 00 00 00 00")},
        {"a tie goes down when negative",
         {D(-7 * two39), D(-3.5), {}, {}, {}, {}, {}},
         Hex("a8 01 00 00 00 80")},
        // Added in a row, 7 * 2^39 + 3.5 rounds to 7 * 2^39 + 4 and the last
        // value is lost: the mean would round up instead of down.
        {"just under a tie",
         {D(7 * two39), D(3.5), D(-std::ldexp(1.0, -20)), {}, {}, {}, {}},
         Hex("a8 00 00 00 00 00")},
        {"a small value outlives a cancellation",
         {D(std::ldexp(1.0, 100)), D(1), D(-std::ldexp(1.0, 100))},
         D(1.0 / 3.0)},
        {"far-apart exponents",
         {largest, Real48::Largest(true), D(std::ldexp(1.0, -100))},
         D(std::ldexp(1.0 / 3.0, -100))},
        {"the largest magnitudes do not overflow", std::vector<Real48>(7, largest), largest},
        {"a mean below the range is zero", {Hex("01 00 00 00 00 00"), {}, {}}, Real48()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexOf(ExactMean(c.values).ToBytes()), HexOf(c.mean.ToBytes())) << c.what;
    }
}

} // namespace
