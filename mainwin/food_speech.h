#pragma once

#include "mainwin/running_totals.h"
#include "nutrition/food_item.h"

#include <string>

namespace mainwin {

/// A food as a screen reader says it: its name without the blanks that pad
/// it, then each nutrient of the table that is spoken, with its unit: as
/// the food list's column shows it, or, for one the list does not show, its
/// number in the list's form ("Apple, raw, 1 medium: 95 calories, 0.3 grams fat,
/// 0 milligrams cholesterol"). Characters are the food's single bytes.
std::string SpokenFood(const nutrition::FoodItem& food);

/// Totals as a screen reader says them: the texts shown of each spoken
/// nutrient, then the percent fat, without the blanks that line them up,
/// each with its unit ("Total 137 calories, 2.8
/// grams fat, 0 milligrams cholesterol, 18 percent fat").
std::string SpokenTotals(const ValueTexts& shown);

} // namespace mainwin
