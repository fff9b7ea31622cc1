#pragma once

// Exact amounts of the nutrients kept beside the data file: each value is a
// whole number of thousandths of its nutrient's unit, so sums and shares
// never drift the way binary fractions do, and a value not given is no
// number at all rather than 0.

#include "nutrition/real48.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nutrition {

/// A value in thousandths of its unit: 81.11 g is 81110.
using Thousandths = std::int64_t;

/// A value that may not be known: none means not known, which is not 0.
using NutrientAmount = std::optional<Thousandths>;

/// The largest magnitude a value or a sum holds: a thousand million units,
/// far beyond any food, small enough that a value times a weight in
/// thousandths of a gram stays in 64 bits.
inline constexpr Thousandths MaxThousandths = 1'000'000'000'000;

/// Reads a decimal number: an optional sign, digits with an optional point
/// (at least one digit), nothing else, no blanks. Digits past the third
/// after the point round the value once, half away from zero ("0.0005" is 1,
/// "-0.0005" is -1, "0.00049" is 0). Empty for any other text and for a
/// magnitude beyond MaxThousandths.
std::optional<Thousandths> ReadThousandths(std::string_view text);

/// The value as it is stored, the shortest decimal that reads back the same:
/// "81.11", "3", "-0.005", "0".
std::string ThousandthsText(Thousandths value);

/// The value rounded once, half away from zero, to decimals digits after the
/// point (0 to 3; more pad with zeros, fewer than 0 count as 0): 1235 with 2
/// is "1.24", -1235 is "-1.24". A value that rounds to zero shows no sign.
std::string ShownText(Thousandths value, int decimals);

/// value * numerator / denominator rounded once, half away from zero: the
/// value for an amount or a share of a recipe. Empty when denominator is not
/// above 0, value passes MaxThousandths, value * numerator passes 64 bits or
/// the result passes MaxThousandths, and for an unknown value.
NutrientAmount ScaledAmount(NutrientAmount value, std::int64_t numerator, std::int64_t denominator);

/// The value for grams (in thousandths of a gram) of a food whose value per
/// 100 g is per100g: per100g * grams / 100, rounded once.
NutrientAmount AmountForGrams(NutrientAmount per100g, Thousandths grams);

/// The exact value of fat rounded to a thousandth, half away from zero (a
/// Real48 is a binary fraction: 0.0625 is exactly 62.5 thousandths, 63).
/// Empty when the magnitude passes MaxThousandths.
std::optional<Thousandths> ThousandthsOfReal(Real48 fat);

/// A sum of values some of which may not be known: the known ones summed,
/// and how many were not known, so the sum shows as "at least" its known
/// part while that count is not 0. Sums stop at +-MaxThousandths.
struct NutrientSum {
    Thousandths Known = 0;
    int NotKnownCount = 0;

    /// Adds a value; one that is not known counts one more.
    void Add(NutrientAmount value);
    /// Takes a value away; one that is not known counts one less.
    void Subtract(NutrientAmount value);
    /// Whether the sum is only a lower bound: some part was not known.
    bool IsAtLeast() const { return NotKnownCount != 0; }

    friend bool operator==(const NutrientSum&, const NutrientSum&) = default;
};

/// The sum of values.
NutrientSum SumOf(std::span<const NutrientAmount> values);

/// The sum as shown: ShownText of its known part, after "at least " while a
/// part is not known.
std::string SumText(const NutrientSum& sum, int decimals);

} // namespace nutrition
