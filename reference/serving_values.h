#pragma once

// A serving's calories, fat and cholesterol from the reference tables, worked
// out the one way both the shipped food table and Find Food use.

#include "nutrition/real48.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

/// How much of a food a serving is: Count times a household measure of the
/// food's tables, where Amount of that measure weighs Grams. All three are
/// plain decimal texts as the tables write them ("1", "0.5", ".67", "14.2"):
/// digits with at most one point, no sign, no exponent, at most 9 digits.
/// 100 g is {Count, "100", "1"}; a weight typed in grams is {G, "1", "1"}.
struct ServingWeight {
    std::string_view Count;
    std::string_view Grams;
    std::string_view Amount;
};

/// A food's per-100 g values of energy (kcal), fat (g) and cholesterol (mg),
/// as the tables' decimal texts (same form as ServingWeight's texts).
struct Per100Grams {
    std::string_view Calories;
    std::string_view Fat;
    std::string_view Cholesterol;
};

/// A serving's values as the Add Item dialog takes and stores them.
struct ServingValues {
    std::int16_t Calories = 0;
    /// Fat rounded to one decimal, as typed into the dialog ("11.5", "0.0").
    std::string FatText;
    /// What TextToReal gives for FatText.
    nutrition::Real48 Fat;
    std::int16_t Cholesterol = 0;
};

/// The values of a serving, or why there are none.
struct ServingResult {
    std::optional<ServingValues> Values;
    /// Empty when Values is set; otherwise a short reason naming the field
    /// ("fat \"1x\" is not a decimal number", "calories 40000 exceed 32767").
    std::string Error;
};

/// Each value is per_100g x weight / 100 with weight = Count x Grams / Amount,
/// worked out exactly in decimal (no binary floating point) and rounded once,
/// half away from zero: calories and cholesterol to a whole number, fat to
/// 0.1 g. Fails for a text that is not such a decimal, an Amount of zero,
/// calories or cholesterol above 32767, or fat needing more than the 5
/// characters the dialog's field takes.
ServingResult ServingValuesFor(const Per100Grams& per100g, const ServingWeight& weight);

/// The serving's weight in grams rounded half away from zero to decimals
/// places (0..6), as text without blanks ("24", "14.2", "0.333"); empty when
/// a text of weight is not a decimal or Amount is zero.
std::string ServingGramsText(const ServingWeight& weight, int decimals);

} // namespace reference
