#pragma once

#include "nutrition/file_io.h"
#include "nutrition/food_list.h"
#include "nutrition/meal_record.h"
#include "nutrition/nutrient_values.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace nutrition {

/// The data file's header: the running totals (calories, fat, cholesterol)
/// and a reserved word written as zero.
inline constexpr std::size_t TotalsHeaderSize = NutrientValues::Size + 2;

/// Everything the program keeps between runs.
struct DataFileContents {
    /// The running totals.
    NutrientValues Totals;
    WeeklyMenu Menu{};
    FoodList Foods;
};

/// Size of a data file holding no foods: the header and the 28 meals.
inline constexpr std::size_t DataFileHeadSize = TotalsHeaderSize + MealSlots * MealRecord::Size;

/// Reads a data file's bytes. Nothing here fails: a part that the bytes end
/// in reads as zeros, with everything after it (a file shorter than the header
/// gives zero totals, empty meals and no foods; one that ends inside the meals
/// gives empty meals from there on and no foods; a torn last food is dropped).
/// Foods keep the file's order, equal names included; foods past the
/// FoodList::MaxCount the list can hold are left out (compare Foods.Count()
/// with the file's length to tell).
DataFileContents ParseDataFile(std::span<const std::uint8_t> bytes);

/// Reads the data file at path as ParseDataFile reads its bytes, the foods
/// straight into the list's own storage, so that a large table is not held
/// twice while it loads. Nothing when the file cannot be read (as for
/// ReadWholeFile, whose read hook read is).
std::optional<DataFileContents> ReadDataFile(const std::filesystem::path& path,
                                             const ReadFunction& read = {});

/// The bytes of a data file: 12920 + 62 * Count bytes, reserved word zero.
std::vector<std::uint8_t> SerializeDataFile(const NutrientValues& totals, const WeeklyMenu& menu,
                                            const FoodList& foods);

} // namespace nutrition
