#include "goals/nutrient_goals.h"

#include "nutrition/blanks.h"
#include "nutrition/nutrient_table.h"
#include "nutrition/whole_division.h"

#include <algorithm>
#include <cstdint>

namespace goals {
namespace {

using nutrition::Thousandths;

// Thousandths in one step of a nutrient's last shown digit: 1000 for none
// after the point, 10 for two.
Thousandths StepOf(const nutrition::NutrientDefinition& nutrient) {
    Thousandths step = 1;
    for (int digits = std::clamp(nutrient.Decimals, 0, 3); digits < 3; ++digits) {
        step *= 10;
    }
    return step;
}

// Whole units (g, mg, µg) as thousandths.
constexpr Thousandths Units(std::int64_t whole) {
    return whole * 1000;
}

} // namespace

NutrientGoals LabelDailyValues() {
    return {
        {203, {Units(50), {}}},   // protein, g
        {204, {{}, Units(78)}},   // total fat, g
        {205, {Units(275), {}}},  // carbohydrate, g
        {291, {Units(28), {}}},   // fibre, g
        {301, {Units(1300), {}}}, // calcium, mg
        {303, {Units(18), {}}},   // iron, mg
        {306, {Units(4700), {}}}, // potassium, mg
        {307, {{}, Units(2300)}}, // sodium, mg
        {328, {Units(20), {}}},   // vitamin D, µg
        {606, {{}, Units(20)}},   // saturated fat, g
    };
}

GoalMark MarkOf(int number, Thousandths value, const NutrientGoal& goal) {
    const nutrition::NutrientDefinition* nutrient = nutrition::FindNutrient(number);
    if (nutrient != nullptr) {
        // The user compares what is shown with the goal: 49.996 g shows as
        // 50.00 g and meets a least of 50.
        const Thousandths step = StepOf(*nutrient);
        value = nutrition::DivideHalfAway(value, step) * step;
    }
    if (goal.Least && value < *goal.Least) {
        return GoalMark::Under;
    }
    if (goal.Most && value > *goal.Most) {
        return GoalMark::Over;
    }
    return GoalMark::Within;
}

GoalMark MarkOf(int number, const nutrition::NutrientSum& sum, const NutrientGoal& goal) {
    const GoalMark mark = MarkOf(number, sum.Known, goal);
    return mark == GoalMark::Under && sum.IsAtLeast() ? GoalMark::Within : mark;
}

std::optional<Thousandths> ReadBound(int number, std::string_view text) {
    const nutrition::NutrientDefinition* nutrient = nutrition::FindNutrient(number);
    text = nutrition::Trim(text);
    if (nutrient == nullptr || text.empty() || text.front() == '-' || text.front() == '+') {
        return std::nullopt;
    }
    const std::optional<Thousandths> value = nutrition::ReadThousandths(text);
    if (!value) {
        return std::nullopt;
    }
    // "0.5" mg of sodium is no bound a screen showing whole milligrams can
    // hold a day to; more digits than shown would also read as rounded. Zeros
    // past them change nothing ("2300.0" mg is 2300), so they are taken.
    if (const std::size_t point = text.find('.'); point != std::string_view::npos) {
        const std::string_view past = text.substr(std::min(
            text.size(), point + 1 + static_cast<std::size_t>(std::max(nutrient->Decimals, 0))));
        if (past.find_first_not_of('0') != std::string_view::npos) {
            return std::nullopt;
        }
    }
    return value;
}

std::string BoundText(int number, Thousandths bound) {
    const nutrition::NutrientDefinition* nutrient = nutrition::FindNutrient(number);
    return nutrition::ShownText(bound, nutrient != nullptr ? nutrient->Decimals : 3);
}

} // namespace goals
