#pragma once

#include "tools/food_table.h"

#include <cstdint>
#include <vector>

namespace tools {

/// The bytes of the data file that ships, or why it cannot be made.
struct ShippedDataFile {
    std::vector<std::uint8_t> Bytes;
    /// Foods the food list refused (empty when Bytes is the file).
    std::vector<FoodTableError> Errors;
};

/// The data file a new user starts with: zero totals, 28 empty meals and the
/// table's foods, each made by FoodItem::Make as the Add Item dialog makes
/// it, in the food list's sorted order.
ShippedDataFile BuildShippedDataFile(const std::vector<FoodTableEntry>& foods);

} // namespace tools
