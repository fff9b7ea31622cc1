/*
 * Sums the printed meals of a day and formats the sums as fixed-width text. A meal passes the name
 * check, has its fat adjusted on a copy, and is then added; the percent fat is worked out from the
 * finished sums, not from the meals' own percentages.
 */
#include "planner/daily_lines.h"

#include "nutrition/text_forms.h"

#include <cstddef>

namespace planner {
namespace {

// The printed fields are joined without separators; all but calories are a
// place wider than on screen, so that neighbouring numbers stay apart.
constexpr int Capacity = 8;
constexpr int CaloriesWidth = 5;
constexpr int OtherWidth = 6;

} // namespace

bool IsPrintedMeal(const nutrition::MealRecord& meal) {
    return !meal.NamesInUse().empty();
}

// Works on a copy, so the meal in the week keeps its fat.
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
        // The week is one flat run of meals: day 2 takes indexes 8 to 11.
        const nutrition::MealRecord& meal = week[static_cast<std::size_t>(day * MealsInDay + k)];
        if (IsPrintedMeal(meal)) {
            sums = nutrition::Add(sums, PrintedMealValues(meal));
        }
    }
    return sums;
}

// Percent fat comes in as a fraction and is scaled only here, so 0.25 prints as 25.
LineFields FieldsOf(std::int16_t calories, nutrition::Real48 fat, std::int16_t cholesterol,
                    nutrition::Real48 percentFat) {
    return {
        nutrition::IntToText(calories, CaloriesWidth, Capacity),
        nutrition::RealToText(fat, OtherWidth, 1, Capacity),
        nutrition::IntToText(cholesterol, OtherWidth, Capacity),
        nutrition::RealToText(nutrition::Multiply(percentFat, nutrition::Real48::FromInt(100)),
                              OtherWidth, 0, Capacity),
    };
}

LineFields DailyFields(const DaySums& day) {
    return FieldsOf(day.Calories, day.Fat, day.Cholesterol, nutrition::PercentFatOf(day));
}

} // namespace planner
