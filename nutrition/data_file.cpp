#include "nutrition/data_file.h"

#include <algorithm>

namespace nutrition {

namespace {

// The totals open the header; the reserved word follows them.
constexpr std::size_t TotalsAt = 0;

} // namespace

DataFileContents ParseDataFile(std::span<const std::uint8_t> bytes) {
    // Each part is read whole or not at all; once one part is missing, every
    // later part is missing too, so the rest stays zero.
    DataFileContents contents;
    if (bytes.size() < TotalsHeaderSize) {
        return contents;
    }
    contents.Totals = NutrientValues::FromBytes(bytes.subspan<TotalsAt, NutrientValues::Size>());
    std::size_t offset = TotalsHeaderSize;
    for (MealRecord& meal : contents.Menu) {
        if (bytes.size() - offset < MealRecord::Size) {
            // The meal the bytes end in and all after it stay empty meals.
            return contents;
        }
        meal = MealRecord::FromBytes(bytes.subspan(offset).first<MealRecord::Size>());
        offset += MealRecord::Size;
    }
    // Loading keeps the file's order and its equal names; a torn last food is
    // left out.
    contents.Foods.SetLoading(true);
    while (bytes.size() - offset >= FoodItem::Size) {
        const FoodItem food = FoodItem::FromBytes(bytes.subspan(offset).first<FoodItem::Size>());
        if (contents.Foods.Insert(food) == FoodList::InsertResult::Full) {
            break;
        }
        offset += FoodItem::Size;
    }
    contents.Foods.SetLoading(false);
    return contents;
}

std::vector<std::uint8_t> SerializeDataFile(const NutrientValues& totals, const WeeklyMenu& menu,
                                            const FoodList& foods) {
    std::vector<std::uint8_t> bytes(DataFileHeadSize +
                                    FoodItem::Size * static_cast<std::size_t>(foods.Count()));
    const std::span<std::uint8_t> out(bytes);
    totals.ToBytes(out.subspan<TotalsAt, NutrientValues::Size>());
    // The reserved word stays zero, whatever the file held when it was read.
    std::size_t offset = TotalsHeaderSize;
    for (const MealRecord& meal : menu) {
        meal.ToBytes(out.subspan(offset).first<MealRecord::Size>());
        offset += MealRecord::Size;
    }
    for (int index = 0; index < foods.Count(); ++index) {
        foods.At(index).ToBytes(out.subspan(offset).first<FoodItem::Size>());
        offset += FoodItem::Size;
    }
    return bytes;
}

} // namespace nutrition
