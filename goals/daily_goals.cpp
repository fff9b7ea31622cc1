#include "goals/daily_goals.h"

#include "nutrition/blanks.h"

#include <charconv>

namespace goals {

std::optional<int> ReadGoal(const GoalField& field, std::string_view text) {
    text = nutrition::Trim(text);
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes a minus sign; a goal never has one.
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-' ||
        value < 0 || value > field.Largest) {
        return std::nullopt;
    }
    return value;
}

const GoalField* GoalFor(std::optional<nutrition::NutrientId> nutrient) {
    for (const GoalField& field : GoalFields) {
        if (field.Nutrient == nutrient) {
            return &field;
        }
    }
    return nullptr;
}

bool IsOverGoal(double shown, int goal) {
    return goal != 0 && shown > goal;
}

} // namespace goals
