/*
 * Turns the values per serving kept with an entry into what was eaten, finding the nutrient by
 * binary search and scaling it once by the amount.
 */
#include "diary/entry_values.h"

#include <algorithm>

namespace diary {

nutrition::NutrientAmount PerServingOf(const FoodSnapshot& food, int nutrient) {
    const auto found =
        std::ranges::lower_bound(food.PerServing, nutrient, std::ranges::less{}, &Value::Nutrient);
    if (found == food.PerServing.end() || found->Nutrient != nutrient) {
        return std::nullopt;
    }
    return found->Amount;
}

nutrition::NutrientAmount ValueOf(const Entry& entry, int nutrient) {
    const nutrition::NutrientAmount perServing = PerServingOf(entry.Food, nutrient);
    if (entry.Eaten.Unit == AmountUnit::Servings) {
        return nutrition::ScaledAmount(perServing, entry.Eaten.Value, 1000);
    }
    if (!entry.Food.ServingGrams) {
        return std::nullopt;
    }
    // Both weights are in thousandths of a gram, so their units cancel: 52.000 per serving, 150 g
    // eaten and a 100 g serving give 52000 * 150000 / 100000 = 78000, which is 78.000.
    return nutrition::ScaledAmount(perServing, entry.Eaten.Value, *entry.Food.ServingGrams);
}

} // namespace diary
