/*
 * Looks up, changes and checks a food's extra values, held as a list sorted by nutrient number.
 * ValueOf and Set both find their place by binary search, so they depend on the order that Set
 * keeps and WhyNotKept tests.
 */
#include "userdb/food_extras.h"

#include <algorithm>

namespace userdb {
namespace {

// The first amount whose nutrient is not below nutrient's.
template <class Amounts> auto PlaceOf(Amounts& values, int nutrient) {
    return std::lower_bound(
        values.begin(), values.end(), nutrient,
        [](const NutrientAmount& amount, int number) { return amount.Nutrient < number; });
}

} // namespace

std::optional<std::int64_t> FoodExtras::ValueOf(int nutrient) const {
    const auto place = PlaceOf(Values, nutrient);
    if (place == Values.end() || place->Nutrient != nutrient) {
        return std::nullopt;
    }
    return place->Thousandths;
}

// An amount of 0 is stored as a known 0; only an empty optional removes the nutrient. Setting 208
// in a list of 204 and 601 inserts it before 601.
void FoodExtras::Set(int nutrient, std::optional<std::int64_t> thousandths) {
    const auto place = PlaceOf(Values, nutrient);
    const bool present = place != Values.end() && place->Nutrient == nutrient;
    if (!thousandths) {
        if (present) {
            Values.erase(place);
        }
    } else if (present) {
        place->Thousandths = *thousandths;
    } else {
        Values.insert(place, {nutrient, *thousandths});
    }
}

std::optional<const char*> WhyNotKept(const FoodExtras& extras) {
    int previous = 0;
    for (const NutrientAmount& amount : extras.Values) {
        // As previous starts at 0, a number of 0 or less always lands here, and the second test
        // picks its reason; 204 after 208 gets the other.
        if (amount.Nutrient <= previous) {
            return amount.Nutrient <= 0 ? "a nutrient number is not above 0"
                                        : "nutrients are out of order or repeated";
        }
        if (amount.Thousandths < 0 || amount.Thousandths > MaxAmount) {
            return "an amount is below 0 or too large";
        }
        previous = amount.Nutrient;
    }
    if (extras.ServingMilligrams &&
        (*extras.ServingMilligrams < 0 || *extras.ServingMilligrams > MaxAmount)) {
        return "the serving weight is below 0 or too large";
    }
    if (extras.Ndb && *extras.Ndb <= 0) {
        return "the reference number is not above 0";
    }
    return std::nullopt;
}

} // namespace userdb
