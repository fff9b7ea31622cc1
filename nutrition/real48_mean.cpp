#include "nutrition/real48_mean.h"

#include "nutrition/real48_parts.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace nutrition {
namespace {

// A fixed-point number wide enough to hold the exact sum of up to 2^16
// Real48 values of any exponent: six 64-bit words, least significant first,
// in two's complement. Word 0 is all fraction bits below the smallest
// Real48, so that a division by a small count keeps more than 40
// significant bits even for the smallest sums.
constexpr std::size_t Words = 6;
using Wide = std::array<std::uint64_t, Words>;
// Two words, for the carries and the division.
__extension__ typedef unsigned __int128 DoubleWord;

// The value of bit 0 is 2^LowestPower: a Real48 of biased exponent 1 has its
// significand shifted by 64, whatever its size.
constexpr int ExtraBits = 64;
constexpr int LowestPower = 1 - 168 - ExtraBits;

Wide Negated(Wide value) {
    std::uint64_t carry = 1;
    for (std::uint64_t& w : value) {
        w = ~w;
        const std::uint64_t before = w;
        w += carry;
        carry = (carry != 0 && w < before) ? 1 : 0;
    }
    return value;
}

void AddShifted(Wide& sum, std::uint64_t significand, int shift, bool negative) {
    Wide term{};
    const std::size_t word = static_cast<std::size_t>(shift / 64);
    const int bit = shift % 64;
    term[word] = significand << bit;
    if (bit != 0 && word + 1 < Words) {
        term[word + 1] = significand >> (64 - bit);
    }
    if (negative) {
        term = Negated(term);
    }
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < Words; ++i) {
        const DoubleWord total = static_cast<DoubleWord>(sum[i]) + term[i] + carry;
        sum[i] = static_cast<std::uint64_t>(total);
        carry = static_cast<std::uint64_t>(total >> 64);
    }
}

bool IsNegative(const Wide& value) {
    return (value[Words - 1] >> 63) != 0;
}

// magnitude / divisor, truncated: only the half bit matters when rounding a
// half away from zero, so the remainder is not needed.
Wide DividedBy(const Wide& magnitude, std::uint32_t divisor) {
    Wide quotient{};
    DoubleWord remainder = 0;
    for (std::size_t i = Words; i-- > 0;) {
        const DoubleWord part = (remainder << 64) | magnitude[i];
        quotient[i] = static_cast<std::uint64_t>(part / divisor);
        remainder = part % divisor;
    }
    return quotient;
}

} // namespace

Real48 ExactMean(std::span<const Real48> values) {
    Wide sum{};
    for (const Real48 value : values) {
        if (value.IsZero()) {
            continue;
        }
        const detail::Unpacked parts = detail::Unpack(detail::Image(value));
        AddShifted(sum, parts.Significand, parts.Exponent - 1 + ExtraBits, parts.Negative);
    }
    if (values.empty()) {
        return Real48();
    }
    const bool negative = IsNegative(sum);
    const Wide quotient =
        DividedBy(negative ? Negated(sum) : sum, static_cast<std::uint32_t>(values.size()));
    for (std::size_t i = Words; i-- > 0;) {
        if (quotient[i] == 0) {
            continue;
        }
        // The top 64 bits of the quotient, truncated, hold the half bit.
        const int lead = std::countl_zero(quotient[i]);
        std::uint64_t top = quotient[i] << lead;
        if (lead != 0 && i > 0) {
            top |= quotient[i - 1] >> (64 - lead);
        }
        const int exponent = static_cast<int>(i) * 64 - lead + LowestPower;
        return detail::FromImage(detail::RoundPack(negative, exponent, top).Bits);
    }
    return Real48();
}

} // namespace nutrition
