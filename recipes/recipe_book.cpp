/*
 * Keeps the recipes in one vector and searches it from the front with SameFoodName, so a name
 * matches whatever its letter case or trailing blanks. The changing methods share Place, while
 * Find does the same search for a const book.
 */
#include "recipes/recipe_book.h"

#include <algorithm>

namespace recipes {

std::vector<Recipe>::iterator RecipeBook::Place(std::string_view name) {
    return std::find_if(recipes_.begin(), recipes_.end(),
                        [name](const Recipe& recipe) { return SameFoodName(recipe.Name, name); });
}

// The pointer leads into recipes_, so a later Store or Remove can leave it dangling.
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
    const auto place = Place(from);
    if (place == recipes_.end()) {
        return false;
    }
    // Only the name changes: the recipe keeps its position, and ingredients elsewhere that use the
    // old name are not touched.
    place->Name = TrimmedFoodName(to);
    return true;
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
