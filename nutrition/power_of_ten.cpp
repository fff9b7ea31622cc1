#include "nutrition/power_of_ten.h"

#include "nutrition/real48_parts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace nutrition {

namespace {

// The Real48 nearest to 10^exponent = 5^exponent * 2^exponent. 5^36 needs 84
// bits, so the power of five is formed exactly in 32-bit limbs and its top 64
// bits go to the rounding (the bits cut off lie below the deciding bit).
Real48 NearestPowerOfTen(int exponent) {
    std::array<std::uint32_t, 3> limbs{1, 0, 0}; // least significant first
    for (int i = 0; i < exponent; ++i) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t product = std::uint64_t{limb} * 5 + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
    }
    const std::uint64_t low = (std::uint64_t{limbs[1]} << 32) | limbs[0];
    const int excess = 32 - std::countl_zero(limbs[2]); // bits above the low 64
    std::uint64_t top = low;
    if (excess > 0)
        top = (std::uint64_t{limbs[2]} << (64 - excess)) | (low >> excess);
    return detail::FromImage(detail::RoundPack(false, exponent + excess, top).Bits);
}

std::array<Real48, 39> MakePowers() {
    std::array<Real48, 39> powers{};
    const Real48 ten = Real48::FromInt(10);
    for (int n = 0; n <= 38; ++n) {
        const auto index = static_cast<std::size_t>(n);
        powers[index] = n % 4 == 0 ? NearestPowerOfTen(n) : Multiply(powers[index - 1], ten);
    }
    return powers;
}

} // namespace

Real48 PowerOfTen(int n) {
    static const std::array<Real48, 39> powers = MakePowers();
    return powers[static_cast<std::size_t>(std::clamp(n, 0, 38))];
}

} // namespace nutrition
