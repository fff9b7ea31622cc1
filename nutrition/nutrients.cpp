#include "nutrition/nutrients.h"

#include "nutrition/text_forms.h"

namespace nutrition {

// Each row's id is its place in the table, so NutrientOf needs no search.
static_assert([] {
    for (std::size_t i = 0; i < Nutrients.size(); ++i) {
        if (static_cast<std::size_t>(Nutrients[i].Id) != i ||
            (Nutrients[i].Whole == nullptr) == (Nutrients[i].Real == nullptr)) {
            return false;
        }
    }
    return true;
}());

std::string AmountText(const NutrientValues& values, const Nutrient& nutrient, NumberForm form,
                       int capacity) {
    if (nutrient.Whole != nullptr) {
        return IntToText(values.*nutrient.Whole, form.Width, capacity);
    }
    return RealToText(values.*nutrient.Real, form.Width, form.Decimals, capacity);
}

} // namespace nutrition
