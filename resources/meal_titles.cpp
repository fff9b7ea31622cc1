/*
 * Ties each meal command to its window title and its slot in one constant table, searched by
 * command or by slot. In every row the slot follows from the command's last two digits: (tens - 2)
 * * 4 + units, so 163 gives 4 * 4 + 3 = 19. Both searches return a pointer into the static table,
 * which the caller must not free.
 */
#include "resources/meal_titles.h"

namespace resources {
namespace {

// The menu item says "&Snack"; the window title says "Snacks".
constexpr MealTitle Titles[] = {
    {121, "Sunday Breakfast", 1},     {122, "Sunday Lunch", 2},
    {123, "Sunday Dinner", 3},        {124, "Sunday Snacks", 4},
    {131, "Monday Breakfast", 5},     {132, "Monday Lunch", 6},
    {133, "Monday Dinner", 7},        {134, "Monday Snacks", 8},
    {141, "Tuesday Breakfast", 9},    {142, "Tuesday Lunch", 10},
    {143, "Tuesday Dinner", 11},      {144, "Tuesday Snacks", 12},
    {151, "Wednesday Breakfast", 13}, {152, "Wednesday Lunch", 14},
    {153, "Wednesday Dinner", 15},    {154, "Wednesday Snacks", 16},
    {161, "Thursday Breakfast", 17},  {162, "Thursday Lunch", 18},
    {163, "Thursday Dinner", 19},     {164, "Thursday Snacks", 20},
    {171, "Friday Breakfast", 21},    {172, "Friday Lunch", 22},
    {173, "Friday Dinner", 23},       {174, "Friday Snacks", 24},
    {181, "Saturday Breakfast", 25},  {182, "Saturday Lunch", 26},
    {183, "Saturday Dinner", 27},     {184, "Saturday Snacks", 28},
};

} // namespace

std::span<const MealTitle> MealTitles() {
    return Titles;
}

// Compares row by row, so a command that is not a meal, such as 125, falls through to null.
const MealTitle* MealOfCommand(int command) {
    for (const MealTitle& row : Titles) {
        if (row.Command == command) {
            return &row;
        }
    }
    return nullptr;
}

// Slots count from 1: slot 5 gives Monday Breakfast, while 0 and 29 give null.
const MealTitle* MealOfSlot(int slot) {
    for (const MealTitle& row : Titles) {
        if (row.Slot == slot) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace resources
