#pragma once

#include "nutrition/food_list.h"
#include "nutrition/nutrient_values.h"
#include "recipes/recipe.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace recipes {

/// What one serving of a recipe holds, worked out from the food list as it
/// is now.
struct ServingValues {
    /// Calories, fat and cholesterol of one serving; meaningful only when
    /// Fits.
    nutrition::NutrientValues Values;
    /// False when calories or cholesterol fall outside what a food holds
    /// (-32768..32767), or fat outside a Real48: no food can take them.
    bool Fits = true;
    /// Indexes into the recipe's ingredients of the foods that are no longer
    /// in the food list; they count for nothing.
    std::vector<int> Missing;
};

/// Works out one serving of recipe over foods. Calories and cholesterol are
/// summed exactly as amount x value in hundredths, divided by the servings
/// and rounded to the nearest whole number, halves away from zero. Fat is
/// the sum of amount x fat in Real48 (the amount read as a typed number), in
/// the ingredients' order, divided by the servings. An ingredient's food is
/// found as a search of the food list finds a name.
ServingValues WorkOutServing(const Recipe& recipe, const nutrition::FoodList& foods);

/// One ingredient's share of a whole-number value: its amount in hundredths
/// of a serving and the food's calories or cholesterol.
struct Hundredths {
    int Amount;
    std::int16_t Value;
};

/// The exact sum of Amount x Value over parts, divided by servings x 100 and
/// rounded half away from zero; empty beyond the 16-bit range.
std::optional<std::int16_t> PerServing(const std::vector<Hundredths>& parts, int servings);

/// "N calories, X g fat, Y mg cholesterol", fat with one decimal as the food
/// list shows it.
std::string ServingText(const nutrition::NutrientValues& values);

} // namespace recipes
