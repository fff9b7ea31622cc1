#pragma once

// Running totals as the data file holds them, for the tests of their marks.

#include "nutrition/nutrient_values.h"

#include <cstdint>

namespace nutrientswin {

/// The data file's three totals: calories, fat in grams, cholesterol in mg.
inline nutrition::NutrientValues DataFile(int calories, double fat, int cholesterol) {
    nutrition::NutrientValues totals;
    totals.Calories = static_cast<std::int16_t>(calories);
    totals.Fat = nutrition::Real48::FromDouble(fat);
    totals.Cholesterol = static_cast<std::int16_t>(cholesterol);
    return totals;
}

} // namespace nutrientswin
