#pragma once

// A recipe's nutrients beyond the three, read from every ingredient's food
// through the keeper of food values.

#include "nutrientswin/food_nutrients.h"
#include "recipes/recipe.h"
#include "recipes/recipe_nutrients.h"
#include "userdb/database_problem.h"
#include "userdb/food_extras.h"

#include "nutrition/food_list.h"

#include <string>
#include <vector>

namespace recipewin {

/// One nutrient of a serving, with the names of the ingredients that do not
/// know it.
struct RecipeNutrient {
    recipes::ServingNutrient Serving;
    std::vector<std::string> LackedBy;
};

/// What one serving holds of every nutrient some listed ingredient knows; an
/// ingredient no longer listed counts for nothing, as for the three values.
/// A database that cannot be read gives its problem and no nutrients.
userdb::Answer<std::vector<RecipeNutrient>> ReadRecipeNutrients(nutrientswin::FoodNutrients& keeper,
                                                                const recipes::Recipe& recipe,
                                                                const nutrition::FoodList& foods);

/// What the recipe's food keeps per serving: the nutrients every ingredient
/// knows (one lacked by some is not known, not its lower bound), within what
/// the database keeps.
userdb::FoodExtras ExtrasOfServing(const std::vector<RecipeNutrient>& nutrients);

} // namespace recipewin
