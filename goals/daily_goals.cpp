/*
 * Reads a typed goal, looks up which entry of GoalFields covers a nutrient, and tells whether a
 * number exceeds its goal.
 */
#include "goals/daily_goals.h"

#include "nutrition/blanks.h"
#include "nutrition/exact_decimal.h"

#include <cstdint>

namespace goals {

std::optional<int> ReadGoal(const GoalField& field, std::string_view text) {
    text = nutrition::Trim(text);
    const std::optional<std::int64_t> value = nutrition::ReadWholeNumber(text);
    // A goal never has a sign, not even on zero.
    if (!value || text.front() == '-' || *value > field.Largest) {
        return std::nullopt;
    }
    // The limit was checked in 64 bits, so narrowing loses nothing.
    return static_cast<int>(*value);
}

const GoalField* GoalFor(std::optional<nutrition::NutrientId> nutrient) {
    for (const GoalField& field : GoalFields) {
        // No nutrient equals no nutrient here, so passing nothing finds the percent fat goal.
        if (field.Nutrient == nutrient) {
            return &field;
        }
    }
    return nullptr;
}

const GoalField* GoalOfNutrient(int number) {
    for (const GoalField& field : GoalFields) {
        // Percent fat has no nutrient and must be passed over before the dereference.
        if (field.Nutrient && nutrition::NutrientOf(*field.Nutrient).UsdaNumber == number) {
            return &field;
        }
    }
    return nullptr;
}

bool IsOverGoal(double shown, int goal) {
    return goal != 0 && shown > goal;
}

} // namespace goals
