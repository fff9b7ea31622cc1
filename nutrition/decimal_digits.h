#pragma once

// The first step of writing a Real48 in decimal, kept apart so that the
// formatter's digit table can be checked on its own.

#include "nutrition/real48.h"

#include <array>
#include <cstdint>

namespace nutrition::detail {

/// Twelve decimal digits d1..d12 (each 0..9) and the decimal exponent k of a
/// magnitude d1.d2d3...d12 * 10^k, digits truncated.
struct DecimalDigits {
    std::array<std::uint8_t, 12> Digits{};
    int Exponent = 0;
};

/// The digits of |value|: it is scaled into 1..10 by the Real48 powers of
/// ten (rounded as the arithmetic rounds), then its digits are read off
/// exactly. Zero gives twelve zeros and exponent 0.
DecimalDigits TwelveDigits(Real48 value);

} // namespace nutrition::detail
