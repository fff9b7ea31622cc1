/*
 * Matches the header cells of a food file to columns, and gives each column its label. A cell is
 * trimmed and lower-cased, split into a name and an optional unit, and then looked up among the
 * name column's words and the nutrient table. Labels, units and other names come from that table,
 * so the matching follows it.
 */
#include "exchange/column_names.h"

#include "exchange/name_text.h"

#include <string>

namespace exchange {
namespace {

constexpr std::string_view NameColumnLabel = "Name";
// What a header may call the name column (lower case); it takes no unit.
constexpr std::string_view NameColumnNames[] = {"name", "food", "description"};

// ColumnOf is a bare cast of 1 + id, so reordering either enum would silently swap columns; this
// stops the build instead.
static_assert(ColumnOf(nutrition::NutrientId::Energy) == FoodColumn::Calories &&
              ColumnOf(nutrition::NutrientId::TotalFat) == FoodColumn::Fat &&
              ColumnOf(nutrition::NutrientId::Cholesterol) == FoodColumn::Cholesterol);

// Whether name, with unit ("" for none), names the nutrient's column: its
// label or its other CSV name with its unit or none, or the name it takes
// only with its unit.
bool NamesNutrient(const nutrition::Nutrient& nutrient, std::string_view name,
                   std::string_view unit) {
    if (!unit.empty() && unit != LowerAscii(nutrient.Unit)) {
        return false;
    }
    // Only the label and unit are lower-cased here: name, unit and the table's two other CSV names
    // must already be lower case.
    const std::string label = LowerAscii(nutrient.Label);
    return name == label || (!nutrient.CsvAlias.empty() && name == nutrient.CsvAlias) ||
           (!unit.empty() && !nutrient.CsvNameWithUnit.empty() && name == nutrient.CsvNameWithUnit);
}

std::optional<FoodColumn> Match(std::string_view name, std::string_view unit) {
    // A unit rules out the name column: "food (g)" can only be a nutrient.
    if (unit.empty()) {
        for (std::string_view known : NameColumnNames) {
            if (name == known) {
                return FoodColumn::Name;
            }
        }
    }
    for (const nutrition::Nutrient& nutrient : nutrition::Nutrients) {
        if (nutrition::ShowsIn(nutrient, nutrition::ShownInCsv) &&
            NamesNutrient(nutrient, name, unit)) {
            return ColumnOf(nutrient.Id);
        }
    }
    return std::nullopt;
}

} // namespace

bool IsRequiredColumn(FoodColumn column) {
    // No nutrient means the name column, which is required.
    const auto id = NutrientOfColumn(column);
    if (!id) {
        return true;
    }
    const nutrition::Nutrient& nutrient = nutrition::NutrientOf(*id);
    return nutrition::ShowsIn(nutrient, nutrition::ShownInCsv) &&
           nutrient.Keeping == nutrition::NutrientKeeping::DataFile;
}

std::string_view ColumnLabel(FoodColumn column) {
    const auto nutrient = NutrientOfColumn(column);
    return nutrient ? nutrition::NutrientOf(*nutrient).Label : NameColumnLabel;
}

std::optional<FoodColumn> ColumnNamed(std::string_view cell) {
    // Owns the lower-cased bytes that the views below point into.
    const std::string text = LowerAscii(TrimBlanks(cell));
    const std::string_view whole = text;
    if (whole.ends_with(')')) {
        const std::size_t open = whole.rfind('(');
        if (open == std::string_view::npos) {
            return std::nullopt;
        }
        // In "fat (g)" the size is 7 and open is 4, so one character from 5 on is taken: "g".
        const std::string_view unit = TrimBlanks(whole.substr(open + 1, whole.size() - open - 2));
        // Empty parentheses name no column, rather than counting as no unit.
        return unit.empty() ? std::nullopt : Match(TrimBlanks(whole.substr(0, open)), unit);
    }
    // The whole text goes first, so that "total fat" is not split into "total" with the unit
    // "fat".
    if (const auto column = Match(whole, "")) {
        return column;
    }
    // "Fat g": the unit after the last blank.
    const std::size_t blank = whole.find_last_of(" \t");
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    // "total fat g" splits at its last blank into "total fat" and "g".
    return Match(TrimBlanks(whole.substr(0, blank)), whole.substr(blank + 1));
}

} // namespace exchange
