#include "mainwin/item_commands.h"

#include "mainwin/item_dialog.h"
#include "mainwin/main_window.h"
#include "resources/command_ids.h"

namespace mainwin {
namespace {

void RunItemDialog(MainWindow& window, ItemDialogMode mode) {
    // Edit and Delete act on the selected food; an empty list has none.
    if (mode == ItemDialogMode::Add || window.State().SelectedItem() != nullptr) {
        ItemDialog dialog(mode, window);
        dialog.exec();
    }
    window.FocusFoodList();
}

} // namespace

void AttachItemCommands(MainWindow& window) {
    window.SetCommand(resources::CmAddItem,
                      [&window] { RunItemDialog(window, ItemDialogMode::Add); });
    window.SetCommand(resources::CmDeleteItem,
                      [&window] { RunItemDialog(window, ItemDialogMode::Delete); });
    window.SetCommand(resources::CmEditItem,
                      [&window] { RunItemDialog(window, ItemDialogMode::Edit); });
}

} // namespace mainwin
