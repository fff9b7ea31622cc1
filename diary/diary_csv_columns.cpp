/*
 * Settles which nutrients get a column in the diary's CSV files, in what order and under which
 * heading, so that the same numbers give the same columns however they are ordered or repeated.
 */
#include "diary/diary_csv_columns.h"

#include "exchange/nutrient_columns.h"
#include "nutrition/nutrient_table.h"
#include "nutrition/nutrients.h"

#include <algorithm>

namespace diary {

std::vector<int> ColumnNutrients(std::span<const int> numbers) {
    std::vector<int> columns(std::begin(FirstNutrients), std::end(FirstNutrients));
    // Marked by place in the table, which folds repeats and gives the source's order without a
    // sort. {203, 208, 203} becomes 208, 204, 601, 203.
    std::vector<bool> had(nutrition::AllNutrients.size(), false);
    for (const int number : numbers) {
        const std::size_t index = nutrition::NutrientIndex(number);
        // A number the table does not hold is dropped here.
        if (index < had.size()) {
            had[index] = true;
        }
    }
    for (std::size_t i = 0; i < had.size(); ++i) {
        const int number = nutrition::AllNutrients[i].Number;
        if (had[i] && std::ranges::find(columns, number) == columns.end()) {
            columns.push_back(number);
        }
    }
    return columns;
}

std::string NutrientHeading(int nutrient) {
    // The three of the food list keep the labels the program shows them by.
    for (const nutrition::Nutrient& held : nutrition::Nutrients) {
        if (held.UsdaNumber == nutrient) {
            return std::string(held.Label) + " (" + std::string(held.Unit) + ")";
        }
    }
    const nutrition::NutrientDefinition* definition = nutrition::FindNutrient(nutrient);
    // A number without a definition gets an empty heading.
    return definition != nullptr ? exchange::ColumnHeading(*definition) : std::string();
}

} // namespace diary
