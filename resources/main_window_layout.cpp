#include "resources/main_window_layout.h"

#include "resources/command_ids.h"

namespace resources {
namespace {

using enum ChildKind;

constexpr ChildControl Children[] = {
    {0, FoodListPane, "Food List", 5, 45, 450, 220},
    {IdAddButton, PushButton, "Add", 25, 270, 100, 25},
    {IdSubtractButton, PushButton, "Subtract", 150, 270, 100, 25},
    {IdClearTotalsButton, PushButton, "Clear Totals", 275, 270, 100, 25},
    {304, StaticText, "Food List                                Calories  Fat Cholesterol", 100, 30,
     400, 13},
    {305, StaticText, "Total Calories", 475, 50, 100, 13},
    {306, StaticText, "", 510, 70, 50, 13, ValueField::Calories},
    {307, StaticText, "Total Fat", 490, 100, 75, 13},
    {308, StaticText, "", 510, 120, 50, 13, ValueField::Fat},
    {307, StaticText, "Total Cholesterol", 464, 150, 120, 13},
    {308, StaticText, "", 510, 170, 50, 13, ValueField::Cholesterol},
    {307, StaticText, "Percent Fat", 485, 200, 100, 13},
    {308, StaticText, "", 510, 220, 50, 13, ValueField::PercentFat},
};

} // namespace

std::span<const ChildControl> MainWindowChildren() {
    return Children;
}

} // namespace resources
