#include "resources/summary_nutrients_dialog.h"

namespace resources {
namespace {

using enum DialogControlKind;

// The page chooser above the list it fills, the line of every check under
// it, so that a check on another page is not forgotten.
constexpr DialogControl Controls[] = {
    {NoControlId, Static, "Nutrients &of", 8, 8, 56, 9},
    {IdSummaryNutrientsGroup, ComboBox, "", 66, 6, 164, 120, StyleTabStop},
    {NoControlId, Static, "&Show in the summary (Space checks)", 8, 24, 222, 9},
    {IdSummaryNutrientsList, ListBox, "", 8, 35, 222, 124, StyleBorder | StyleTabStop},
    {IdSummaryNutrientsPicked, Static, "", 8, 164, 222, 34},
    {IdSummaryNutrientsOk, PushButton, "OK", 66, 204, 50, 14, StyleDefaultButton | StyleTabStop},
    {IdSummaryNutrientsCancel, PushButton, "Cancel", 124, 204, 50, 14, StyleTabStop},
};

constexpr DialogTemplate Dialog{
    "SummaryNutrients", SummaryNutrientsCaption, 40, 10, 238, 224, Controls};

} // namespace

const DialogTemplate& SummaryNutrientsDialog() {
    return Dialog;
}

} // namespace resources
