/*
 * Formats nutrient values as the four texts of a totals display.
 */
#include "mainwin/running_totals.h"

#include "nutrition/text_forms.h"

namespace mainwin {

using nutrition::Real48;

ValueTexts FormatValues(const nutrition::NutrientValues& values, Real48 percentFat) {
    constexpr int Width = 5;
    constexpr int Capacity = 8;
    // The order must match the fields of ValueTexts. A percentFat of 0.25 is multiplied to 25 and
    // shown without decimals.
    return {
        nutrition::IntToText(values.Calories, Width, Capacity),
        nutrition::RealToText(values.Fat, Width, 1, Capacity),
        nutrition::IntToText(values.Cholesterol, Width, Capacity),
        nutrition::RealToText(nutrition::Multiply(percentFat, Real48::FromInt(100)), Width, 0,
                              Capacity),
    };
}

} // namespace mainwin
