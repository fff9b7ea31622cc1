#pragma once

// The CSV columns of the nutrients kept beside the data file: what a header
// cell may call one, and how an exported header names it.

#include "nutrition/nutrient_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace exchange {

/// What a header cell that is not one of the four food columns names.
struct ExtraColumn {
    enum class Kind {
        /// No nutrient and no serving: the column is ignored.
        None,
        /// A nutrient of the source (Nutrient).
        Nutrient,
        /// The serving's weight in grams.
        Serving,
        /// A nutrient's name with a unit that is not its own
        /// (Units: its unit or units).
        WrongUnit,
        /// A name that more than one nutrient has, with no unit to choose
        /// (Units: theirs).
        UnitNeeded,
    };
    Kind What = Kind::None;
    const nutrition::NutrientDefinition* Nutrient = nullptr;
    /// The unit the cell gives, as written (UTF-8), for WrongUnit.
    std::string Unit;
    /// For WrongUnit and UnitNeeded: the units the name may take.
    std::vector<std::string_view> Units;
};

/// The nutrient or serving a header cell names, case and blanks aside: a
/// nutrient's name as the source gives it, a common name for it ("carbs",
/// "fiber", "fibre", "sat fat", "Vitamin C") or its INFOODS tag ("PROCNT"),
/// then a unit in parentheses or after a blank, which must be the nutrient's
/// where one is given and is needed where the name alone picks more than one
/// ("Energy (kJ)", "Vitamin D (µg)" or "(IU)"). "µg" may be written mcg, ug
/// or with a Latin-1 or Greek µ. The serving is "Serving (g)", "Serving
/// weight (g)" or "Serving size (g)", with its unit.
ExtraColumn ExtraColumnNamed(std::string_view cell);

/// An exported header's cell for a nutrient: "name (unit)", as
/// ExtraColumnNamed reads it back.
std::string ColumnHeading(const nutrition::NutrientDefinition& nutrient);

/// The serving column's heading.
inline constexpr std::string_view ServingHeading = "Serving (g)";

} // namespace exchange
