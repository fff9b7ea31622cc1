#pragma once

// The values of a food beyond its calories, fat and cholesterol, as plain
// data: what an import reads from a file and an export is given to write.

#include "nutrition/thousandths.h"

#include <functional>
#include <optional>
#include <vector>

namespace exchange {

/// One known value: the USDA number of its nutrient and the value in
/// thousandths of that nutrient's unit.
struct NutrientThousandths {
    int Number = 0;
    nutrition::Thousandths Value = 0;

    friend bool operator==(const NutrientThousandths&, const NutrientThousandths&) = default;
};

/// A food's other values: the known ones by nutrient number, ascending, each
/// once (a nutrient not listed is not known), and the serving's weight in
/// thousandths of a gram where known.
struct FoodExtras {
    std::vector<NutrientThousandths> Values;
    std::optional<nutrition::Thousandths> ServingGrams;

    friend bool operator==(const FoodExtras&, const FoodExtras&) = default;
};

/// The other values of the table's food at an index, or null for none.
using FoodExtrasAt = std::function<const FoodExtras*(int index)>;

} // namespace exchange
