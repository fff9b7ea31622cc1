#pragma once

// Plain decimal texts read and written exactly: numbers held as fractions
// of wide whole numbers, so the texts of the reference tables, the nutrient
// columns and typed amounts are multiplied and divided without binary
// rounding, then rounded once, half away from zero.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nutrition {

/// Wide enough for a product of a few source numbers (each at most 15
/// digits) without rounding.
__extension__ typedef __int128 WideInt;

/// A non-negative rational number held exactly: Numerator / Denominator,
/// Denominator > 0.
struct Fraction {
    WideInt Numerator = 0;
    WideInt Denominator = 1;
};

/// A plain decimal text cut at its point: "12.50" is {"12", "50"}, ".5" is
/// {"", "5"}, "3." is {"3", ""}.
struct DecimalParts {
    std::string_view Whole;
    std::string_view Decimals;
};

/// The parts of a plain decimal text: digits with at most one point, at
/// least one digit, nothing else (no sign, no blank, no exponent).
std::optional<DecimalParts> SplitDecimal(std::string_view text);

/// The value of parts times 10^places (0 or more) rounded once half away
/// from zero, read off the digits themselves: past the first decimal after
/// places, no digit can change it, however many there are ("0.00049999"
/// with 3 is 0, "0.0005" is 1). Leading zeros count for nothing. Nothing
/// when the rest of the whole part and places hold more than 37 digits.
std::optional<WideInt> RoundedDecimal(const DecimalParts& parts, int places);

/// The value of a plain decimal text (SplitDecimal) of at most maxDigits
/// digits, reduced; nothing for any other text.
std::optional<Fraction> ReadDecimal(std::string_view text, int maxDigits);

/// ReadDecimal with blanks (spaces, tabs) around the text allowed: "14.2",
/// "0.5", ".5", "3.", " 2 ". Nothing for any other text, a sign included.
std::optional<Fraction> ParseDecimal(std::string_view text, int maxDigits = 15);

/// A whole number written plainly: digits after an optional minus sign,
/// nothing else (no blank, no plus sign, no point); nothing for any other
/// text or one beyond 64 bits.
std::optional<std::int64_t> ReadWholeNumber(std::string_view text);

/// a x b, exactly. Both factors' parts must be small enough for the product
/// to fit (the callers multiply at most four parsed numbers).
Fraction Multiply(const Fraction& a, const Fraction& b);
/// a / b, exactly; b must not be 0.
Fraction Divide(const Fraction& a, const Fraction& b);

/// value x 10^places (places below 0 count as 0) rounded once half away from
/// zero to a whole number. value's numerator x 10^places must fit WideInt.
WideInt RoundedScaled(const Fraction& value, int places);

/// units / 10^places as text with exactly places decimals: 1235 with 2 is
/// "12.35", -5 with 3 is "-0.005", 7 with 0 (or fewer) is "7".
std::string FixedPointText(WideInt units, int places);

/// FixedPointText without the zeros that end its decimals, and without the
/// point when none are left: 1250 with 3 is "1.25", 3000 with 3 is "3".
std::string PlainDecimalText(WideInt units, int places);

/// value rounded once half away from zero to places decimals, as text with
/// exactly that many decimals ("11.5", "102", "0.085").
std::string RoundedText(const Fraction& value, int places);

} // namespace nutrition
