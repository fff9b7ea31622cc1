/*
 * Moves a meal between its 461 stored bytes and its fields, and reads or writes single names in
 * the raw name area. FromBytes and ToBytes share the offsets below, so each field returns to the
 * bytes it came from. NamesInUse limits Count, then has NameAt cut out each name.
 */
#include "nutrition/meal_record.h"

#include "nutrition/byte_order.h"

#include <algorithm>

namespace nutrition {

namespace {

using namespace detail;

// Byte offsets of the fields after the name area.
constexpr std::size_t CountAt = 443;
constexpr std::size_t ValuesAt = 445;
constexpr std::size_t PercentFatAt = 455;

bool ValidEntry(int index) {
    return index >= 0 && index < MealRecord::MaxCount;
}

} // namespace

MealRecord MealRecord::FromBytes(std::span<const std::uint8_t, Size> bytes) {
    MealRecord meal;
    std::copy_n(bytes.begin(), NamesSize, meal.Names.begin());
    meal.Count = ReadInt16(bytes.subspan(CountAt));
    meal.Values = NutrientValues::FromBytes(bytes.subspan<ValuesAt, NutrientValues::Size>());
    meal.PercentFat = ReadReal48(bytes.subspan(PercentFatAt));
    return meal;
}

void MealRecord::ToBytes(std::span<std::uint8_t, Size> out) const {
    std::copy(Names.begin(), Names.end(), out.begin());
    WriteInt16(Count, out.subspan(CountAt));
    Values.ToBytes(out.subspan<ValuesAt, NutrientValues::Size>());
    WriteReal48(PercentFat, out.subspan(PercentFatAt));
}

std::vector<std::string> MealRecord::NamesInUse() const {
    // A damaged or foreign file may hold any Count; only ten entries can ever
    // be meant, and all ten lie inside the name area.
    const int inUse = std::clamp<int>(Count, 0, MaxCount);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(inUse));
    for (int index = 0; index < inUse; ++index) {
        names.push_back(NameAt(index));
    }
    return names;
}

std::string MealRecord::NameAt(int index) const {
    if (!ValidEntry(index)) {
        return {};
    }
    // Entry 2 covers bytes 68 to 101; the search stops before byte 101, so a name without a zero
    // gives 33 characters.
    const auto entry = Names.begin() + static_cast<std::ptrdiff_t>(EntrySize) * index;
    const auto end = std::find(entry, entry + static_cast<std::ptrdiff_t>(NameLength), 0);
    return {entry, end};
}

// Count is not touched: a name written at or past it stays out of NamesInUse until the caller
// raises Count.
void MealRecord::SetName(int index, std::string_view name) {
    if (!ValidEntry(index)) {
        return;
    }
    name = name.substr(0, name.find('\0'));
    // At most 33 characters leave the entry's 34th byte for the zero, so the next entry is not
    // overwritten.
    name = name.substr(0, NameLength);
    const auto entry = Names.begin() + static_cast<std::ptrdiff_t>(EntrySize) * index;
    const auto end = std::transform(name.begin(), name.end(), entry,
                                    [](char c) { return static_cast<std::uint8_t>(c); });
    *end = 0;
}

} // namespace nutrition
