/*
 * Adds up a day's meals from the weekly menu and sets the sums as text fields. PrintedDaySums
 * skips meals without names and takes the others through PrintedMealValues; DailyFields then hands
 * the sums to FieldsOf. A day's percent fat is worked out from its sums and is not an average of
 * its meals' percentages.
 */
#include "planner/daily_lines.h"

#include "nutrition/text_forms.h"

#include <cstddef>

namespace planner {
namespace {

// The printed fields are joined without separators; all but calories are a
// place wider than on screen, so that neighbouring numbers stay apart.
constexpr int Capacity = 8;
constexpr int PercentWidth = 6;

} // namespace

bool IsPrintedMeal(const nutrition::MealRecord& meal) {
    return !meal.NamesInUse().empty();
}

nutrition::NutrientValues PrintedMealValues(const nutrition::MealRecord& meal) {
    nutrition::NutrientValues values = meal.Values;
    if (values.Calories <= 0) {
        values.Fat = nutrition::Real48();
    }
    return values;
}

DaySums PrintedDaySums(const nutrition::WeeklyMenu& week, int day) {
    DaySums sums;
    for (int k = 0; k < MealsInDay; ++k) {
        // The week is one run of meals, four to a day: Tuesday, day 2, takes entries 8 to 11.
        const nutrition::MealRecord& meal = week[static_cast<std::size_t>(day * MealsInDay + k)];
        if (IsPrintedMeal(meal)) {
            sums = nutrition::Add(sums, PrintedMealValues(meal));
        }
    }
    return sums;
}

LineFields FieldsOf(const nutrition::NutrientValues& values, nutrition::Real48 percentFat) {
    LineFields fields;
    for (const nutrition::Nutrient& nutrient : nutrition::Nutrients) {
        // Id is the index into Amounts, so the ids must run from 0 and stay below NutrientCount.
        fields.Amounts[static_cast<std::size_t>(nutrient.Id)] =
            nutrition::AmountText(values, nutrient, nutrient.InLine, Capacity);
    }
    fields.PercentFat =
        nutrition::RealToText(nutrition::Multiply(percentFat, nutrition::Real48::FromInt(100)),
                              PercentWidth, 0, Capacity);
    return fields;
}

LineFields DailyFields(const DaySums& day) {
    return FieldsOf(day, nutrition::PercentFatOf(day));
}

} // namespace planner
