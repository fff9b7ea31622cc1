/*
 * Describes the meal window's controls as one constant table, returned as a span over static
 * storage.
 */
#include "resources/meal_window_layout.h"

namespace resources {
namespace {

using enum WindowControlKind;

// Each value label sits directly under its caption: Calories starts at y 10 and is 15 high, so its
// value starts at y 25. The list ends at x 255, just left of the labels.
constexpr WindowControl Controls[] = {
    {IdMealList, ListBox, "", 5, 5, 250, 100},
    {IdMealDeleteButton, PushButton, "Delete", 100, 110, 80, 30},
    {315, Label, "Calories", 270, 10, 70, 15},
    {316, Label, "", 280, 25, 80, 15, ValueField::Calories},
    {317, Label, "Fat", 285, 40, 30, 15},
    {318, Label, "", 280, 55, 80, 15, ValueField::Fat},
    {319, Label, "Cholesterol", 260, 70, 80, 15},
    {320, Label, "", 280, 85, 80, 15, ValueField::Cholesterol},
    {321, Label, "Percent Fat", 260, 100, 80, 15},
    {322, Label, "", 280, 115, 80, 15, ValueField::PercentFat},
};

} // namespace

std::span<const WindowControl> MealWindowControls() {
    return Controls;
}

} // namespace resources
