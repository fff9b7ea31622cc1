#pragma once

#include "nutrition/nutrient_values.h"
#include "nutrition/real48.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nutrition {

/// One meal of the weekly menu, 461 bytes when stored (the data file and menu
/// files use the same layout).
///
/// Names is the raw name area: entry j (34 bytes) starts at byte 34 * j and
/// holds a zero-terminated name of at most 33 characters. Only entries
/// 0..Count-1 mean anything; every other byte is kept as it was read and is
/// written back unchanged.
struct MealRecord {
    static constexpr std::size_t Size = 461;
    static constexpr std::size_t NamesSize = 443;
    static constexpr std::size_t EntrySize = 34;
    static constexpr std::size_t NameLength = 33;
    static constexpr int MaxCount = 10;

    std::array<std::uint8_t, NamesSize> Names{};
    std::int16_t Count = 0;
    /// The sums of the meal's foods.
    NutrientValues Values;
    /// The share of calories from fat, kept as the meal's commands left it.
    Real48 PercentFat;

    static MealRecord FromBytes(std::span<const std::uint8_t, Size> bytes);
    void ToBytes(std::span<std::uint8_t, Size> out) const;

    /// The names in use, safe for any stored bytes: Count is taken within
    /// 0..10, and a name ends at its zero or after 33 characters.
    std::vector<std::string> NamesInUse() const;
    /// Entry index's name (index 0..9), ending at its zero or after 33
    /// characters.
    std::string NameAt(int index) const;
    /// Writes name (at most 33 characters) and its zero into entry index
    /// (0..9); the entry's bytes after the zero keep what they held.
    void SetName(int index, std::string_view name);

    friend bool operator==(const MealRecord&, const MealRecord&) = default;
};

/// Meals are numbered 1..28, four a day from Sunday Breakfast to Saturday
/// Snacks; WeeklyMenu[slot - 1] is slot's meal.
inline constexpr int MealSlots = 28;
using WeeklyMenu = std::array<MealRecord, MealSlots>;

} // namespace nutrition
