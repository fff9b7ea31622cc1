#pragma once

#include "exchange/food_extras.h"
#include "nutrition/food_list.h"

#include <string>

namespace exchange {

/// The food table as CSV text (RFC 4180, UTF-8, lines ending in CR LF): a
/// header row naming the name and each nutrient the files hold
/// (Name,Calories,Fat,Cholesterol), then every food in table order.
/// A name loses the blanks that pad it and is quoted whenever the import
/// would read it otherwise: when it holds a comma, a quote, a line break or
/// another control character, or starts or ends with a blank. One a
/// spreadsheet would take for a formula gets a leading apostrophe. Importing
/// the text into the same table then finds every food unchanged, as long as
/// the names are distinct, not blank and free of control characters.
/// A whole number (calories, cholesterol) is written as an integer, a Real48
/// (fat) as the shortest text that reads back as the same stored bytes
/// (FatText), found once for each distinct value.
std::string ExportFoods(const nutrition::FoodList& foods);

/// ExportFoods with each food's other values (extrasAt, by table index):
/// after Cholesterol a column for each nutrient kept beside the data file
/// that some food has a value for, in the source's order, headed "name
/// (unit)" (ColumnHeading), then "Serving (g)" when some food has a serving.
/// A value is written as it is stored (ThousandthsText), one not known as a
/// blank cell. When no food has any, the text is ExportFoods(foods)'s.
std::string ExportFoods(const nutrition::FoodList& foods, const FoodExtrasAt& extrasAt);

} // namespace exchange
