/*
 * Describes the main window's child controls as one constant table, returned as a span over static
 * storage. Labels with a ValueField start empty and are told apart by that field, since their ids
 * repeat.
 */
#include "resources/main_window_layout.h"

#include "resources/command_ids.h"

namespace resources {
namespace {

using enum WindowControlKind;

// The pane covers x 5 to 455 and y 45 to 265. The buttons start at y 270 and the leftmost totals
// caption at x 464, so a larger pane would run into them.
constexpr WindowControl Children[] = {
    {0, Custom, "Food List", 5, 45, 450, 220},
    {IdAddButton, PushButton, "Add", 25, 270, 100, 25},
    {IdSubtractButton, PushButton, "Subtract", 150, 270, 100, 25},
    {IdClearTotalsButton, PushButton, "Clear Totals", 275, 270, 100, 25},
    {304, Label, "Food List                                Calories  Fat Cholesterol", 100, 30, 400,
     13},
    {305, Label, "Total Calories", 475, 50, 100, 13},
    {306, Label, "", 510, 70, 50, 13, ValueField::Calories},
    {307, Label, "Total Fat", 490, 100, 75, 13},
    {308, Label, "", 510, 120, 50, 13, ValueField::Fat},
    {307, Label, "Total Cholesterol", 464, 150, 120, 13},
    {308, Label, "", 510, 170, 50, 13, ValueField::Cholesterol},
    {307, Label, "Percent Fat", 485, 200, 100, 13},
    {308, Label, "", 510, 220, 50, 13, ValueField::PercentFat},
};

} // namespace

std::span<const WindowControl> MainWindowControls() {
    return Children;
}

} // namespace resources
