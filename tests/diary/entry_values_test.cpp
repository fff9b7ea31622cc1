/*
 * Checks the two lookups that lead from a food's values per serving to the values of an entry.
 * PerServingOf finds one nutrient in the food, and ValueOf gives that nutrient for the amount
 * eaten, counted in servings or in grams. Both give std::nullopt, not 0, when there is no answer.
 */
#include "diary/entry_values.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace diary {
namespace {

constexpr int Calories = 208;
constexpr int Protein = 203;
constexpr int Sodium = 307;

Entry EntryOf(Amount eaten, std::optional<nutrition::Thousandths> servingGrams) {
    Entry entry;
    entry.Name = "Apple pie";
    entry.Eaten = eaten;
    entry.Food.PerServing = {{Protein, 2'125}, {Calories, 411'000}, {Sodium, 327'000}};
    // Puts the values in ascending order of nutrient number however the list above is written;
    // 203, 208 and 307 already are.
    std::ranges::sort(entry.Food.PerServing, {}, &Value::Nutrient);
    entry.Food.ServingGrams = servingGrams;
    return entry;
}

struct Case {
    Amount Eaten;
    // Amounts in grams need this weight: 62'500 of 125'000 is half a serving. Missing or 0, it
    // leaves them without a value, while amounts in servings do without it.
    std::optional<nutrition::Thousandths> ServingGrams;
    int Nutrient;
    nutrition::NutrientAmount Expected;
};

// Worked by hand: per serving times the amount, one rounding, half away.
const Case Cases[] = {
    {{1'000, AmountUnit::Servings}, 125'000, Protein, 2'125},
    {{2'500, AmountUnit::Servings}, std::nullopt, Protein, 5'313}, // 5312.5
    {{1, AmountUnit::Servings}, std::nullopt, Calories, 411},      // a thousandth of 411 kcal
    {{333, AmountUnit::Servings}, std::nullopt, Protein, 708},     // 707.625
    {{1'000'000, AmountUnit::Servings}, std::nullopt, Sodium, 327'000'000},
    {{62'500, AmountUnit::Grams}, 125'000, Protein, 1'063}, // half of 2125, 1062.5
    {{100'000, AmountUnit::Grams}, 125'000, Calories, 328'800},
    {{100, AmountUnit::Grams}, 125'000, Protein, 2}, // 1.7
    {{100'000, AmountUnit::Grams}, std::nullopt, Protein, std::nullopt},
    {{100'000, AmountUnit::Grams}, 0, Protein, std::nullopt},
    {{1'000, AmountUnit::Servings}, 125'000, 204, std::nullopt}, // fat not known
};

TEST(EntryValues, AmountTimesValuePerServingRoundedOnce) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(testing::Message()
                     << c.Eaten.Value
                     << (c.Eaten.Unit == AmountUnit::Grams ? " mg of nutrient "
                                                           : " thousandths of a serving, nutrient ")
                     << c.Nutrient);
        EXPECT_EQ(ValueOf(EntryOf(c.Eaten, c.ServingGrams), c.Nutrient), c.Expected);
    }
}

TEST(EntryValues, PerServingFindsEachNutrientAndNoOther) {
    const Entry entry = EntryOf({1'000, AmountUnit::Servings}, std::nullopt);
    EXPECT_EQ(PerServingOf(entry.Food, Protein), 2'125);
    EXPECT_EQ(PerServingOf(entry.Food, Calories), 411'000);
    EXPECT_EQ(PerServingOf(entry.Food, Sodium), 327'000);
    // 205 is missing but lies between 203 and 208, so a search that stops at the next higher
    // number must still compare it.
    EXPECT_EQ(PerServingOf(entry.Food, 205), std::nullopt);
    EXPECT_EQ(PerServingOf(FoodSnapshot{}, Protein), std::nullopt);
}

} // namespace
} // namespace diary
