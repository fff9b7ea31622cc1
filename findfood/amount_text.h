#pragma once

// The amount a user types in Find Food, and decimals as a name shows them.

#include "nutrition/exact_decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace findfood {

/// Most digits the amount field's number may have.
inline constexpr int MaxAmountDigits = 9;

/// Reads the amount field: a plain decimal ("2", "0.5", ".5", "2.", blanks
/// around it allowed) of at most nine digits that is more than zero. Gives it
/// back in its plain form (PlainDecimal), or empty for anything else, a sign
/// or an exponent included.
std::optional<std::string> ReadAmount(std::string_view text);

/// value rounded half away from zero to at most places decimals, without
/// trailing zeros or a point without decimals: "0.25", "3".
std::string PlainDecimal(const nutrition::Fraction& value, int places);

} // namespace findfood
