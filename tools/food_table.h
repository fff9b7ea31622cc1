#pragma once

#include "nutrition/real48.h"
#include "tools/source_foods.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// One food of the table: its name, which source food and measure it is, and
/// the values worked out from the source as Find Food works them out.
struct FoodTableEntry {
    /// 1-based line of the table that holds the food.
    int Line = 0;
    /// The name as written (1 to 33 characters).
    std::string Name;
    /// The source food's number ("01001").
    std::string Ndb;
    /// The household measure's number in weights.tsv; 0 is 100 g.
    int Seq = 0;
    /// How many of that measure the serving is, as written ("1", "0.5").
    std::string Count;
    /// The serving's weight in grams, to 0.01 g.
    std::string Grams;
    std::int16_t Calories = 0;
    nutrition::Real48 Fat;
    std::int16_t Cholesterol = 0;
};

/// A line that cannot be used, and why.
struct FoodTableError {
    /// 1-based line of the table.
    int Line = 0;
    std::string Message;
};

/// What a table holds: its foods in table order, and every bad line.
struct FoodTable {
    std::vector<FoodTableEntry> Foods;
    std::vector<FoodTableError> Errors;
};

/// Reads the text of a food table: tab-separated, its first line that is
/// neither blank nor a comment (starting with `#`) a header naming at least
/// the columns name, ndb, seq and count in any order (other columns are
/// ignored); then one food a line. Blank and comment lines are skipped, a
/// trailing carriage return is ignored.
///
/// A food line is refused (and reported with its line number) unless: it has
/// as many fields as the header; its name is 1 to 33 plain printable ASCII
/// characters, does not start with a blank and is not the name of an earlier
/// line ignoring the case of a-z; its ndb is a food of source that gives
/// energy, fat and cholesterol; its seq is 0 or one of that food's measures;
/// its count is a decimal above zero; and the values fit the food item dialog
/// (reference::ServingValuesFor).
FoodTable ParseFoodTable(std::string_view text, const SourceFoods& source);

} // namespace tools
