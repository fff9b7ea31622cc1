/*
 * Keeps recipes in a plain list and finds them by linear search, with SameFoodName as the one test
 * of a match, so lookups ignore letter case and trailing blanks. Store, Rename and Remove change
 * that list in place, and the recipes left in it keep their order.
 */
#include "recipes/recipe_book.h"

#include <algorithm>

namespace recipes {

std::vector<Recipe>::iterator RecipeBook::Place(std::string_view name) {
    return std::find_if(recipes_.begin(), recipes_.end(),
                        [name](const Recipe& recipe) { return SameFoodName(recipe.Name, name); });
}

// The pointer leads straight into the list, so it holds only until a Store that appends or a
// Remove.
const Recipe* RecipeBook::Find(std::string_view name) const {
    const auto found = std::find_if(recipes_.begin(), recipes_.end(), [name](const Recipe& recipe) {
        return SameFoodName(recipe.Name, name);
    });
    return found == recipes_.end() ? nullptr : &*found;
}

void RecipeBook::Store(const Recipe& recipe) {
    const auto place = Place(recipe.Name);
    if (place != recipes_.end()) {
        *place = recipe;
    } else {
        recipes_.push_back(recipe);
    }
}

bool RecipeBook::Rename(std::string_view from, std::string_view to) {
    // Copied before the loop, so to may view a name that the loop overwrites; from is compared
    // throughout and must stay unchanged.
    const std::string renamed = TrimmedFoodName(to);
    bool changed = false;
    for (Recipe& recipe : recipes_) {
        if (SameFoodName(recipe.Name, from)) {
            recipe.Name = renamed;
            changed = true;
        }
        for (Ingredient& ingredient : recipe.Ingredients) {
            if (SameFoodName(ingredient.Food, from)) {
                ingredient.Food = renamed;
                changed = true;
            }
        }
    }
    return changed;
}

std::vector<std::string> RecipeBook::UsersOf(std::string_view food) const {
    std::vector<std::string> users;
    for (const Recipe& recipe : recipes_) {
        // A recipe that lists the food twice is still named once.
        if (std::any_of(recipe.Ingredients.begin(), recipe.Ingredients.end(),
                        [food](const Ingredient& ingredient) {
                            return SameFoodName(ingredient.Food, food);
                        })) {
            users.push_back(recipe.Name);
        }
    }
    return users;
}

bool RecipeBook::Remove(std::string_view name) {
    const auto place = Place(name);
    if (place == recipes_.end()) {
        return false;
    }
    recipes_.erase(place);
    return true;
}

} // namespace recipes
