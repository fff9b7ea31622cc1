#include "mainwin/running_totals.h"

#include "nutrition/text_forms.h"

#include <algorithm>
#include <limits>

namespace mainwin {

using nutrition::Real48;

Real48 PercentFatOf(std::int16_t calories, Real48 fat) {
    if (calories <= 0) {
        return {};
    }
    return nutrition::Divide(nutrition::Multiply(fat, Real48::FromInt(9)),
                             Real48::FromInt(calories));
}

std::int16_t SumInt16(std::int16_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

void AddFood(NutritionTotals& totals, const nutrition::FoodItem& food) {
    totals.Calories = SumInt16(totals.Calories, food.Calories);
    totals.Fat = nutrition::Add(totals.Fat, food.Fat);
    totals.Cholesterol = SumInt16(totals.Cholesterol, food.Cholesterol);
    totals.PercentFat = PercentFatOf(totals.Calories, totals.Fat);
}

void SubtractFood(NutritionTotals& totals, const nutrition::FoodItem& food) {
    totals.Calories = SumInt16(totals.Calories, -std::int32_t{food.Calories});
    totals.Fat = nutrition::Subtract(totals.Fat, food.Fat);
    totals.Cholesterol = SumInt16(totals.Cholesterol, -std::int32_t{food.Cholesterol});
    totals.PercentFat = PercentFatOf(totals.Calories, totals.Fat);
}

ValueTexts FormatValues(std::int16_t calories, Real48 fat, std::int16_t cholesterol,
                        Real48 percentFat) {
    constexpr int Width = 5;
    constexpr int Capacity = 8;
    return {
        nutrition::IntToText(calories, Width, Capacity),
        nutrition::RealToText(fat, Width, 1, Capacity),
        nutrition::IntToText(cholesterol, Width, Capacity),
        nutrition::RealToText(nutrition::Multiply(percentFat, Real48::FromInt(100)), Width, 0,
                              Capacity),
    };
}

} // namespace mainwin
