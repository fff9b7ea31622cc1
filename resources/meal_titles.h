#pragma once

#include <span>

namespace resources {

/// One meal command of the "Menu &Planner" menu: its command number, the
/// title that becomes the meal window's caption, and the meal slot it opens.
struct MealTitle {
    int Command;
    const char* Title;
    int Slot;
};

/// The 28 meal commands, Sunday Breakfast (121, slot 1) to Saturday Snacks
/// (184, slot 28), in slot order.
std::span<const MealTitle> MealTitles();

/// The row of a meal command, or null for any other number.
const MealTitle* MealOfCommand(int command);

/// The row of a meal slot 1..28, or null for any other number.
const MealTitle* MealOfSlot(int slot);

} // namespace resources
