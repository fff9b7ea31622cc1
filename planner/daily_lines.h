#pragma once

// What the printed week's daily lines add up, without Qt and without
// changing the week: the printed page and the week summary both take a
// day's sums from here, so the two never disagree.

#include "nutrition/meal_record.h"
#include "nutrition/nutrient_values.h"
#include "nutrition/nutrients.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace planner {

/// A day's sums of its printed meals. Calories and cholesterol are 16-bit
/// sums that stop at the ends of the range rather than wrap.
using DaySums = nutrition::NutrientValues;

/// Days in the week, Sunday (0) first, and meals in a day.
inline constexpr int DaysInWeekCount = 7;
inline constexpr int MealsInDay = 4;

/// Whether a meal is printed with its totals line: it has a name in use. A
/// meal without names adds nothing to its day, whatever sums it holds.
bool IsPrintedMeal(const nutrition::MealRecord& meal);

/// The meal's values as its day adds them: a meal of 0 calories or fewer
/// adds no fat (printing sets its fat to 0).
nutrition::NutrientValues PrintedMealValues(const nutrition::MealRecord& meal);

/// The sums of day (0 = Sunday .. 6) as its printed daily line shows them:
/// the printed meals' values, Breakfast to Snacks.
DaySums PrintedDaySums(const nutrition::WeeklyMenu& week, int day);

/// The numbers of a totals or daily line as the printed page and the Week
/// Summary set them: each nutrient of the table in its line form (calories
/// in a field of 5, fat of 6 with one decimal, cholesterol of 6), and percent
/// fat times 100 in a field of 6 without decimals; a number too wide for its
/// field takes up to 8 places.
struct LineFields {
    /// Each nutrient's number, in the order of nutrition::Nutrients.
    std::array<std::string, nutrition::NutrientCount> Amounts;
    std::string PercentFat;

    const std::string& Of(nutrition::NutrientId id) const {
        return Amounts[static_cast<std::size_t>(id)];
    }
};

/// The fields of values; percentFat is a fraction (0.25 is 25).
LineFields FieldsOf(const nutrition::NutrientValues& values, nutrition::Real48 percentFat);

/// The fields of a daily line: the day's sums and the percent fat computed
/// from them (0 at 0 calories or below).
LineFields DailyFields(const DaySums& day);

} // namespace planner
