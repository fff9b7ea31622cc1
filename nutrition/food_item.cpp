#include "nutrition/food_item.h"

#include "nutrition/text_forms.h"

#include <algorithm>
#include <string>

namespace nutrition {

namespace {

// The numbers follow DisplayText.
constexpr std::size_t ValuesAt = 52;

// Column starts in DisplayText; each number column is five characters wide
// and the blank after it is written last, so a six-character text loses its
// sixth character to that blank.
constexpr std::size_t CaloriesColumn = 34;
constexpr std::size_t FatColumn = 40;
constexpr std::size_t CholesterolColumn = 46;
constexpr std::size_t ColumnWidth = 5;
constexpr int NumberWidth = 5;
constexpr int NumberCapacity = 6;

void PutColumn(std::array<char, FoodItem::DisplayTextSize>& text, std::size_t column,
               const std::string& number) {
    const std::size_t length = std::min(number.size(), ColumnWidth);
    std::copy_n(number.begin(), length, text.begin() + static_cast<std::ptrdiff_t>(column));
}

} // namespace

FoodItem FoodItem::Make(std::string_view name, std::int16_t calories, Real48 fat,
                        std::int16_t cholesterol) {
    FoodItem item;
    std::fill_n(item.DisplayText.begin(), RowLength, ' ');
    // The name is a zero-terminated text: whatever follows a zero is not part of it.
    const FoodName typed(name);
    std::copy(typed.Key().begin(), typed.Key().end(), item.DisplayText.begin());
    PutColumn(item.DisplayText, CaloriesColumn, IntToText(calories, NumberWidth, NumberCapacity));
    PutColumn(item.DisplayText, FatColumn, RealToText(fat, NumberWidth, 1, NumberCapacity));
    PutColumn(item.DisplayText, CholesterolColumn,
              IntToText(cholesterol, NumberWidth, NumberCapacity));
    item.DisplayText[RowLength] = '\0';
    item.Calories = calories;
    item.Fat = fat;
    item.Cholesterol = cholesterol;
    return item;
}

FoodItem FoodItem::FromBytes(std::span<const std::uint8_t, Size> bytes) {
    FoodItem item;
    std::transform(bytes.begin(), bytes.begin() + DisplayTextSize, item.DisplayText.begin(),
                   [](std::uint8_t byte) { return static_cast<char>(byte); });
    const auto values = NutrientValues::FromBytes(bytes.subspan<ValuesAt, NutrientValues::Size>());
    item.Calories = values.Calories;
    item.Fat = values.Fat;
    item.Cholesterol = values.Cholesterol;
    return item;
}

void FoodItem::ToBytes(std::span<std::uint8_t, Size> out) const {
    std::transform(DisplayText.begin(), DisplayText.end(), out.begin(),
                   [](char c) { return static_cast<std::uint8_t>(c); });
    Values().ToBytes(out.subspan<ValuesAt, NutrientValues::Size>());
}

} // namespace nutrition
