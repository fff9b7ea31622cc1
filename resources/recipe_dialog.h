#pragma once

#include "resources/dialog_template.h"

namespace resources {

/// Control ids of the Recipe dialog.
inline constexpr int IdRecipeOk = 1;
inline constexpr int IdRecipeCancel = 2;
inline constexpr int IdRecipeName = 401;
inline constexpr int IdRecipeServings = 402;
inline constexpr int IdRecipeIngredients = 403;
inline constexpr int IdRecipeFood = 404;
inline constexpr int IdRecipeAmount = 405;
inline constexpr int IdRecipeAdd = 406;
inline constexpr int IdRecipeRemove = 407;
inline constexpr int IdRecipePerServing = 408;
inline constexpr int IdRecipeNutrients = 409;

/// Characters the servings and the amount fields take ("99", "99.00").
inline constexpr int RecipeServingsLimit = 2;
inline constexpr int RecipeAmountLimit = 5;

/// "Recipe": a recipe's name, its servings, its ingredients with a food
/// chooser, an amount, Add and Remove below them, what a serving holds, and
/// the other nutrients of a serving in a list of their own, and Ok (the
/// default) and Cancel.
const DialogTemplate& RecipeDialog();

/// Texts of the Recipe dialog and its message boxes. %1 stands for a name
/// or a path, %2 for a reason, as Qt's QString::arg fills them in.
inline constexpr const char* RecipeServingLine = "Per serving: %1";
inline constexpr const char* RecipeServingNowLine = "Per serving now: %1 (stored: %2)";
inline constexpr const char* RecipeServingTooLarge = "Per serving: more than a food can hold";
/// A row of the other nutrients: %1 the nutrient's name, %2 its value, %3
/// its unit; RecipeNutrientLacking adds the ingredients that do not know it.
inline constexpr const char* RecipeNutrientRow = "%1: %2 %3";
inline constexpr const char* RecipeNutrientLacking = "%1 (not known for %2)";
inline constexpr const char* RecipeNutrientsNone = "No ingredient's other nutrients are known.";
/// %1 names the file and why it cannot be read.
inline constexpr const char* RecipeNutrientsUnreadable = "The other nutrients cannot be read: %1";
inline constexpr const char* MsgRecipeOtherValues =
    "The recipe's food is in the food list with its calories, fat and cholesterol, but its "
    "other values cannot be kept:";
inline constexpr const char* RecipeIngredientRow = "%1 \xd7 %2";
inline constexpr const char* RecipeNotListed = "%1 (not in the food list)";
inline constexpr const char* MsgRecipeReplace = "Replace the values of %1?";
inline constexpr const char* RecipeCaption = "Recipe";
inline constexpr const char* MsgRecipeNoName = "Give the recipe a name.";
inline constexpr const char* MsgRecipeServings = "The servings are a whole number from 1 to 99.";
inline constexpr const char* MsgRecipeAmount =
    "The amount is a number of servings more than 0 and at most 99, with at most two decimals "
    "(such as 0.5, 1 or 2.25).";
inline constexpr const char* MsgRecipeNoFood = "Choose a food from the food list to add.";
inline constexpr const char* MsgRecipeFull = "A recipe holds at most 30 ingredients.";
inline constexpr const char* MsgRecipeEmpty = "Add at least one ingredient to the recipe.";
inline constexpr const char* MsgRecipeNotListed =
    "%1 is no longer in the food list. Remove it from the recipe before storing it.";
inline constexpr const char* MsgRecipeTooLarge =
    "One serving of this recipe holds more than a food can: calories and cholesterol must lie "
    "between -32768 and 32767. Make more servings or use less of an ingredient.";
inline constexpr const char* MsgRecipeItself = "A recipe cannot use its own food as an ingredient.";
/// The recipes file and why it cannot be read: %1 its path, %2 the line, %3
/// the reason. It begins the sentences below that name an unreadable file.
inline constexpr const char* RecipesUnreadable = "The recipes file %1 cannot be read (line %2: %3)";
inline constexpr const char* MsgRecipesUnreadable =
    "%1. It is left as it is: no recipe can be stored until it is mended or moved away.";
/// %1 the path, %2 the reason, %3 what the failure leaves where (one of the
/// three texts that follow).
inline constexpr const char* MsgRecipesUnwritable = "The recipes file %1 cannot be written: %2 %3";
inline constexpr const char* RecipeFoodKept =
    "The food %1 is stored in the food list; its recipe is not stored.";
inline constexpr const char* RecipesKeepOldName = "Its recipes still name %1 as before.";
inline constexpr const char* RecipesKeepDeleted = "The recipe of %1 is still in it.";

/// The question before Delete Item removes a food that recipes use: the
/// sentences that apply, then DeleteAnyway. %1 is the food's name.
inline constexpr const char* DeleteHasRecipe = "%1 has a recipe, which is deleted with it.";
/// %2 is the count (RecipeCountOne or RecipeCountMany), %3 the recipes'
/// names.
inline constexpr const char* DeleteIsIngredient = "%1 is an ingredient of %2: %3.";
inline constexpr const char* RecipeCountOne = "1 recipe";
inline constexpr const char* RecipeCountMany = "%1 recipes";
inline constexpr const char* RecipeNameSeparator = ", ";
/// %1 is RecipesUnreadable's text, %2 the food's name.
inline constexpr const char* DeleteUseUnknown = "%1, so whether recipes use %2 cannot be told.";
inline constexpr const char* DeleteAnyway = "Delete it anyway?";

} // namespace resources
