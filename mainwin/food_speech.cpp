#include "mainwin/food_speech.h"

#include "nutrition/blanks.h"
#include "nutrition/nutrients.h"

#include <string_view>

namespace mainwin {
namespace {

using nutrition::Nutrient;
using nutrition::NutrientId;

// The row's columns after the name: a blank, then five characters, one
// column for each nutrient the food list shows.
constexpr std::size_t ColumnWidth = 5;
// Room for any number a spoken value makes: nothing is cut.
constexpr int SpokenCapacity = 64;

std::string_view Column(const nutrition::FoodItem& food, std::size_t column) {
    const std::size_t start = nutrition::FoodItem::NameLength + 1 + column * (ColumnWidth + 1);
    std::string_view text = food.Row().substr(start, ColumnWidth);
    // A row read from a file may end early; what follows a zero is not shown.
    text = text.substr(0, text.find('\0'));
    return nutrition::Trim(text);
}

// The totals display shows the data file's three numbers; nothing for any
// other nutrient.
struct TotalText {
    NutrientId Id;
    std::string ValueTexts::*Text;
};
constexpr TotalText TotalTexts[] = {
    {NutrientId::Energy, &ValueTexts::Calories},
    {NutrientId::TotalFat, &ValueTexts::Fat},
    {NutrientId::Cholesterol, &ValueTexts::Cholesterol},
};

const std::string* TotalShown(const ValueTexts& shown, NutrientId id) {
    for (const TotalText& total : TotalTexts) {
        if (total.Id == id) {
            return &(shown.*total.Text);
        }
    }
    return nullptr;
}

void AppendAmount(std::string& spoken, std::string_view number, const Nutrient& nutrient,
                  bool first) {
    if (!first) {
        spoken += ", ";
    }
    spoken += number;
    spoken += ' ';
    spoken += nutrient.SpokenUnit;
}

} // namespace

std::string SpokenFood(const nutrition::FoodItem& food) {
    // Only the padding goes: a name that starts with blanks is read as typed.
    std::string spoken(food.HeldName().Shown());
    spoken += ": ";
    std::size_t column = 0;
    bool first = true;
    for (const Nutrient& nutrient : nutrition::Nutrients) {
        const bool inRow = nutrition::ShowsIn(nutrient, nutrition::ShownInFoodList);
        if (nutrition::ShowsIn(nutrient, nutrition::ShownInSpeech)) {
            // What the eye sees in the list, where the list shows it.
            const std::string number =
                inRow ? std::string(Column(food, column))
                      : nutrition::AmountText(food.Values(), nutrient, {0, nutrient.InRow.Decimals},
                                              SpokenCapacity);
            AppendAmount(spoken, number, nutrient, first);
            first = false;
        }
        column += inRow ? 1 : 0;
    }
    return spoken;
}

std::string SpokenTotals(const ValueTexts& shown) {
    std::string spoken = "Total ";
    bool first = true;
    for (const Nutrient& nutrient : nutrition::Nutrients) {
        const std::string* text = TotalShown(shown, nutrient.Id);
        if (text != nullptr && nutrition::ShowsIn(nutrient, nutrition::ShownInSpeech)) {
            AppendAmount(spoken, nutrition::Trim(*text), nutrient, first);
            first = false;
        }
    }
    spoken += ", ";
    spoken += nutrition::Trim(shown.PercentFat);
    spoken += " percent fat";
    return spoken;
}

} // namespace mainwin
