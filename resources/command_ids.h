#pragma once

namespace resources {

/// Commands and control ids of the main program. Menu items, buttons and the
/// food list's double click all enter the main window's dispatcher by these
/// numbers.
enum Command : int {
    CmAdd = 101,
    CmSubtract = 102,
    CmClearTotals = 103,
    CmAddItem = 111,
    CmDeleteItem = 112,
    CmEditItem = 113,
    /// Foods in and out of the food table as CSV files.
    CmImportFoods = 114,
    CmExportFoods = 115,
    /// A food made from other foods: the Recipe dialog.
    CmRecipe = 116,
    /// Search the user's foods and the reference table of every food.
    CmFindFood = 117,
    /// Every nutrient of the selected food, and of the running totals.
    CmNutrients = 118,
    CmNutrientTotals = 119,
    CmPrintMenu = 191,
    CmClearMenu = 192,
    CmLoadMenu = 193,
    CmStoreMenu = 194,
    CmPrinterSetup = 195,
    CmCopyMeal = 196,
    CmCopyDay = 197,
    /// The user's daily goals, and the week against them.
    CmDailyGoals = 198,
    CmWeekSummary = 199,
    /// The diary of what was eaten, by date: its window, and logging into it
    /// a food of the list, a planned day of the week, or another date's
    /// entries.
    CmOpenDiary = 201,
    CmLogFood = 202,
    CmLogPlannedDay = 203,
    CmCopyFromDate = 204,
    /// The diary's trends of one nutrient, and the diary to and from CSV
    /// files.
    CmTrends = 205,
    CmExportDiary = 206,
    CmImportDiary = 207,
    CmHelpIndex = 513,
    CmExit = 24340,

    IdFoodScrollBar = 300,
    IdAddButton = 301,
    IdSubtractButton = 302,
    IdClearTotalsButton = 303,
    /// Sent by the food list pane on a double click; runs Add.
    MsgPaneDoubleClick = 313,
};

/// The 28 meal commands: 10 * (day + 11) + meal for day 1 (Sunday) .. 7 and
/// meal 1 (Breakfast) .. 4 (Snacks), so 121..124, 131..134, ... 181..184.
constexpr int MealCommand(int day, int meal) {
    return 10 * (day + 11) + meal;
}
constexpr bool IsMealCommand(int command) {
    const int day = command / 10 - 11;
    const int meal = command % 10;
    return day >= 1 && day <= 7 && meal >= 1 && meal <= 4;
}

} // namespace resources
