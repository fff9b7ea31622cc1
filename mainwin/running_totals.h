#pragma once

#include "nutrition/food_item.h"
#include "nutrition/real48.h"

#include <cstdint>
#include <string>

namespace mainwin {

/// The running totals of the foods the user has added, with the share of
/// calories from fat. Calories, Fat and Cholesterol live in the data file;
/// PercentFat is derived (a fraction: 0.25 shows as 25).
struct NutritionTotals {
    std::int16_t Calories = 0;
    nutrition::Real48 Fat;
    std::int16_t Cholesterol = 0;
    nutrition::Real48 PercentFat;
};

/// fat * 9 / calories (multiplied first, each step rounded) when calories > 0,
/// else zero.
nutrition::Real48 PercentFatOf(std::int16_t calories, nutrition::Real48 fat);

/// a + b held in 16 bits. A sum beyond the range stops at -32768 or 32767
/// rather than wrapping to the other sign, so a total never turns negative
/// from adding, and the shown text and the stored value stay the same number.
std::int16_t SumInt16(std::int16_t a, std::int32_t b);

/// Adds a food's values and recomputes PercentFat.
void AddFood(NutritionTotals& totals, const nutrition::FoodItem& food);
/// Takes a food's values away and recomputes PercentFat.
void SubtractFood(NutritionTotals& totals, const nutrition::FoodItem& food);

/// The four value texts of a totals display (main window and meal window),
/// each right-aligned in width 5, capacity 8.
struct ValueTexts {
    std::string Calories;
    std::string Fat;
    std::string Cholesterol;
    std::string PercentFat;
};

/// Calories and cholesterol as integers, fat with one decimal, percent fat
/// times 100 with none.
ValueTexts FormatValues(std::int16_t calories, nutrition::Real48 fat, std::int16_t cholesterol,
                        nutrition::Real48 percentFat);

inline ValueTexts FormatValues(const NutritionTotals& totals) {
    return FormatValues(totals.Calories, totals.Fat, totals.Cholesterol, totals.PercentFat);
}

} // namespace mainwin
