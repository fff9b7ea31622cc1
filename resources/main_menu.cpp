/*
 * Builds the main window's menu tree and its keyboard shortcuts as compile-time tables and hands
 * them out as spans. The bar's entries point to the item tables, and the planner's day entries
 * point one level further down to their meals. A table must be defined before the one that refers
 * to it. The spans own nothing, but stay valid throughout the run because the arrays have static
 * storage.
 */
#include "resources/main_menu.h"

#include "resources/command_ids.h"

namespace resources {
namespace {

// The bare {} row has null text, which IsSeparator tests for.
constexpr MenuNode MainMenuItems[] = {
    {"&Add", CmAdd, {}},
    {"&Subtract", CmSubtract, {}},
    {"&Clear Totals", CmClearTotals, {}},
    {},
    {"E&xit Program", CmExit, {}},
};

// Export underlines x because Edit Item already uses E in this popup.
constexpr MenuNode FoodListItems[] = {
    {"&Add Item", CmAddItem, {}},
    {"&Delete Item", CmDeleteItem, {}},
    {"&Edit Item", CmEditItem, {}},
    {"&Recipe...", CmRecipe, {}},
    {"&Find Food...", CmFindFood, {}},
    {"&Nutrients...", CmNutrients, {}},
    {"Nutrient &Totals", CmNutrientTotals, {}},
    {},
    {"&Import Foods...", CmImportFoods, {}},
    {"E&xport Foods...", CmExportFoods, {}},
};

// Each Day gets its own array, so lunch in DayMeals<3> is MealCommand(3, 2).
template <int Day>
constexpr MenuNode DayMeals[] = {
    {"&Breakfast", MealCommand(Day, 1), {}},
    {"&Lunch", MealCommand(Day, 2), {}},
    {"&Dinner", MealCommand(Day, 3), {}},
    {"&Snack", MealCommand(Day, 4), {}},
};

// Days count from Sunday as 1; caption and template argument must change together, or a day opens
// another day's meals.
constexpr MenuNode PlannerItems[] = {
    {"&Sunday", 0, DayMeals<1>},
    {"&Monday", 0, DayMeals<2>},
    {"&Tuesday", 0, DayMeals<3>},
    {"&Wednesday", 0, DayMeals<4>},
    {"T&hursday", 0, DayMeals<5>},
    {"&Friday", 0, DayMeals<6>},
    {"S&aturday", 0, DayMeals<7>},
    {},
    {"Print Men&u", CmPrintMenu, {}},
    {"Prin&ter Setup", CmPrinterSetup, {}},
    {},
    {"&Clear Menu", CmClearMenu, {}},
    {"Loa&d Menu", CmLoadMenu, {}},
    {"Sto&re Menu", CmStoreMenu, {}},
    {},
    {"C&opy Meal...", CmCopyMeal, {}},
    {"Copy Da&y...", CmCopyDay, {}},
    {"Daily &Goals...", CmDailyGoals, {}},
    {"Wee&k Summary", CmWeekSummary, {}},
};

constexpr MenuNode DiaryItems[] = {
    {"&Open Diary", CmOpenDiary, {}},
    {"&Log Food...", CmLogFood, {}},
    {"Log &Planned Day...", CmLogPlannedDay, {}},
    {"Copy &From Date...", CmCopyFromDate, {}},
    {"&Trends", CmTrends, {}},
    {"&Export Diary...", CmExportDiary, {}},
    {"&Import Diary...", CmImportDiary, {}},
};

constexpr MenuNode HelpItems[] = {
    {"&Index", CmHelpIndex, {}},
};

constexpr MenuNode MenuBar[] = {
    {"&Main Menu", 0, MainMenuItems},
    {"&Food List", 0, FoodListItems},
    {"Menu &Planner", 0, PlannerItems},
    {"&Diary", 0, DiaryItems},
    {"&Help", 0, HelpItems},
};

// F1 sends the same command as Index in the Help popup.
constexpr Accelerator Accelerators[] = {
    {VirtualKeyF1, CmHelpIndex},
};

} // namespace

std::span<const MenuNode> MainMenu() {
    return MenuBar;
}
std::span<const Accelerator> MainAccelerators() {
    return Accelerators;
}

} // namespace resources
