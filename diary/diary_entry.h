#pragma once

// An entry of the diary: a food eaten on a date, in an amount, with the
// values its food had per serving when it was logged. Without Qt, for the
// diary's store, its rules, its files and its windows alike.

#include "nutrition/thousandths.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace diary {

/// A calendar date as the user saw it when logging: days since 1970-01-01
/// in the Gregorian calendar, with no time of day and no zone, so that a
/// change of zone or of daylight saving never moves an entry to another day.
struct Date {
    std::int32_t Days = 0;

    friend auto operator<=>(const Date&, const Date&) = default;
};

/// One nutrient's value per serving, by its USDA number (calories 208, fat
/// 204 and cholesterol 601 among the others), in thousandths of its unit.
struct Value {
    int Nutrient = 0;
    nutrition::Thousandths Amount = 0;

    friend bool operator==(const Value&, const Value&) = default;
};

/// A food's values per serving as they were when it was logged. Once stored
/// it never changes: editing or deleting the food later leaves the past as
/// it was eaten.
struct FoodSnapshot {
    /// Ordered by nutrient number, each nutrient at most once; a nutrient
    /// that is not here is not known (which is not 0).
    std::vector<Value> PerServing;
    /// The weight of one serving in thousandths of a gram, when known.
    std::optional<nutrition::Thousandths> ServingGrams;
    /// The food's number in the USDA tables, when known.
    std::optional<std::int64_t> Ndb;

    friend bool operator==(const FoodSnapshot&, const FoodSnapshot&) = default;
};

/// What an amount counts.
enum class AmountUnit { Servings, Grams };

/// How much was eaten, as the user gave it: thousandths of a serving, or
/// thousandths of a gram of a food whose serving weight is known.
struct Amount {
    nutrition::Thousandths Value = 0;
    AmountUnit Unit = AmountUnit::Servings;

    friend bool operator==(const Amount&, const Amount&) = default;
};

/// One food eaten on one day.
struct Entry {
    /// The store's number for the entry; 0 for one not stored yet.
    std::int64_t Id = 0;
    Date Day;
    /// The food's name: a food list name's bytes without its trailing
    /// blanks and zeros, or a reference food's full name. A rename of the
    /// food renames it.
    std::string Name;
    Amount Eaten;
    FoodSnapshot Food;

    friend bool operator==(const Entry&, const Entry&) = default;
};

} // namespace diary
