#pragma once

#include <cstdint>
#include <type_traits>

namespace nutrition {

/// numerator / divisor to the nearest whole number, an exact half away from
/// zero (7 / 2 is 4, -7 / 2 is -4), in any signed whole type, 128 bits
/// included. divisor > 0. Nothing is doubled on the way, so any numerator
/// and divisor of the type give their quotient without overflow.
template <typename Whole>
constexpr Whole DivideHalfAway(Whole numerator, std::type_identity_t<Whole> divisor) {
    const Whole quotient = numerator / divisor;
    // The remainder takes the numerator's sign; its size is below divisor.
    const Whole remainder = numerator % divisor;
    const Whole size = remainder < 0 ? -remainder : remainder;
    if (size < divisor - size) {
        return quotient;
    }
    return numerator < 0 ? quotient - 1 : quotient + 1;
}

} // namespace nutrition
