#pragma once

#include "nutrition/real48.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// One food of the table, with the numbers read as the food item dialog reads
/// them (TextToInt for calories and cholesterol, TextToReal for fat).
struct FoodTableEntry {
    /// 1-based line of the table that holds the food.
    int Line = 0;
    /// The name as written, trailing blanks removed (1 to 33 characters).
    std::string Name;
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

/// Reads the text of a food table: one food a line as
/// `name | calories | fat | cholesterol`; blank lines and lines starting with
/// `#` are skipped, a trailing carriage return is ignored.
///
/// A food line is refused (and reported with its line number) unless: its name
/// is 1 to 33 plain printable ASCII characters and does not start with a blank;
/// no earlier line has the same name, ignoring the case of a-z; each number
/// is at most 5 characters, as the dialog fields take them, and reads without
/// error; calories and cholesterol lie within -32768..32767; fat is written
/// with digits and at most one decimal, without an exponent.
FoodTable ParseFoodTable(std::string_view text);

} // namespace tools
