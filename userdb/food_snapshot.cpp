#include "userdb/food_snapshot.h"

#include <algorithm>

namespace userdb {

diary::FoodSnapshot SnapshotOf(const nutrition::FoodItem& food, const FoodExtras& extras) {
    diary::FoodSnapshot snapshot;
    const nutrition::NutrientValues values = food.Values();
    const std::optional<nutrition::Thousandths> fat = nutrition::ThousandthsOfReal(values.Fat);
    for (const NutrientAmount& amount : extras.Values) {
        if (amount.Nutrient != CaloriesNutrient && amount.Nutrient != FatNutrient &&
            amount.Nutrient != CholesterolNutrient) {
            snapshot.PerServing.push_back({amount.Nutrient, amount.Thousandths});
        }
    }
    snapshot.PerServing.push_back({CaloriesNutrient, std::int64_t{values.Calories} * 1000});
    if (fat) {
        snapshot.PerServing.push_back({FatNutrient, *fat});
    }
    snapshot.PerServing.push_back({CholesterolNutrient, std::int64_t{values.Cholesterol} * 1000});
    std::ranges::sort(snapshot.PerServing, std::ranges::less{}, &diary::Value::Nutrient);
    snapshot.ServingGrams = extras.ServingMilligrams;
    snapshot.Ndb = extras.Ndb;
    return snapshot;
}

std::string EntryNameOf(const nutrition::FoodItem& food) {
    const std::string_view name = food.Name();
    const std::size_t end = name.find_last_not_of(std::string_view(" \0", 2));
    return std::string(name.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

} // namespace userdb
