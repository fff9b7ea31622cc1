#pragma once

// What an entry of the diary holds of each nutrient: its food's value per
// serving as logged, times the amount eaten, rounded once.

#include "diary/diary_entry.h"

#include "nutrition/thousandths.h"

namespace diary {

/// The food's value of nutrient per serving; not known when the snapshot
/// has none.
nutrition::NutrientAmount PerServingOf(const FoodSnapshot& food, int nutrient);

/// The entry's value of nutrient: the value per serving times the servings
/// eaten, or times grams eaten over the serving's grams, rounded once half
/// away from zero to a thousandth of the unit. Not known when the value per
/// serving is not, and for grams of a food whose serving weight is not
/// known (or 0).
nutrition::NutrientAmount ValueOf(const Entry& entry, int nutrient);

} // namespace diary
