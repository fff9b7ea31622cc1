#pragma once

// A few entries of the diary's CSV tests, worked by hand: a food in
// servings with its serving weight, one in grams, one without a weight.

#include "diary/calendar.h"
#include "diary/diary_entry.h"

#include <algorithm>
#include <string>
#include <vector>

namespace diary::testing {

inline constexpr int Calories = 208;
inline constexpr int Fat = 204;
inline constexpr int Cholesterol = 601;
inline constexpr int Protein = 203;
inline constexpr int Sodium = 307;

inline Date On(const char* text) {
    return *ReadDateText(text);
}

inline Entry MakeEntry(const char* date, std::string name, Amount eaten,
                       std::vector<Value> perServing,
                       std::optional<nutrition::Thousandths> servingGrams) {
    Entry entry;
    entry.Day = On(date);
    entry.Name = std::move(name);
    entry.Eaten = eaten;
    std::ranges::sort(perServing, {}, &Value::Nutrient);
    entry.Food.PerServing = std::move(perServing);
    entry.Food.ServingGrams = servingGrams;
    return entry;
}

/// Logged in this order; the second is of an earlier date.
inline std::vector<Entry> FixtureEntries() {
    return {
        MakeEntry("2027-01-05", "Apple pie", {1'500, AmountUnit::Servings},
                  {{Calories, 411'000}, {Fat, 19'375}, {Protein, 2'125}}, 125'000),
        // Latin-1 é, quotes and a comma.
        MakeEntry("2027-01-04", "Caf\xE9 \"Noir\", large", {200'000, AmountUnit::Grams},
                  {{Calories, 5'000}, {Sodium, 1'500}}, 240'000),
        MakeEntry("2027-01-05", "=1+1", {2'000, AmountUnit::Servings},
                  {{Calories, 100'000}, {Fat, 0}, {Cholesterol, 30'000}}, std::nullopt),
        MakeEntry("2027-01-07", "Outside the range", {1'000, AmountUnit::Servings},
                  {{Calories, 1'000}}, std::nullopt),
    };
}

} // namespace diary::testing
