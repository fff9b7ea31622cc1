#include "mainwin/food_speech.h"

#include <string_view>

namespace mainwin {
namespace {

// The row's columns after the name: a blank, then five characters, three
// times (calories, fat, cholesterol).
constexpr std::size_t ColumnWidth = 5;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string_view Column(const nutrition::FoodItem& food, std::size_t column) {
    const std::size_t start = nutrition::FoodItem::NameLength + 1 + column * (ColumnWidth + 1);
    std::string_view text = food.Row().substr(start, ColumnWidth);
    // A row read from a file may end early; what follows a zero is not shown.
    text = text.substr(0, text.find('\0'));
    return Trimmed(text);
}

} // namespace

std::string SpokenFood(const nutrition::FoodItem& food) {
    std::string_view name = food.Name();
    name = name.substr(0, name.find('\0'));
    // Only the padding goes: a name that starts with blanks is read as typed.
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    std::string spoken(name);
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
    spoken += Trimmed(shown.Calories);
    spoken += " calories, ";
    spoken += Trimmed(shown.Fat);
    spoken += " grams fat, ";
    spoken += Trimmed(shown.Cholesterol);
    spoken += " milligrams cholesterol, ";
    spoken += Trimmed(shown.PercentFat);
    spoken += " percent fat";
    return spoken;
}

} // namespace mainwin
