#pragma once

#include "nutrition/food_list.h"

#include <string>

namespace exchange {

/// The food table as CSV text (RFC 4180, UTF-8, lines ending in CR LF): a
/// header row Name,Calories,Fat,Cholesterol, then every food in table order.
/// A name loses the blanks that pad it and is quoted when it holds a comma, a
/// quote or a line break; one a spreadsheet would take for a formula gets a
/// leading apostrophe. Calories and cholesterol are written as integers, fat
/// as the shortest text that reads back as the same stored bytes (FatText).
std::string ExportFoods(const nutrition::FoodList& foods);

} // namespace exchange
