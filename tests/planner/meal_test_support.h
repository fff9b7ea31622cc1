#pragma once

// Meals for the planner's tests, without Qt.

#include "food_test_support.h"
#include "nutrition/meal_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using testsupport::Padded;

/// A meal's 461 stored bytes.
using MealBytes = std::array<std::uint8_t, nutrition::MealRecord::Size>;

inline MealBytes BytesOf(const nutrition::MealRecord& meal) {
    MealBytes bytes{};
    meal.ToBytes(bytes);
    return bytes;
}

/// A meal holding names with the given count and values, every other byte of
/// its name area left as filler.
inline nutrition::MealRecord MealOf(const std::vector<std::string>& names, std::int16_t count,
                                    std::int16_t calories = 0, double fat = 0,
                                    std::int16_t cholesterol = 0, std::uint8_t filler = 0) {
    nutrition::MealRecord meal;
    meal.Names.fill(filler);
    for (std::size_t i = 0; i < names.size(); ++i) {
        meal.SetName(static_cast<int>(i), names[i]);
    }
    meal.Count = count;
    meal.Values = {calories, nutrition::Real48::FromDouble(fat), cholesterol};
    return meal;
}
