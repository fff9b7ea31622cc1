#pragma once

// What an entry of the diary keeps of a food list food: its values per
// serving as they are now, and its name.

#include "userdb/food_extras.h"

#include "diary/diary_entry.h"

#include "nutrition/food_item.h"

#include <string>

namespace userdb {

/// The nutrient numbers of the food list's three values.
inline constexpr int CaloriesNutrient = 208;
inline constexpr int FatNutrient = 204;
inline constexpr int CholesterolNutrient = 601;

/// A food list food's values per serving, as an entry keeps them: its
/// calories (208), fat (204, exact to a thousandth) and cholesterol (601)
/// beside its extras' other values, serving weight and number. The three
/// values are the food's own even where the extras name them too; a fat too
/// large to count in thousandths is not known.
diary::FoodSnapshot SnapshotOf(const nutrition::FoodItem& food, const FoodExtras& extras);

/// The name an entry of a food list food keeps: its bytes without the blanks
/// and zeros that pad them.
std::string EntryNameOf(const nutrition::FoodItem& food);

} // namespace userdb
