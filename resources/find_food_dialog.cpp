#include "resources/find_food_dialog.h"

#include "resources/item_dialogs.h"

namespace resources {
namespace {

using enum DialogControlKind;

constexpr DialogControlStyle FieldStyle = StyleBorder | StyleTabStop;

// Rows in reading order: the search and what it found, then the chosen
// food's amount and nutrients, its name in the food list and the buttons.
// The texts left empty are filled in as the search and the choice change.
constexpr DialogControl FindFoodControls[] = {
    {NoControlId, Static, "&Search for", 8, 6, 100, 9},
    {IdFindText, Edit, "", 8, 16, 314, 12, FieldStyle},
    {NoControlId, Static, "&Foods found", 8, 34, 60, 9},
    {IdFindCount, Static, "", 70, 34, 252, 9},
    {IdFindResults, ListBox, "", 8, 44, 314, 88, StyleBorder | StyleTabStop},
    {NoControlId, Static, "&Measure", 8, 138, 100, 9},
    {IdFindMeasure, ComboBox, "", 8, 148, 200, 120, StyleTabStop},
    {NoControlId, Static, "&Amount", 216, 138, 44, 9},
    {IdFindAmount, Edit, "1", 216, 148, 40, 12, FieldStyle | StyleCentered, FindAmountLimit},
    {IdFindWeight, Static, "", 262, 150, 60, 9},
    {NoControlId, Static, "N&utrients in this amount", 8, 166, 150, 9},
    {IdFindNutrients, ListBox, "", 8, 176, 314, 64, StyleBorder | StyleTabStop},
    {NoControlId, Static, "&Name in the food list", 8, 246, 150, 9},
    {IdFindName, Edit, "", 8, 256, 150, 12, FieldStyle | StyleSingleBytes, ItemNameLimit},
    {IdFindAdd, PushButton, "A&dd to Food List", 166, 255, 90, 14,
     StyleDefaultButton | StyleTabStop},
    {IdFindLog, PushButton, "&Log to Diary", 166, 273, 90, 14, StyleTabStop},
    {IdFindClose, PushButton, "Close", 262, 273, 60, 14, StyleTabStop},
};

// Placed to the right of the food list, which shows the user's food chosen.
constexpr DialogTemplate FindFood{"FindFood", FindFoodCaption, 250, 10, 330, 294, FindFoodControls};

} // namespace

const DialogTemplate& FindFoodDialog() {
    return FindFood;
}

} // namespace resources
