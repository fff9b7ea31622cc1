#pragma once

// What the diary logs of a reference food chosen in Find Food: the food's
// full name and number, and its values for one of the chosen measure.

#include "diary/diary_entry.h"
#include "reference/portion_amounts.h"
#include "reference/reference_file.h"

#include <optional>
#include <vector>

namespace findfood {

/// The entry the diary would log of portion of food, its date left to the
/// logger: named by the food's full name (as single bytes, as the food
/// list's names are), one serving being one of the portion's measure (100 g
/// for a portion in grams), with every value the source gives (nutrients,
/// the reference's) for that serving, its weight and the food's number. The
/// amount is the portion's count of servings (of grams for grams) where the
/// diary takes it, else one serving. Nothing when the portion is not valid.
std::optional<diary::Entry> DiaryEntryOf(const reference::ReferenceFood& food,
                                         const std::vector<reference::Nutrient>& nutrients,
                                         const reference::Portion& portion);

} // namespace findfood
