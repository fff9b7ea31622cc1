#pragma once

// The amount of a reference food the user has chosen in Find Food: its
// weight for the serving code, its label for a proposed name, and the three
// values a food of the list keeps.

#include "reference/portion_amounts.h"
#include "reference/reference_file.h"
#include "reference/serving_values.h"

#include <optional>
#include <string>
#include <vector>

namespace findfood {

/// The household measure of food that portion counts, or nullptr for 100 g,
/// grams or a seq the food has no measure of.
const reference::HouseholdMeasure* MeasureOf(const reference::ReferenceFood& food,
                                             const reference::Portion& portion);

/// The portion's weight as the serving code takes it, or nothing for a seq
/// the food has no measure of. Its texts point into food and portion, which
/// must outlive it (a Portion made in the call's own expression does not).
std::optional<reference::ServingWeight> WeightOf(const reference::ReferenceFood& food,
                                                 const reference::Portion& portion);

/// The portion as a name shows it: the count times the measure's own amount,
/// then the measure without its bracketed parts ("2 tbsp", "0.5 cup,
/// chopped"); 100 g counted in hundreds of grams ("200 g"); a count of grams
/// ("30 g"). The count is taken as ReadAmount gives it back.
std::string ServingLabel(const reference::ReferenceFood& food, const reference::Portion& portion);

/// Energy (kcal), fat and cholesterol in 100 g of food, the three values a
/// food of the list keeps; each nothing where the source gives none.
struct KeptValues {
    std::optional<std::string> Calories;
    std::optional<std::string> Fat;
    std::optional<std::string> Cholesterol;
};

/// The three kept values of food, found among nutrients (the reference's, in
/// the order of food.Per100g) by their USDA numbers.
KeptValues KeptValuesOf(const reference::ReferenceFood& food,
                        const std::vector<reference::Nutrient>& nutrients);

/// USDA numbers of the kept values.
inline constexpr int EnergyKcal = 208;
inline constexpr int TotalFat = 204;
inline constexpr int Cholesterol = 601;

} // namespace findfood
