#pragma once

// The values per serving behind an entry's values, for entries read from a
// file, which holds what was eaten rather than what a serving holds.

#include "diary/diary_entry.h"

#include "nutrition/thousandths.h"

#include <optional>

namespace diary {

/// The value per serving whose ValueOf for amount, with a serving of
/// servingGrams (thousandths of a gram; used for grams only), is value:
/// value times the serving over the amount, rounded once half away from
/// zero. None when no value per serving gives value for that amount (more
/// than a serving can only reach every so many thousandths: 3 servings
/// give 99.999 or 100.002, never 100), and when the amount or the serving
/// is not above 0 or the figures pass 64 bits.
std::optional<nutrition::Thousandths>
PerServingFor(nutrition::Thousandths value, const Amount& amount,
              std::optional<nutrition::Thousandths> servingGrams);

} // namespace diary
