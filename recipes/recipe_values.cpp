/*
 * Works out calories, fat and cholesterol of one serving from the foods as listed. WorkOutServing
 * finds each ingredient's food by name, gathers the whole-number values for PerServing and runs
 * the fat sum alongside in Real48. A total that leaves its range is reported through Fits and not
 * cut to the limit.
 */
#include "recipes/recipe_values.h"

#include "nutrition/food_name.h"
#include "nutrition/text_forms.h"
#include "nutrition/whole_division.h"
#include "recipes/recipe_amount.h"

#include <limits>

namespace recipes {
namespace {

// Wide enough for any text a number makes: no column cuts it here.
constexpr int TextCapacity = 64;

// Null when no listed food has the name's key. The pointer leads into foods itself, so use it
// before the list can change.
const nutrition::FoodItem* FindFood(const nutrition::FoodList& foods, const std::string& name) {
    const auto found = foods.Search(nutrition::FoodName(name).Key());
    return found.Found ? &foods.At(found.Index) : nullptr;
}

} // namespace

// servings is a divisor and must be at least 1; WorkOutServing raises it before calling. One part
// of 150 hundredths x 95 sums to 14250, and for 1 serving 142.5 becomes 143.
std::optional<std::int16_t> PerServing(const std::vector<Hundredths>& parts, int servings) {
    // At most 30 parts of 9900 x 32768: far inside 64 bits.
    std::int64_t sum = 0;
    for (const Hundredths& part : parts) {
        sum += static_cast<std::int64_t>(part.Amount) * part.Value;
    }
    const std::int64_t rounded =
        nutrition::DivideHalfAway(sum, static_cast<std::int64_t>(servings) * 100);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

ServingValues WorkOutServing(const Recipe& recipe, const nutrition::FoodList& foods) {
    ServingValues result;
    std::vector<Hundredths> calories;
    std::vector<Hundredths> cholesterol;
    // Once a product or sum fails, fat stays empty for the rest of the loop and no later part
    // revives it. The loop still runs on, so that Missing names every unlisted food.
    std::optional<nutrition::Real48> fat = nutrition::Real48();
    for (std::size_t i = 0; i < recipe.Ingredients.size(); ++i) {
        const Ingredient& ingredient = recipe.Ingredients[i];
        const nutrition::FoodItem* food = FindFood(foods, ingredient.Food);
        if (food == nullptr) {
            result.Missing.push_back(static_cast<int>(i));
            continue;
        }
        calories.push_back({ingredient.Hundredths, food->Calories});
        cholesterol.push_back({ingredient.Hundredths, food->Cholesterol});
        if (fat) {
            const auto part =
                nutrition::TryMultiply(AmountAsReal(ingredient.Hundredths), food->Fat);
            fat = part ? nutrition::TryAdd(*fat, *part) : std::nullopt;
        }
    }
    const int servings = recipe.Servings < 1 ? 1 : recipe.Servings;
    const auto caloriesPerServing = PerServing(calories, servings);
    const auto cholesterolPerServing = PerServing(cholesterol, servings);
    if (fat) {
        fat = nutrition::TryDivide(*fat, nutrition::Real48::FromInt(servings));
    }
    // Missing foods do not clear Fits: with none of its foods listed, a recipe comes out as 0
    // calories that fit. Callers that care must look at Missing too.
    result.Fits = caloriesPerServing && cholesterolPerServing && fat;
    if (result.Fits) {
        result.Values = {*caloriesPerServing, *fat, *cholesterolPerServing};
    }
    return result;
}

std::string ServingText(const nutrition::NutrientValues& values) {
    return nutrition::IntToText(values.Calories, 0, TextCapacity) + " calories, " +
           nutrition::RealToText(values.Fat, 0, 1, TextCapacity) + " g fat, " +
           nutrition::IntToText(values.Cholesterol, 0, TextCapacity) + " mg cholesterol";
}

} // namespace recipes
