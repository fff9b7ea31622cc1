#pragma once

#include <optional>
#include <string_view>

namespace exchange {

/// The four columns a food is read from.
enum class FoodColumn { Name, Calories, Fat, Cholesterol };

/// The column a header cell names, or none: the name in any case, with blanks
/// around it, optionally followed by a unit in parentheses or after a blank.
///
///   Name        name, food, description (no unit)
///   Calories    calories, kcal (unit kcal or none); energy (unit kcal only)
///   Fat         fat, total fat (unit g or none)
///   Cholesterol cholesterol (unit mg or none)
///
/// Any other unit ("Energy (kJ)", "Fat (oz)") names no column of ours.
std::optional<FoodColumn> ColumnNamed(std::string_view cell);

} // namespace exchange
