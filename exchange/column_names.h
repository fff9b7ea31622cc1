#pragma once

#include "nutrition/nutrients.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace exchange {

/// The columns a food is read from and written to: the name, then one for
/// each nutrient of the table, in its order (today calories, fat and
/// cholesterol). A nutrient's column is 1 + its NutrientId.
enum class FoodColumn { Name, Calories, Fat, Cholesterol };

inline constexpr std::size_t FoodColumnCount = 1 + nutrition::NutrientCount;

/// The column of a nutrient.
constexpr FoodColumn ColumnOf(nutrition::NutrientId id) {
    return static_cast<FoodColumn>(1 + static_cast<int>(id));
}

/// The nutrient of a column; none for the name.
constexpr std::optional<nutrition::NutrientId> NutrientOfColumn(FoodColumn column) {
    if (column == FoodColumn::Name) {
        return std::nullopt;
    }
    return static_cast<nutrition::NutrientId>(static_cast<int>(column) - 1);
}

/// Whether a file with a header must name column: the name, and each
/// nutrient of the data file's foods that the files hold.
bool IsRequiredColumn(FoodColumn column);

/// The column's name as the exported header and the messages write it:
/// "Name", else the nutrient's label ("Calories").
std::string_view ColumnLabel(FoodColumn column);

/// The column a header cell names, or none: the name in any case, with blanks
/// around it, optionally followed by a unit in parentheses or after a blank.
///
///   Name        name, food, description (no unit)
///   a nutrient  its label, or its other CSV name, with its unit or none;
///               or the name it has only with its unit
///
/// which today is
///
///   Calories    calories, kcal (unit kcal or none); energy (unit kcal only)
///   Fat         fat, total fat (unit g or none)
///   Cholesterol cholesterol (unit mg or none)
///
/// Any other unit ("Energy (kJ)", "Fat (oz)") names no column of ours.
std::optional<FoodColumn> ColumnNamed(std::string_view cell);

} // namespace exchange
