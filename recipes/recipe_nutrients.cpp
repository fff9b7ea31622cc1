/*
 * Adds up what the ingredients know in one pass and turns the sums into per-serving values in a
 * second. The map gathers value x hundredths under each nutrient number, so it both merges the
 * ingredients and sets the rising order of the result. Division waits for the second pass, which
 * also notes the ingredients that had no value to give.
 */
#include "recipes/recipe_nutrients.h"

#include "nutrition/whole_division.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace recipes {

std::vector<ServingNutrient> WorkOutNutrients(std::span<const IngredientNutrients> ingredients,
                                              int servings) {
    // Per nutrient, the sum of value x hundredths: at most 30 parts of
    // 10^12 x 9900, inside 64 bits.
    std::map<int, std::int64_t> sums;
    for (const IngredientNutrients& ingredient : ingredients) {
        for (const auto& [nutrient, value] : ingredient.Known) {
            sums[nutrient] += value * ingredient.Hundredths;
        }
    }
    // The 100 takes the hundredths back out: 1500 thousandths at 250 hundredths sum to 375000, and
    // for 2 servings the divisor 200 gives 1875. Servings below 1 count as 1, so the divisor is
    // never zero.
    const std::int64_t divisor = static_cast<std::int64_t>(std::max(servings, 1)) * 100;
    std::vector<ServingNutrient> result;
    result.reserve(sums.size());
    for (const auto& [nutrient, sum] : sums) {
        ServingNutrient serving;
        serving.Nutrient = nutrient;
        serving.Sum.Known = std::clamp(nutrition::DivideHalfAway(sum, divisor),
                                       -nutrition::MaxThousandths, nutrition::MaxThousandths);
        for (std::size_t i = 0; i < ingredients.size(); ++i) {
            const auto& known = ingredients[i].Known;
            const int number = nutrient; // a structured binding is not captured by every compiler
            // Looks for the number, not for a value above zero: a known 0 is knowledge and does
            // not make the ingredient lacking.
            const bool knows = std::any_of(known.begin(), known.end(), [number](const auto& value) {
                return value.first == number;
            });
            if (!knows) {
                serving.Lacking.push_back(static_cast<int>(i));
            }
        }
        serving.Sum.NotKnownCount = static_cast<int>(serving.Lacking.size());
        result.push_back(std::move(serving));
    }
    return result;
}

} // namespace recipes
