#include "full_week.h"

#include "nutrition/real48.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace benchsupport {

nutrition::WeeklyMenu FullWeek() {
    nutrition::WeeklyMenu week{};
    for (int s = 0; s < nutrition::MealSlots; ++s) {
        nutrition::MealRecord& meal = week[static_cast<std::size_t>(s)];
        for (int i = 0; i < nutrition::MealRecord::MaxCount; ++i) {
            char name[40];
            std::snprintf(name, sizeof name, "%-33.33s",
                          ("Dish of the day number " + std::to_string(s * 10 + i)).c_str());
            meal.SetName(i, name);
        }
        meal.Count = nutrition::MealRecord::MaxCount;
        meal.Values.Calories = static_cast<std::int16_t>(300 + 17 * s);
        meal.Values.Fat = nutrition::Real48::FromDouble(10.5 + s);
        meal.Values.Cholesterol = static_cast<std::int16_t>(20 + s);
    }
    return week;
}

} // namespace benchsupport
