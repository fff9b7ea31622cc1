#include "resources/recipe_dialog.h"

#include "resources/item_dialogs.h"

namespace resources {
namespace {

using enum DialogControlKind;

constexpr DialogControlStyle FieldStyle = StyleBorder | StyleTabStop | StyleSingleBytes;

// Rows in reading order: each caption, then its field; the ingredients, the
// chooser and its buttons below them, what a serving holds, its other
// nutrients, Ok and Cancel.
// The serving line has room for the "now ... (stored: ...)" form.
constexpr DialogControl RecipeControls[] = {
    {NoControlId, Static, "&Name", 8, 6, 60, 9},
    {IdRecipeName, Edit, "", 8, 16, 170, 12, FieldStyle, ItemNameLimit},
    {NoControlId, Static, "&Servings", 190, 6, 60, 9},
    {IdRecipeServings, Edit, "", 190, 16, 30, 12, FieldStyle | StyleCentered, RecipeServingsLimit},
    {NoControlId, Static, "&Ingredients", 8, 34, 100, 9},
    {IdRecipeIngredients, ListBox, "", 8, 44, 252, 84, StyleBorder | StyleTabStop},
    {NoControlId, Static, "&Food", 8, 134, 60, 9},
    {IdRecipeFood, ComboBox, "", 8, 144, 170, 120, StyleTabStop},
    {NoControlId, Static, "A&mount", 190, 134, 60, 9},
    {IdRecipeAmount, Edit, "", 190, 144, 30, 12, FieldStyle | StyleCentered, RecipeAmountLimit},
    {IdRecipeAdd, PushButton, "&Add", 8, 162, 50, 14, StyleTabStop},
    {IdRecipeRemove, PushButton, "&Remove", 64, 162, 50, 14, StyleTabStop},
    {IdRecipePerServing, Static, "", 8, 184, 252, 18},
    {NoControlId, Static, "O&ther nutrients per serving", 8, 204, 150, 9},
    {IdRecipeNutrients, ListBox, "", 8, 214, 252, 64, StyleBorder | StyleTabStop},
    {IdRecipeOk, PushButton, "Ok", 76, 286, 50, 14, StyleDefaultButton | StyleTabStop},
    {IdRecipeCancel, PushButton, "Cancel", 142, 286, 50, 14, StyleTabStop},
};

constexpr DialogTemplate Recipe{"Recipe", RecipeCaption, 10, 10, 268, 308, RecipeControls};

} // namespace

const DialogTemplate& RecipeDialog() {
    return Recipe;
}

} // namespace resources
