#include "recipes/recipe.h"

#include "nutrition/food_name.h"

namespace recipes {

bool SameFoodName(std::string_view a, std::string_view b) {
    // The food list's own rule, so a recipe finds its foods exactly as a
    // search of the list would.
    return nutrition::FoodName(a).SameFoodAs(nutrition::FoodName(b));
}

std::string TrimmedFoodName(std::string_view name) {
    return std::string(nutrition::FoodName::Held(name).Unpadded());
}

} // namespace recipes
