#pragma once

// The pages a list of every nutrient is shown in, one at a time: a food
// label's set first, then the source's groups in their order.

#include "nutrition/nutrient_table.h"

#include <string>
#include <vector>

namespace nutrition {

/// One page: its title and its nutrients, in the order shown.
struct NutrientPage {
    std::string Title;
    std::vector<const NutrientDefinition*> Nutrients;
};

/// The label set ("Food label") and then each group of the source.
const std::vector<NutrientPage>& NutrientPages();

/// The first page that shows nutrient (the label set for a label nutrient),
/// or -1 for a number that is on none.
int PageOf(int nutrient);

} // namespace nutrition
