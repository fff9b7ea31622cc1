#pragma once

// Foods written as plain values for the import and round-trip tests, and the
// data file on disk that the tests import into.

#include "nutrition/data_file.h"
#include "nutrition/food_item.h"
#include "nutrition/food_list.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace exchangetest {

/// A food as a test states it: the fat as the text a user would type.
struct FoodSpec {
    std::string Name;
    std::int16_t Calories = 0;
    const char* Fat = "0";
    std::int16_t Cholesterol = 0;
};

/// The bytes of a CSV text as the import reads them.
std::span<const std::uint8_t> BytesOf(const std::string& text);

/// The food the Add Item dialog would make of spec.
nutrition::FoodItem MakeFood(const FoodSpec& spec);

/// A list holding the foods in the order given.
nutrition::FoodList ListOfSpecs(const std::vector<FoodSpec>& specs);

/// A folder of its own holding a calorie.dbt, removed with the object.
class DataFileOnDisk {
public:
    DataFileOnDisk();
    ~DataFileOnDisk();
    DataFileOnDisk(const DataFileOnDisk&) = delete;
    DataFileOnDisk& operator=(const DataFileOnDisk&) = delete;

    std::filesystem::path Path() const { return folder_ / "calorie.dbt"; }
    /// Writes totals, menu and foods as the program saves them.
    void Save(const nutrition::DataFileContents& contents) const;
    std::vector<std::uint8_t> Bytes() const;

private:
    std::filesystem::path folder_;
};

} // namespace exchangetest
