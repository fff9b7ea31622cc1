#pragma once

// The amount a user types in Find Food, and the small exact decimal
// arithmetic that a serving's label needs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace findfood {

/// A decimal number without sign: Digits / 10^Scale. At most 18 significant
/// digits, so a product of two nine-digit texts stays exact.
struct Decimal {
    std::uint64_t Digits = 0;
    int Scale = 0;
};

/// Most digits an amount or a measure's text may have.
inline constexpr int MaxAmountDigits = 9;

/// Reads a decimal text as the reference tables and the amount field write
/// it: digits with at most one point ("2", "0.5", ".5", "1."), blanks around
/// it allowed, at most nine digits. Empty for anything else, a sign or an
/// exponent included.
std::optional<Decimal> ReadDecimal(std::string_view text);

/// Reads the amount field: a decimal as ReadDecimal takes it that is more
/// than zero. Gives it back in the plain form the serving code takes
/// ("0.5" for ".5", "2" for "2."), or empty.
std::optional<std::string> ReadAmount(std::string_view text);

/// The exact product a x b, or empty when it needs more than 18 digits.
std::optional<Decimal> Multiply(const Decimal& a, const Decimal& b);

/// The shortest plain text of value: no trailing zeros after the point, no
/// point without decimals, "0" before a point that starts it ("0.25", "3").
std::string DecimalText(const Decimal& value);

} // namespace findfood
