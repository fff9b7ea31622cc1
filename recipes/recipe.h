#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace recipes {

/// One line of a recipe: how many servings of which food.
struct Ingredient {
    /// The food's name as the food list names it (single-byte characters),
    /// without the blanks that pad it to 33.
    std::string Food;
    /// Servings of the food in hundredths: 50 is half a serving.
    int Hundredths = 0;

    friend bool operator==(const Ingredient&, const Ingredient&) = default;
};

/// A food made from other foods. Its name is its food's name.
struct Recipe {
    static constexpr int MaxServings = 99;
    static constexpr int MaxIngredients = 30;

    std::string Name;
    int Servings = 1;
    std::vector<Ingredient> Ingredients;

    friend bool operator==(const Recipe&, const Recipe&) = default;
};

/// Whether two food names are the same food: compared as the food list
/// compares names (the first 33 characters, blanks padding the shorter one,
/// a-z equal to A-Z).
bool SameFoodName(std::string_view a, std::string_view b);

/// name without the blanks at its end, cut to the 33 characters of a food's
/// name: the form recipes keep.
std::string TrimmedFoodName(std::string_view name);

} // namespace recipes
