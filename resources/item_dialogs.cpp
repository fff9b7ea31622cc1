/*
 * Lays out the three food item dialogs as constant tables: each template points at an array of
 * controls, and an accessor returns it by reference.
 */
#include "resources/item_dialogs.h"

namespace resources {
namespace {

using enum DialogControlKind;

// Every field is kept as single bytes in the food's record.
constexpr DialogControlStyle EditStyle = StyleBorder | StyleTabStop | StyleSingleBytes;
constexpr DialogControlStyle NumberStyle =
    StyleCentered | StyleBorder | StyleTabStop | StyleSingleBytes;

// Add and Edit share their controls; only name, caption and place differ.
constexpr DialogControl NameAndNumbers[] = {
    {IdItemName, Edit, "", 22, 23, 170, 12, EditStyle, ItemNameLimit},
    {IdItemCalories, Edit, "", 30, 60, 42, 13, NumberStyle, ItemNumberLimit},
    {IdItemFat, Edit, "", 86, 60, 42, 13, NumberStyle, ItemNumberLimit},
    {IdItemCholesterol, Edit, "", 140, 60, 42, 13, NumberStyle, ItemNumberLimit},
    {IdItemOk, PushButton, "Ok", 49, 81, 38, 11, StyleTabStop},
    {IdItemCancel, PushButton, "Cancel", 132, 81, 38, 11, StyleTabStop},
    {NoControlId, Static, "Food Item", 22, 13, 45, 9, StyleGroup},
    {NoControlId, Static, "Calories", 37, 49, 28, 9, StyleGroup},
    {NoControlId, Static, "Fat", 100, 49, 16, 8, StyleGroup},
    {NoControlId, Static, "Cholesterol", 144, 49, 39, 9, StyleGroup},
};

// The name is a label here but keeps IdItemName, so one id finds it in all three dialogs. Only the
// buttons are tab stops. Neither is marked as default, so Enter gives command 1, IdItemOk, unless
// Cancel has the focus.
constexpr DialogControl NameOnly[] = {
    {IdItemOk, PushButton, "Ok", 49, 81, 38, 11, StyleTabStop},
    {IdItemCancel, PushButton, "Cancel", 132, 81, 38, 11, StyleTabStop},
    {NoControlId, Static, "Food Item", 22, 13, 45, 9, StyleGroup},
    {IdItemName, Static, "", 22, 23, 169, 11, StyleGroup | StyleBorder},
};

// A control moved in the shared array moves in both dialogs and must fit both: the buttons end at
// 81 + 11 = 92 of 96 units down.
constexpr DialogTemplate AddItem{"DIALOG_1", "Add Item", 5, 47, 218, 96, NameAndNumbers};
constexpr DialogTemplate EditItem{"DIALOG_2", "Edit Item", 9, 75, 218, 96, NameAndNumbers};
constexpr DialogTemplate DeleteItem{"DIALOG_3", "Delete Item", 13, 54, 218, 96, NameOnly};

} // namespace

const DialogTemplate& AddItemDialog() {
    return AddItem;
}
const DialogTemplate& EditItemDialog() {
    return EditItem;
}
const DialogTemplate& DeleteItemDialog() {
    return DeleteItem;
}

} // namespace resources
