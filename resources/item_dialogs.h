#pragma once

#include "resources/dialog_template.h"

namespace resources {

/// Control ids of the food item dialogs.
inline constexpr int IdItemOk = 1;
inline constexpr int IdItemCancel = 2;
/// The name: an edit field in Add and Edit, a framed label in Delete.
inline constexpr int IdItemName = 101;
inline constexpr int IdItemCalories = 102;
inline constexpr int IdItemFat = 103;
inline constexpr int IdItemCholesterol = 104;

/// Characters the name field and each number field take.
inline constexpr int ItemNameLimit = 33;
inline constexpr int ItemNumberLimit = 5;

/// "DIALOG_1": Add Item, an empty name and three empty number fields.
const DialogTemplate& AddItemDialog();
/// "DIALOG_2": Edit Item, the same controls as Add Item.
const DialogTemplate& EditItemDialog();
/// "DIALOG_3": Delete Item, the food's name in a framed label.
const DialogTemplate& DeleteItemDialog();

/// Texts of the food item dialogs' message boxes.
inline constexpr const char* MsgNumberFieldError =
    "There is an error with one of the number fields.";
inline constexpr const char* MsgNameInUse =
    "Another food already has this name. Choose a different name, or cancel to keep the food "
    "as it was.";
inline constexpr const char* MsgFoodListFull =
    "The food list is full: it holds 16380 foods. Delete a food before adding another.";

} // namespace resources
