/*
 * Keeps the working copy of one recipe and the rules for changing and storing it. The setters and
 * AddIngredient fill the copy, and Serving works it out afresh against the table's current list at
 * each call. To store, the dialog calls CheckForStore, ReplacesAnotherFood and StoreFood in that
 * order. StoreFood makes no checks of its own and relies on the first having passed.
 */
#include "recipewin/recipe_edit.h"

#include "nutrition/exact_decimal.h"
#include "nutrition/food_item.h"
#include "nutrition/food_name.h"
#include "recipes/recipe_amount.h"

#include <cstdint>
#include <optional>

namespace recipewin {

RecipeEdit::RecipeEdit(mainwin::FoodTable& table, const recipes::Recipe* recipe) : table_(table) {
    if (recipe != nullptr) {
        // Edits touch this copy alone. openedAs_ keeps the first name, so that a later change of
        // name can be recognised.
        recipe_ = *recipe;
        openedAs_ = recipe->Name;
    }
}

bool RecipeEdit::SetServings(std::string_view text) {
    const std::optional<std::int64_t> servings = nutrition::ReadWholeNumber(text);
    // The range is checked on the 64-bit number, before the cast to int could cut a huge one down
    // to something that looks valid.
    if (!servings || *servings < 1 || *servings > recipes::Recipe::MaxServings) {
        return false;
    }
    recipe_.Servings = static_cast<int>(*servings);
    return true;
}

void RecipeEdit::SetName(std::string_view text) {
    recipe_.Name = recipes::TrimmedFoodName(text);
}

RecipeRefusal RecipeEdit::AddIngredient(int foodIndex, std::string_view amount) {
    const nutrition::FoodList& foods = table_.Foods();
    if (foodIndex < 0 || foodIndex >= foods.Count()) {
        return RecipeRefusal::NoFood;
    }
    const auto hundredths = recipes::ReadAmount(amount);
    if (!hundredths) {
        return RecipeRefusal::Amount;
    }
    if (static_cast<int>(recipe_.Ingredients.size()) >= recipes::Recipe::MaxIngredients) {
        return RecipeRefusal::Full;
    }
    // A food that is already in the recipe gets a second entry; the amounts are not merged, and
    // both count in the sum.
    recipe_.Ingredients.push_back(
        {recipes::TrimmedFoodName(foods.At(foodIndex).Name()), *hundredths});
    return RecipeRefusal::None;
}

bool RecipeEdit::RemoveIngredient(int row) {
    if (row < 0 || row >= static_cast<int>(recipe_.Ingredients.size())) {
        return false;
    }
    recipe_.Ingredients.erase(recipe_.Ingredients.begin() + row);
    return true;
}

recipes::ServingValues RecipeEdit::Serving() const {
    return recipes::WorkOutServing(recipe_, table_.Foods());
}

int RecipeEdit::Listed(std::string_view name) const {
    const nutrition::FoodList& foods = table_.Foods();
    const auto found = foods.Search(nutrition::FoodName(name).Key());
    return found.Found ? found.Index : -1;
}

std::optional<nutrition::NutrientValues> RecipeEdit::StoredValues() const {
    // Goes by the name at opening, not the one typed since, so renaming the recipe does not swap
    // the values shown for comparison.
    const int index = openedAs_.empty() ? -1 : Listed(openedAs_);
    if (index < 0) {
        return std::nullopt;
    }
    return table_.Foods().At(index).Values();
}

RecipeRefusal RecipeEdit::CheckForStore(bool servingsRead, std::string* missing) const {
    if (recipe_.Name.empty()) {
        return RecipeRefusal::NoName;
    }
    // Has to be told from outside: recipe_.Servings still holds the last good number when the
    // typed text was turned down.
    if (!servingsRead) {
        return RecipeRefusal::Servings;
    }
    if (recipe_.Ingredients.empty()) {
        return RecipeRefusal::Empty;
    }
    // Worked out once for two checks: Missing here and Fits at the end. Fits comes last because a
    // sum with foods left out says nothing about the whole recipe.
    const recipes::ServingValues serving = Serving();
    if (!serving.Missing.empty()) {
        if (missing != nullptr) {
            *missing = recipe_.Ingredients[static_cast<std::size_t>(serving.Missing[0])].Food;
        }
        return RecipeRefusal::NotListed;
    }
    // A recipe that used its own food would change its own input each time it was stored.
    for (const recipes::Ingredient& ingredient : recipe_.Ingredients) {
        if (recipes::SameFoodName(ingredient.Food, recipe_.Name)) {
            return RecipeRefusal::Itself;
        }
    }
    return serving.Fits ? RecipeRefusal::None : RecipeRefusal::TooLarge;
}

bool RecipeEdit::ReplacesAnotherFood() const {
    // Opened as Soup and still named Soup, the recipe updates its own food unasked. Renamed to
    // Stew, or new under that name, it counts as replacing if Stew is listed.
    const bool ours = !openedAs_.empty() && recipes::SameFoodName(openedAs_, recipe_.Name);
    return !ours && Listed(recipe_.Name) >= 0;
}

mainwin::FoodChangeResult RecipeEdit::StoreFood() {
    // Values is filled only when the serving fits, so without a passed CheckForStore this could
    // store defaults as the food's values.
    const nutrition::NutrientValues values = Serving().Values;
    const nutrition::FoodItem food =
        nutrition::FoodItem::Make(recipe_.Name, values.Calories, values.Fat, values.Cholesterol);
    const int listed = Listed(recipe_.Name);
    // WithNextSave leaves the writing to Save below. That call is reached only when the table took
    // the food, and its failure becomes NotWritten.
    const mainwin::FoodChangeResult result =
        listed >= 0 ? table_.Replace(listed, food, mainwin::FoodWrite::WithNextSave)
                    : table_.Store(food, mainwin::FoodWrite::WithNextSave);
    if (result != mainwin::FoodChangeResult::Done) {
        return result;
    }
    return table_.Save() ? result : mainwin::FoodChangeResult::NotWritten;
}

} // namespace recipewin
