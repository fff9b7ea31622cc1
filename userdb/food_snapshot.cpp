#include "userdb/food_snapshot.h"

#include "nutrition/nutrient_table.h"

#include <algorithm>

namespace userdb {

diary::FoodSnapshot SnapshotOf(const nutrition::FoodItem& food, const FoodExtras& extras) {
    diary::FoodSnapshot snapshot;
    const nutrition::NutrientValues values = food.Values();
    const std::optional<nutrition::Thousandths> fat = nutrition::ThousandthsOfReal(values.Fat);
    for (const NutrientAmount& amount : extras.Values) {
        // Only the table's nutrients: a number it does not hold (a database
        // edited by hand) could be neither shown nor written to a file, so
        // an export and its import would lose it.
        if (amount.Nutrient != CaloriesNutrient && amount.Nutrient != FatNutrient &&
            amount.Nutrient != CholesterolNutrient &&
            nutrition::FindNutrient(amount.Nutrient) != nullptr) {
            snapshot.PerServing.push_back({amount.Nutrient, amount.Thousandths});
        }
    }
    snapshot.PerServing.push_back({CaloriesNutrient, std::int64_t{values.Calories} * 1000});
    if (fat) {
        snapshot.PerServing.push_back({FatNutrient, *fat});
    }
    snapshot.PerServing.push_back({CholesterolNutrient, std::int64_t{values.Cholesterol} * 1000});
    std::ranges::sort(snapshot.PerServing, std::ranges::less{}, &diary::Value::Nutrient);
    // A serving that weighs nothing gives no grams to count by.
    if (extras.ServingMilligrams && *extras.ServingMilligrams > 0) {
        snapshot.ServingGrams = extras.ServingMilligrams;
    }
    snapshot.Ndb = extras.Ndb;
    return snapshot;
}

std::string EntryNameOf(const nutrition::FoodItem& food) {
    const std::string_view name = food.Name();
    const std::size_t end = name.find_last_not_of(std::string_view(" \0", 2));
    return std::string(name.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

} // namespace userdb
