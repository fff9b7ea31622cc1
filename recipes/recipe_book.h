#pragma once

#include "recipes/recipe.h"

#include <string>
#include <string_view>
#include <vector>

namespace recipes {

/// Every recipe the user keeps, in the order they were first stored. Names
/// compare as the food list compares them, so each food has at most one
/// recipe.
class RecipeBook {
public:
    RecipeBook() = default;
    explicit RecipeBook(std::vector<Recipe> recipes) : recipes_(std::move(recipes)) {}

    const std::vector<Recipe>& Recipes() const { return recipes_; }

    /// The recipe of the food named name, or null.
    const Recipe* Find(std::string_view name) const;

    /// Keeps recipe in the place of the one with its name, else after the
    /// last.
    void Store(const Recipe& recipe);

    /// The food named from is now named to: its recipe takes the name, and
    /// every ingredient of that food names it so, byte for byte (trailing
    /// blanks dropped). False when no recipe has or uses the food.
    bool Rename(std::string_view from, std::string_view to);

    /// The names of the recipes that list the food named food among their
    /// ingredients, in the book's order.
    std::vector<std::string> UsersOf(std::string_view food) const;

    /// Removes the recipe named name; false when there is none.
    bool Remove(std::string_view name);

private:
    std::vector<Recipe>::iterator Place(std::string_view name);

    std::vector<Recipe> recipes_;
};

} // namespace recipes
