#pragma once

#include "nutrition/food_name.h"
#include "nutrition/nutrient_values.h"
#include "nutrition/real48.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace nutrition {

/// One food: 62 bytes, the same in memory and in the data file.
///
/// DisplayText is the row the food list shows: the name padded with blanks to
/// 33 characters, then calories, fat and cholesterol as five-character
/// columns, each after a blank, then a terminating zero. Characters are single
/// bytes, kept as typed. A food read from a file keeps its bytes exactly.
struct FoodItem {
    static constexpr std::size_t Size = 62;
    static constexpr std::size_t DisplayTextSize = 52;
    /// Characters of the name, which is also the sort key and the meal entry.
    static constexpr std::size_t NameLength = FoodName::Length;
    /// Characters of the row shown in the food list (name and three columns).
    static constexpr std::size_t RowLength = 51;

    std::array<char, DisplayTextSize> DisplayText{};
    std::int16_t Calories = 0;
    Real48 Fat;
    std::int16_t Cholesterol = 0;

    /// Builds a food as the food item dialog does: name (at most 33
    /// characters are used), then each number column written as
    /// IntToText/RealToText with width 5 and capacity 6, cut to five
    /// characters by the blank that follows it.
    static FoodItem Make(std::string_view name, std::int16_t calories, Real48 fat,
                         std::int16_t cholesterol);

    /// The 62 stored bytes, taken as they are.
    static FoodItem FromBytes(std::span<const std::uint8_t, Size> bytes);
    void ToBytes(std::span<std::uint8_t, Size> out) const;

    /// The first 33 characters of DisplayText: the name padded with blanks.
    std::string_view Name() const { return {DisplayText.data(), NameLength}; }
    /// The name as a FoodName, its 33 characters kept exactly.
    FoodName HeldName() const { return FoodName::Held(Name()); }
    /// The 51 characters the food list shows.
    std::string_view Row() const { return {DisplayText.data(), RowLength}; }
    /// Calories, fat and cholesterol, as added to totals and meals.
    NutrientValues Values() const { return {Calories, Fat, Cholesterol}; }

    friend bool operator==(const FoodItem&, const FoodItem&) = default;
};

} // namespace nutrition
