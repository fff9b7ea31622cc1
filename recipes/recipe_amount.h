#pragma once

#include "nutrition/real48.h"

#include <optional>
#include <string>
#include <string_view>

namespace recipes {

/// The largest amount of one ingredient, in hundredths of a serving (99).
inline constexpr int MaxAmountHundredths = 9900;

/// Reads an amount typed as servings: digits with at most two after an
/// optional point ("0.5", "1", "2.25", ".75"), surrounding blanks allowed,
/// more than 0 and at most 99. Gives hundredths, or nothing for any other
/// text.
std::optional<int> ReadAmount(std::string_view text);

/// The shortest text of an amount in hundredths: "0.5", "1", "2.25".
std::string AmountText(int hundredths);

/// The amount as the food dialog's Fat field reads a number: its text read
/// into a Real48.
nutrition::Real48 AmountAsReal(int hundredths);

} // namespace recipes
