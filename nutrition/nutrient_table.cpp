#include "nutrition/nutrient_table.h"

#include <algorithm>

namespace nutrition {

// The groups are ranges of the order, so each is one run of the table only
// while the rows stay in order; a number that shows twice would make a stored
// value mean two nutrients.
static_assert([] {
    for (std::size_t i = 1; i < AllNutrients.size(); ++i) {
        if (AllNutrients[i - 1].Order >= AllNutrients[i].Order) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (AllNutrients[j].Number == AllNutrients[i].Number) {
                return false;
            }
        }
    }
    return true;
}());

static_assert(std::all_of(LabelNutrients.begin(), LabelNutrients.end(),
                          [](int number) { return NutrientIndex(number) < AllNutrients.size(); }));

std::string_view GroupName(NutrientGroup group) {
    switch (group) {
    case NutrientGroup::EnergyAndMainParts:
        return "Energy and main parts";
    case NutrientGroup::Minerals:
        return "Minerals";
    case NutrientGroup::Vitamins:
        return "Vitamins";
    case NutrientGroup::Lipids:
        return "Lipids";
    case NutrientGroup::AminoAcids:
        return "Amino acids";
    case NutrientGroup::Others:
        break;
    }
    return "Others";
}

std::span<const NutrientDefinition> NutrientsOf(NutrientGroup group) {
    const auto inGroup = [group](const NutrientDefinition& nutrient) {
        return GroupOf(nutrient) == group;
    };
    const auto first = std::find_if(AllNutrients.begin(), AllNutrients.end(), inGroup);
    const auto last = std::find_if_not(first, AllNutrients.end(), inGroup);
    return {first, last};
}

} // namespace nutrition
