#pragma once

// The amount a user types for an entry of the diary, read with a point
// whatever the locale: servings, or grams of a food whose serving weight is
// known. Every refusal has its own reason, which the window turns into its
// message (resources/diary_strings.h) and gives the field back its focus.

#include "diary/diary_entry.h"

#include "nutrition/thousandths.h"

#include <optional>
#include <string_view>

namespace diary {

/// The smallest and largest amounts taken, in thousandths of their unit.
inline constexpr nutrition::Thousandths LeastServings = 1;        // 0.001
inline constexpr nutrition::Thousandths MostServings = 1'000'000; // 1000
inline constexpr nutrition::Thousandths LeastGrams = 100;         // 0.1 g
inline constexpr nutrition::Thousandths MostGrams = 100'000'000;  // 100,000 g

/// Why a typed amount was refused.
enum class AmountRefusal {
    /// Empty, or anything but digits with at most one point (a comma, an
    /// exponent, a plus sign, a word).
    NotANumber,
    /// It is 0.
    Zero,
    /// It has a minus sign and is not 0.
    Negative,
    /// More than three digits after the point, once trailing zeros are
    /// dropped ("1.2500" is 1.25; "0.0005" is refused).
    TooManyDecimals,
    /// More than MostServings.
    TooManyServings,
    /// More than MostGrams.
    TooManyGrams,
    /// Less than LeastGrams.
    TooFewGrams,
    /// Grams of a food whose serving weight is not known (or 0): no amount
    /// in grams can be turned into its values.
    GramsWeightNotKnown,
};

/// What reading a typed amount gave: the amount, or why there is none.
struct AmountReading {
    std::optional<Amount> Eaten;
    AmountRefusal Refusal = AmountRefusal::NotANumber;

    bool IsRead() const { return Eaten.has_value(); }
};

/// Reads text (blanks and tabs around it allowed) as an amount in unit of
/// a food whose serving weighs servingGrams thousandths of a gram (none
/// when not known). Grams for a food of unknown weight are refused before
/// the text is looked at, since no number would do.
AmountReading ReadAmount(std::string_view text, AmountUnit unit,
                         std::optional<nutrition::Thousandths> servingGrams);

} // namespace diary
