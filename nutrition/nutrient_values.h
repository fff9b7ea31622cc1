#pragma once

#include "nutrition/real48.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace nutrition {

/// Calories, grams of fat and milligrams of cholesterol: what a food holds,
/// what a meal sums to and what the running totals have reached. Stored as 10
/// bytes, a 16-bit integer, a Real48 and a 16-bit integer, little-endian, in
/// foods, meals and the data file's header alike.
struct NutrientValues {
    static constexpr std::size_t Size = 10;

    std::int16_t Calories = 0;
    Real48 Fat;
    std::int16_t Cholesterol = 0;

    /// The 10 stored bytes, taken as they are (a Real48 zero keeps its
    /// stray bytes).
    static NutrientValues FromBytes(std::span<const std::uint8_t, Size> bytes);
    void ToBytes(std::span<std::uint8_t, Size> out) const;

    /// Equal when every field is: the Fat bytes included (SameValues
    /// compares the numbers).
    friend bool operator==(const NutrientValues&, const NutrientValues&) = default;
};

/// Equal numbers: calories and cholesterol, and fat by Real48 SameValue, so
/// a zero fat with stray bytes equals every other zero.
bool SameValues(const NutrientValues& a, const NutrientValues& b);

/// a + b held in 16 bits. A sum beyond the range stops at -32768 or 32767
/// rather than wrapping to the other sign, so a total never turns negative
/// from adding, and the shown text and the stored value stay the same number.
std::int16_t SumInt16(std::int16_t a, std::int32_t b);

/// Field by field: calories and cholesterol by SumInt16, fat by Real48 Add.
NutrientValues Add(const NutrientValues& a, const NutrientValues& b);
/// Field by field: calories and cholesterol by SumInt16 (saturating), fat by
/// Real48 Subtract.
NutrientValues Subtract(const NutrientValues& a, const NutrientValues& b);

/// The share of calories from fat as a fraction (0.25 shows as 25 percent):
/// fat * 9 / calories, multiplied first, each step rounded, when calories >
/// 0; zero otherwise.
Real48 PercentFatOf(const NutrientValues& values);

} // namespace nutrition
