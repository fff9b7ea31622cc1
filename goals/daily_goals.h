#pragma once

// The user's daily goals and how a day's numbers compare with them, without
// Qt: the goals dialog, the week summary and its chart share these rules.

#include "goals/nutrient_goals.h"
#include "nutrition/nutrients.h"

#include <array>
#include <optional>
#include <string_view>

namespace goals {

/// What a day is held to: calories a day, the percent of calories from fat
/// at most, and milligrams of cholesterol at most (0 means no goal), and a
/// least and a most for any other nutrient, the food label's Daily Values
/// until the user says otherwise.
struct DailyGoals {
    int Calories = 2000;
    int PercentFat = 30;
    int Cholesterol = 300;
    NutrientGoals Nutrients = LabelDailyValues();

    friend bool operator==(const DailyGoals&, const DailyGoals&) = default;
};

/// One goal as the settings file and the dialog know it: its key in the
/// settings file, the largest value it takes (the smallest is 0), and the
/// number it holds a day to: a nutrient of the table, or none for the
/// percent of calories from fat, which no row of the table is.
struct GoalField {
    std::string_view Key;
    int Largest;
    int DailyGoals::*Value;
    std::optional<nutrition::NutrientId> Nutrient;
};

/// The three goals in the dialog's order: calories, percent fat,
/// cholesterol.
inline constexpr std::array<GoalField, 3> GoalFields{{
    {"Calories", 9999, &DailyGoals::Calories, nutrition::NutrientId::Energy},
    {"PercentFat", 100, &DailyGoals::PercentFat, std::nullopt},
    {"Cholesterol", 9999, &DailyGoals::Cholesterol, nutrition::NutrientId::Cholesterol},
}};

/// The goal that holds a day's nutrient (none for the percent fat) to a
/// number, or null when no goal does.
const GoalField* GoalFor(std::optional<nutrition::NutrientId> nutrient);

/// The goal that holds nutrient number of the table a day (calories,
/// cholesterol), or null when none of the three does.
const GoalField* GoalOfNutrient(int number);

/// A goal typed by the user: digits only, blanks around them allowed, 0 up
/// to field.Largest; nothing for anything else.
std::optional<int> ReadGoal(const GoalField& field, std::string_view text);

/// Whether a number shown as shown is over goal: never for a goal of 0, and
/// not when it equals the goal.
bool IsOverGoal(double shown, int goal);

} // namespace goals
