/*
 * Connects three menu commands to one modal dialog routine that differs only by mode.
 */
#include "mainwin/item_commands.h"

#include "mainwin/item_dialog.h"
#include "mainwin/main_window.h"
#include "resources/command_ids.h"

#include <utility>

namespace mainwin {
namespace {

// Focus returns to the food list on every path, also when no dialog opened.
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
    for (const auto& [command, mode] : {std::pair{resources::CmAddItem, ItemDialogMode::Add},
                                        std::pair{resources::CmDeleteItem, ItemDialogMode::Delete},
                                        std::pair{resources::CmEditItem, ItemDialogMode::Edit}}) {
        // The handler outlives this loop, so it copies mode; window is held by reference and must
        // outlive the handler.
        window.SetCommand(command, [&window, mode] { RunItemDialog(window, mode); });
    }
}

} // namespace mainwin
