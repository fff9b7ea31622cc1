/*
 * Turns typed text into a goal within its field's range, and compares a day's number with a goal,
 * 0 switching the comparison off.
 */
#include "planner/daily_goals.h"

#include <charconv>

namespace planner {

std::optional<int> ReadGoal(const GoalField& field, std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    int value = 0;
    // Parsing must reach the end of the text, so "20x" fails; "-0" parses as 0 and is refused only
    // by its sign.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes a minus sign; a goal never has one.
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-' ||
        value < 0 || value > field.Largest) {
        return std::nullopt;
    }
    return value;
}

bool IsOverGoal(double shown, int goal) {
    return goal != 0 && shown > goal;
}

} // namespace planner
