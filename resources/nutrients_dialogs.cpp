/*
 * Lays out two dialogs as constant tables, one for entering a food's nutrients and one for showing
 * totals. In both, a group chooser sits above a scroll group, and the accessors return references
 * to constants that last for the whole run.
 */
#include "resources/nutrients_dialogs.h"

namespace resources {
namespace {

using enum DialogControlKind;

// The serving field takes this pair; the chooser and buttons leave out the border.
constexpr DialogControlStyle FieldStyle = StyleBorder | StyleTabStop;

// The food and its serving first, then the page chooser above the fields it
// fills in; the scroll group's rows are given when a page is chosen.
constexpr DialogControl NutrientsControls[] = {
    {NoControlId, Static, "Food", 8, 7, 56, 9},
    {IdNutrientsFood, Static, "", 66, 6, 164, 11, StyleBorder},
    {NoControlId, Static, "&Serving (g)", 8, 24, 56, 9},
    {IdNutrientsServing, Edit, "", 66, 22, 60, 12, FieldStyle, ServingLimit},
    {NoControlId, Static, "&Nutrients of", 8, 40, 56, 9},
    {IdNutrientsGroup, ComboBox, "", 66, 38, 164, 120, StyleTabStop},
    {IdNutrientsValues, ScrollGroup, "", 8, 56, 222, 150},
    {IdNutrientsOk, PushButton, "OK", 66, 212, 50, 14, StyleDefaultButton | StyleTabStop},
    {IdNutrientsCancel, PushButton, "Cancel", 124, 212, 50, 14, StyleTabStop},
};

// The scroll group ends at 56 + 150 = 206, six units above the buttons, which end at 226 of the
// 232 height.
constexpr DialogTemplate Nutrients{"Nutrients", NutrientsCaption, 40, 10, 238,
                                   232,         NutrientsControls};

// The scroll group starts higher than in the other dialog but also ends at 206 (44 + 162), so the
// button rows match.
constexpr DialogControl TotalsControls[] = {
    {IdTotalsFoods, Static, "", 8, 6, 222, 18},
    {NoControlId, Static, "&Nutrients of", 8, 28, 56, 9},
    {IdTotalsGroup, ComboBox, "", 66, 26, 164, 120, StyleTabStop},
    {IdTotalsValues, ScrollGroup, "", 8, 44, 222, 162},
    {IdTotalsClose, PushButton, "Close", 94, 212, 50, 14, StyleDefaultButton | StyleTabStop},
};

constexpr DialogTemplate Totals{"NutrientTotals", NutrientTotalsCaption, 40, 10, 238, 232,
                                TotalsControls};

} // namespace

const DialogTemplate& NutrientsDialog() {
    return Nutrients;
}

const DialogTemplate& NutrientTotalsDialog() {
    return Totals;
}

} // namespace resources
