#pragma once

#include "nutrition/nutrient_values.h"
#include "nutrition/real48.h"

#include <string>

namespace mainwin {

/// The four value texts of a totals display (main window and meal window),
/// each right-aligned in width 5, capacity 8.
struct ValueTexts {
    std::string Calories;
    std::string Fat;
    std::string Cholesterol;
    std::string PercentFat;
};

/// Calories and cholesterol as integers, fat with one decimal, percent fat
/// (a fraction) times 100 with none.
ValueTexts FormatValues(const nutrition::NutrientValues& values, nutrition::Real48 percentFat);

/// The running totals as the main window shows them: their percent fat is
/// always the one their calories and fat give.
inline ValueTexts FormatTotals(const nutrition::NutrientValues& totals) {
    return FormatValues(totals, nutrition::PercentFatOf(totals));
}

} // namespace mainwin
