#pragma once

// A recipe's values beyond calories, fat and cholesterol: for every nutrient
// an ingredient's food knows, what one serving holds, worked out exactly in
// thousandths and rounded once.

#include "nutrition/thousandths.h"

#include <span>
#include <utility>
#include <vector>

namespace recipes {

/// One ingredient as the sum sees it: its amount in hundredths of a serving
/// of its food, and the values known for one serving of that food (nutrient
/// number, thousandths of its unit), each nutrient at most once.
struct IngredientNutrients {
    int Hundredths = 0;
    std::vector<std::pair<int, nutrition::Thousandths>> Known;
};

/// One nutrient of one serving of a recipe.
struct ServingNutrient {
    int Nutrient = 0;
    /// The known part per serving, and how many ingredients do not know it
    /// (then the value is only "at least" its known part).
    nutrition::NutrientSum Sum;
    /// Indexes into the ingredients given of those that do not know it.
    std::vector<int> Lacking;
};

/// For every nutrient some ingredient knows, in the order of their numbers:
/// the exact sum of value x amount over the ingredients that know it,
/// divided by servings (at least 1) and rounded once, half away from zero,
/// to a thousandth. A result beyond +-MaxThousandths stops there.
std::vector<ServingNutrient> WorkOutNutrients(std::span<const IngredientNutrients> ingredients,
                                              int servings);

} // namespace recipes
