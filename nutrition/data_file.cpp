#include "data_file.h"

#include "byte_order.h"

#include <algorithm>

namespace nutrition {

namespace {

using namespace detail;

// Byte offsets inside the totals header; bytes 10-11 are the reserved word.
constexpr std::size_t CaloriesAt = 0;
constexpr std::size_t FatAt = 2;
constexpr std::size_t CholesterolAt = 8;

TotalsHeader ReadTotals(std::span<const std::uint8_t> bytes) {
    TotalsHeader totals;
    totals.Calories = ReadInt16(bytes.subspan(CaloriesAt));
    totals.Fat = ReadReal48(bytes.subspan(FatAt));
    totals.Cholesterol = ReadInt16(bytes.subspan(CholesterolAt));
    return totals;
}

} // namespace

DataFileContents ParseDataFile(std::span<const std::uint8_t> bytes) {
    // Each part is read whole or not at all; once one part is missing, every
    // later part is missing too, so the rest stays zero.
    DataFileContents contents;
    if (bytes.size() < TotalsHeader::Size) {
        return contents;
    }
    contents.Totals = ReadTotals(bytes.first(TotalsHeader::Size));
    std::size_t offset = TotalsHeader::Size;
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

std::vector<std::uint8_t> SerializeDataFile(const TotalsHeader& totals, const WeeklyMenu& menu,
                                            const FoodList& foods) {
    std::vector<std::uint8_t> bytes(DataFileHeadSize +
                                    FoodItem::Size * static_cast<std::size_t>(foods.Count()));
    const std::span<std::uint8_t> out(bytes);
    WriteInt16(totals.Calories, out.subspan(CaloriesAt));
    WriteReal48(totals.Fat, out.subspan(FatAt));
    WriteInt16(totals.Cholesterol, out.subspan(CholesterolAt));
    // The reserved word stays zero, whatever the file held when it was read.
    std::size_t offset = TotalsHeader::Size;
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
