#include "mainwin/food_speech.h"

#include "nutrition/blanks.h"

#include <string_view>

namespace mainwin {
namespace {

// The row's columns after the name: a blank, then five characters, three
// times (calories, fat, cholesterol).
constexpr std::size_t ColumnWidth = 5;

std::string_view Column(const nutrition::FoodItem& food, std::size_t column) {
    const std::size_t start = nutrition::FoodItem::NameLength + 1 + column * (ColumnWidth + 1);
    std::string_view text = food.Row().substr(start, ColumnWidth);
    // A row read from a file may end early; what follows a zero is not shown.
    text = text.substr(0, text.find('\0'));
    return nutrition::Trim(text);
}

} // namespace

std::string SpokenFood(const nutrition::FoodItem& food) {
    // Only the padding goes: a name that starts with blanks is read as typed.
    std::string spoken(food.HeldName().Shown());
    spoken += ": ";
    spoken += Column(food, 0);
    spoken += " calories, ";
    spoken += Column(food, 1);
    spoken += " grams fat, ";
    spoken += Column(food, 2);
    spoken += " milligrams cholesterol";
    return spoken;
}

std::string SpokenTotals(const ValueTexts& shown) {
    std::string spoken = "Total ";
    spoken += nutrition::Trim(shown.Calories);
    spoken += " calories, ";
    spoken += nutrition::Trim(shown.Fat);
    spoken += " grams fat, ";
    spoken += nutrition::Trim(shown.Cholesterol);
    spoken += " milligrams cholesterol, ";
    spoken += nutrition::Trim(shown.PercentFat);
    spoken += " percent fat";
    return spoken;
}

} // namespace mainwin
