#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

/// Wide enough for a product of a few source numbers (each at most 15
/// digits) without rounding.
__extension__ typedef __int128 WideInt;

/// A non-negative rational number held exactly: Numerator / Denominator,
/// Denominator > 0.
struct Fraction {
    WideInt Numerator = 0;
    WideInt Denominator = 1;
};

/// The value of a plain decimal text ("14.2", "0.5", ".5", "3."): digits with
/// at most one point, nothing else, at most maxDigits digits in all; blanks
/// around it are allowed. Nothing for any other text, a sign included.
std::optional<Fraction> ParseDecimal(std::string_view text, int maxDigits = 15);

/// a x b, exactly. Both factors' parts must be small enough for the product
/// to fit (the callers multiply at most four parsed numbers).
Fraction Multiply(const Fraction& a, const Fraction& b);
/// a / b, exactly; b must not be 0.
Fraction Divide(const Fraction& a, const Fraction& b);

/// value x 10^places rounded once half away from zero to a whole number.
std::int64_t RoundedScaled(const Fraction& value, int places);

/// value rounded once half away from zero to places decimals, as text with
/// exactly that many decimals ("11.5", "102", "0.085").
std::string RoundedText(const Fraction& value, int places);

} // namespace reference
