/*
 * Keeps running sums per nutrient as foods are counted in and out. Add and Subtract share Count,
 * which changes the number of foods and one row per nutrient the food has. Lacking foods are not
 * stored but derived from the two counts. Once the totals are not known, counting does nothing and
 * Sum gives nothing.
 */
#include "userdb/extra_totals.h"

#include <algorithm>
#include <limits>

namespace userdb {
namespace {

// Sums stop at the ends of the range rather than wrap: a total never turns
// to the other sign from adding.
std::int64_t Saturated(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // Addition overflows only when both numbers have the same sign, so the sign of b alone tells
    // which end was passed.
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

} // namespace

ExtraTotals ExtraTotals::NotKnown() {
    ExtraTotals totals;
    totals.known_ = false;
    return totals;
}

// The rows are taken as given, without sorting; Count searches them by halves and relies on their
// order.
ExtraTotals ExtraTotals::Kept(std::int64_t foods, std::vector<NutrientTotal> nutrients) {
    ExtraTotals totals;
    totals.foods_ = foods;
    totals.nutrients_ = std::move(nutrients);
    return totals;
}

void ExtraTotals::Add(const FoodExtras& food) {
    Count(food, 1);
}

void ExtraTotals::Subtract(const FoodExtras& food) {
    Count(food, -1);
}

void ExtraTotals::Count(const FoodExtras& food, int sign) {
    if (!known_) {
        return;
    }
    foods_ = Saturated(foods_, sign);
    for (const NutrientAmount& amount : food.Values) {
        auto place = std::lower_bound(
            nutrients_.begin(), nutrients_.end(), amount.Nutrient,
            [](const NutrientTotal& total, int number) { return total.Nutrient < number; });
        // A nutrient seen for the first time gets a zero row at the place found, which keeps the
        // order. Rows stay even when subtracting brings them back to 0.
        if (place == nutrients_.end() || place->Nutrient != amount.Nutrient) {
            place = nutrients_.insert(place, {amount.Nutrient, 0, 0});
        }
        place->Thousandths = Saturated(place->Thousandths, sign * amount.Thousandths);
        place->KnownFoods = Saturated(place->KnownFoods, sign);
    }
}

const NutrientTotal* ExtraTotals::TotalOf(int nutrient) const {
    const auto place = std::find_if(nutrients_.begin(), nutrients_.end(),
                                    [&](const NutrientTotal& t) { return t.Nutrient == nutrient; });
    return place == nutrients_.end() ? nullptr : &*place;
}

std::optional<std::int64_t> ExtraTotals::Sum(int nutrient) const {
    if (!known_) {
        return std::nullopt;
    }
    const NutrientTotal* total = TotalOf(nutrient);
    return total == nullptr ? 0 : total->Thousandths;
}

std::int64_t ExtraTotals::Lacking(int nutrient) const {
    if (!known_) {
        return 0;
    }
    const NutrientTotal* total = TotalOf(nutrient);
    // With 3 foods counted and 2 having the nutrient, 3 - 2 leaves 1 lacking; without a row, all 3
    // lack it.
    return Saturated(foods_, total == nullptr ? 0 : -total->KnownFoods);
}

} // namespace userdb
