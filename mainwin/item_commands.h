#pragma once

namespace mainwin {

class MainWindow;

/// Routes the Food List menu to the food item dialogs: "&Add Item" (111),
/// "&Delete Item" (112) and "&Edit Item" (113). Edit and Delete do nothing
/// while the food list is empty. Each dialog runs modally and the keyboard
/// focus then goes back to the food list. Rooms that keep something in step
/// with the food list hear of each change through the window's food table.
void AttachItemCommands(MainWindow& window);

} // namespace mainwin
