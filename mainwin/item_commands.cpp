/*
 * Connects three menu commands to the modal food item dialog and tells the hooks what came of it.
 * AttachItemCommands registers one handler per mode, and all of them run RunItemDialog, which
 * checks the selection, opens the dialog, reports an accepted change and returns the focus to the
 * list.
 */
#include "mainwin/item_commands.h"

#include "mainwin/item_dialog.h"
#include "mainwin/main_window.h"
#include "resources/command_ids.h"

namespace mainwin {
namespace {

void RunItemDialog(MainWindow& window, ItemDialogMode mode, const ItemCommandHooks& hooks) {
    // Edit and Delete act on the selected food; an empty list has none.
    const nutrition::FoodItem* food = window.State().SelectedItem();
    if (mode != ItemDialogMode::Add && food == nullptr) {
        window.FocusFoodList();
        return;
    }
    // The name is copied now because the dialog may remove or replace the food; the pointer is not
    // used after exec.
    const std::string before = food == nullptr ? std::string() : std::string(food->Name());
    if (mode != ItemDialogMode::Add && hooks.BeforeChange) {
        hooks.BeforeChange();
    }
    ItemDialog dialog(mode, window);
    if (dialog.exec() == QDialog::Accepted) {
        if (mode == ItemDialogMode::Delete && hooks.Deleted) {
            hooks.Deleted(before);
        } else if (mode == ItemDialogMode::Edit && hooks.Renamed) {
            // The selection is read afresh, as Edit puts in a new food. An edit of the numbers
            // alone leaves the name equal and reports nothing.
            const nutrition::FoodItem* edited = window.State().SelectedItem();
            if (edited != nullptr && edited->Name() != before) {
                hooks.Renamed(before, std::string(edited->Name()));
            }
        }
    }
    window.FocusFoodList();
}

} // namespace

void AttachItemCommands(MainWindow& window, const ItemCommandHooks& hooks) {
    // Each handler keeps its own copy of the hooks, so the caller's may be a temporary. The window
    // is held by reference and stores the handlers itself.
    window.SetCommand(resources::CmAddItem,
                      [&window, hooks] { RunItemDialog(window, ItemDialogMode::Add, hooks); });
    window.SetCommand(resources::CmDeleteItem,
                      [&window, hooks] { RunItemDialog(window, ItemDialogMode::Delete, hooks); });
    window.SetCommand(resources::CmEditItem,
                      [&window, hooks] { RunItemDialog(window, ItemDialogMode::Edit, hooks); });
}

} // namespace mainwin
