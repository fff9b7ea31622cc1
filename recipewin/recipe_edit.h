#pragma once

#include "mainwin/food_table.h"
#include "nutrition/nutrient_values.h"
#include "recipes/recipe.h"
#include "recipes/recipe_values.h"

#include <optional>
#include <string>
#include <string_view>

namespace recipewin {

/// Why the Recipe dialog turns a step down; each has its own box text.
enum class RecipeRefusal {
    None,
    NoFood,
    Amount,
    Full,
    NoName,
    Servings,
    Empty,
    NotListed,
    Itself,
    TooLarge,
};

/// A recipe being edited over the food table: its ingredients, servings and
/// name, what one serving holds now, and the checks and the storing of its
/// food that the dialog's OK runs. The food list is only read here; the food
/// goes in through the table.
class RecipeEdit {
public:
    /// Starts from recipe when given (the selected food's recipe), else
    /// empty.
    RecipeEdit(mainwin::FoodTable& table, const recipes::Recipe* recipe);

    const recipes::Recipe& Current() const { return recipe_; }
    /// The name the recipe had when it was opened; empty for a new one.
    const std::string& OpenedAs() const { return openedAs_; }

    /// Takes the typed servings: a whole number 1..99, nothing else. False
    /// (the servings as last read well stay) for any other text.
    bool SetServings(std::string_view text);
    /// Takes the typed name, cut to a food's name, trailing blanks dropped.
    void SetName(std::string_view text);

    /// Adds the food at foodIndex of the list with the typed amount.
    RecipeRefusal AddIngredient(int foodIndex, std::string_view amount);
    /// Removes the ingredient at row; false (nothing changes) outside them.
    bool RemoveIngredient(int row);

    /// One serving as the food list stands now.
    recipes::ServingValues Serving() const;
    /// The values of the opened recipe's food as listed now; empty for a new
    /// recipe or when its food is no longer listed.
    std::optional<nutrition::NutrientValues> StoredValues() const;

    /// The checks of OK in their order, the first that fails; servingsRead
    /// tells whether the servings as typed now were taken. For NotListed the
    /// missing food's name goes to missing.
    RecipeRefusal CheckForStore(bool servingsRead, std::string* missing) const;
    /// Whether storing would take the values of a listed food that is not
    /// the opened recipe's own (the user is asked first).
    bool ReplacesAnotherFood() const;

    /// Stores one serving as the recipe's food, as Add Item would, or in
    /// the place of the listed food of its name, then writes the data file;
    /// a refusal (the list is full) writes nothing. Call after CheckForStore
    /// found nothing.
    mainwin::FoodChangeResult StoreFood();

private:
    /// The index of the listed food named name, or -1.
    int Listed(std::string_view name) const;

    mainwin::FoodTable& table_;
    recipes::Recipe recipe_;
    std::string openedAs_;
};

} // namespace recipewin
