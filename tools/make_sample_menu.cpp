// make_sample_menu CALORIE.dbt WEEK.txt OUT/sample.mnu
//
// Turns the reviewable sample week into the menu file that ships with the
// program, its foods taken from the data file that ships beside it. Each meal is filled the way a
// user fills it: the meal is opened, its foods are appended one by one with the program's own meal
// operation, and the meal is written back. Any bad line stops the build with "FILE:LINE: message".

#include "nutrition/blanks.h"
#include "nutrition/data_file.h"
#include "nutrition/file_io.h"
#include "nutrition/food_item.h"
#include "nutrition/food_list.h"
#include "nutrition/menu_file.h"
#include "nutrition/text_split.h"
#include "planner/meal_ops.h"
#include "resources/meal_titles.h"

#include <array>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The week's lines line their words up with spaces or tabs.
std::string_view Trimmed(std::string_view text) {
    return nutrition::Trim(text, " \t");
}

std::optional<std::string> ReadText(const std::string& path) {
    const auto bytes = nutrition::ReadWholeFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

int SlotOfTitle(std::string_view title) {
    for (const resources::MealTitle& meal : resources::MealTitles()) {
        if (title == meal.Title) {
            return meal.Slot;
        }
    }
    // The slots in main count from 1, so 0 is free to mean that no title matched. The comparison
    // is exact, case included.
    return 0;
}

/// One food of the week: which meal, which food, and where it was written.
struct WeekLine {
    int Line = 0;
    int Slot = 0;
    // Index into the food list built in main, which must not change once the week has been read.
    int Food = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_sample_menu CALORIE.dbt WEEK.txt OUT/sample.mnu\n";
        return 2;
    }
    const std::string foodsPath = argv[1];
    const std::string weekPath = argv[2];
    const std::string outPath = argv[3];

    const auto shipped = nutrition::ReadDataFile(foodsPath);
    if (!shipped) {
        std::cerr << foodsPath << ": cannot be read\n";
        return 1;
    }
    const nutrition::FoodList& foods = shipped->Foods;

    const auto weekText = ReadText(weekPath);
    if (!weekText) {
        std::cerr << weekPath << ": cannot be read\n";
        return 1;
    }
    std::vector<WeekLine> week;
    bool bad = false;
    int line = 0;
    for (const std::string_view text : nutrition::LinesOf(*weekText)) {
        ++line;
        if (Trimmed(text).empty() || Trimmed(text).front() == '#') {
            continue;
        }
        const auto bar = text.find('|');
        const auto fail = [&](const std::string& message) {
            std::cerr << weekPath << ':' << line << ": " << message << '\n';
            bad = true;
        };
        if (bar == std::string_view::npos) {
            fail("expected \"day and meal | food\"");
            continue;
        }
        const std::string_view title = Trimmed(text.substr(0, bar));
        const std::string_view name = Trimmed(text.substr(bar + 1));
        const int slot = SlotOfTitle(title);
        if (slot == 0) {
            fail("\"" + std::string(title) + "\" is not a meal such as \"Sunday Breakfast\"");
            continue;
        }
        if (name.empty() || name.size() > nutrition::FoodItem::NameLength) {
            fail("a food name has 1 to 33 characters");
            continue;
        }
        // A meal entry is the name padded with blanks, as in the food table.
        std::string entry(name);
        entry.resize(nutrition::FoodItem::NameLength, ' ');
        const auto food = planner::FindMealFood(foods, entry);
        if (!food) {
            fail("\"" + std::string(name) + "\" is not in " + foodsPath);
            continue;
        }
        week.push_back({line, slot, *food});
    }
    if (bad) {
        return 1;
    }

    nutrition::WeeklyMenu menu{};
    planner::MealSelection selection;
    for (int slot = 1; slot <= nutrition::MealSlots; ++slot) {
        selection.SelectedSlot = slot;
        planner::MealEntries entries = planner::OpenMeal(selection, menu);
        for (const WeekLine& food : week) {
            if (food.Slot != slot) {
                continue;
            }
            if (!planner::AppendFood(selection.CurrentMeal, entries, foods.At(food.Food))) {
                std::cerr << weekPath << ':' << food.Line << ": "
                          << resources::MealOfSlot(slot)->Title << " already holds "
                          << nutrition::MealRecord::MaxCount << " foods\n";
                bad = true;
            }
        }
        planner::WriteBackMeal(selection, menu, entries);
    }
    if (bad) {
        return 1;
    }

    const auto saved = nutrition::SaveFileSafely(outPath, nutrition::SerializeMenuFile(menu));
    if (saved != nutrition::SaveError::None) {
        std::cerr << outPath << ": " << nutrition::Describe(saved) << '\n';
        return 1;
    }
    return 0;
}
