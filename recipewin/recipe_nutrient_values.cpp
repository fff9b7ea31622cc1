/*
 * Gathers the nutrient values of a recipe's listed ingredients, has them worked out per serving,
 * and turns the result into values the database can keep. Reading comes first and stops at the
 * first food whose values fail; ExtrasOfServing then works on the finished list without touching
 * the database.
 */
#include "recipewin/recipe_nutrient_values.h"

#include "nutrition/food_name.h"

namespace recipewin {

userdb::Answer<std::vector<RecipeNutrient>> ReadRecipeNutrients(nutrientswin::FoodNutrients& keeper,
                                                                const recipes::Recipe& recipe,
                                                                const nutrition::FoodList& foods) {
    std::vector<recipes::IngredientNutrients> parts;
    std::vector<const std::string*> names;
    for (const recipes::Ingredient& ingredient : recipe.Ingredients) {
        const auto found = foods.Search(nutrition::FoodName(ingredient.Food).Key());
        if (!found.Found) {
            continue;
        }
        const auto values = keeper.ValuesOf(foods.At(found.Index));
        if (!values.Ok()) {
            return {{}, values.Problem};
        }
        recipes::IngredientNutrients part{ingredient.Hundredths, {}};
        for (const userdb::NutrientAmount& amount : values.Value.Extras.Values) {
            part.Known.emplace_back(amount.Nutrient, amount.Thousandths);
        }
        parts.push_back(std::move(part));
        // Grows in step with parts, because Lacking holds indexes into parts and not into the
        // recipe. With ingredients A, B and C and B no longer listed, index 1 means C. The
        // pointers reach into recipe, which stays unchanged during the call.
        names.push_back(&ingredient.Food);
    }
    userdb::Answer<std::vector<RecipeNutrient>> answer;
    for (recipes::ServingNutrient& serving : recipes::WorkOutNutrients(parts, recipe.Servings)) {
        RecipeNutrient nutrient{std::move(serving), {}};
        for (const int index : nutrient.Serving.Lacking) {
            nutrient.LackedBy.push_back(*names[static_cast<std::size_t>(index)]);
        }
        answer.Value.push_back(std::move(nutrient));
    }
    return answer;
}

userdb::FoodExtras ExtrasOfServing(const std::vector<RecipeNutrient>& nutrients) {
    userdb::FoodExtras extras;
    for (const RecipeNutrient& nutrient : nutrients) {
        const nutrition::NutrientSum& sum = nutrient.Serving.Sum;
        // A sum that is only a lower bound is left out, as is one outside 0 to MaxAmount.
        if (!sum.IsAtLeast() && sum.Known >= 0 && sum.Known <= userdb::MaxAmount) {
            extras.Values.push_back({nutrient.Serving.Nutrient, sum.Known});
        }
    }
    return extras;
}

} // namespace recipewin
