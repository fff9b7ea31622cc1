#pragma once

#include "exchange/food_import.h"
#include "mainwin/food_table.h"

namespace exchangewin {

/// Carries out an import the user agreed to through the food table: the new
/// foods are added and, when takeFileValues, foods already in the list take
/// the file's values, all written by the table's next Save. As after Add Item,
/// the first food added or changed (in list order) becomes selected and
/// stands in the pane's first row, unless it is among the last fifteen. The
/// totals and the meals stay as they were. Returns whether the list changed;
/// it does not when the plan cannot be imported.
bool ImportIntoFoodList(mainwin::FoodTable& table, const exchange::ImportPlan& plan,
                        bool takeFileValues);

} // namespace exchangewin
