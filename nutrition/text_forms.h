#pragma once

#include "nutrition/real48.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nutrition {

/// The decimal form of value, right-aligned in a field of width blanks and
/// never cut to the width; the whole text is cut to capacity characters,
/// keeping its leftmost ones. The result never exceeds capacity. Widths and
/// capacities are 16-bit counts: below 0 counts as 0, above 32767 as 32767.
std::string IntToText(std::int32_t value, int width, int capacity);

/// The fixed-point form of value with exactly decimals digits after the point
/// (no point for 0 decimals; above 11 counts as 11, below 0 as 0), twelve
/// truncated digits rounded half up, placed like IntToText. A negative value
/// keeps its minus sign even when every digit shown is 0.
std::string RealToText(Real48 value, int width, int decimals, int capacity);

/// The result of reading a number from text: Position is 0 on success, else
/// the 1-based place where reading stopped, and the value is then zero.
template <typename T> struct Reading {
    T Value{};
    int Position = 0;
};

/// Reads a 32-bit integer: leading blanks, an optional sign, then decimal
/// digits or a dollar sign with hexadecimal digits. The text ends at its end
/// or at the first zero byte.
Reading<std::int32_t> TextToInt(std::string_view text);

/// Reads a whole number as TextToInt does and keeps it when a 16-bit food
/// value holds it (-32768..32767); empty for anything else.
std::optional<std::int16_t> TextToInt16(std::string_view text);

/// Reads a Real48: leading blanks, an optional sign, digits with an optional
/// point, an optional exponent E or e. Overflow and scales beyond the range
/// fail; values below the range read as zero. A digit that overflows fails at
/// its place; an exponent beyond +-63, a scale beyond the powers or an
/// overflowing result, found once the number is read, fail just after it.
/// A zero never carries the sign.
Reading<Real48> TextToReal(std::string_view text);

} // namespace nutrition
