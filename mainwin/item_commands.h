#pragma once

#include <functional>
#include <string>

namespace mainwin {

class MainWindow;

/// What others learn of Edit Item and Delete Item: each is called only when
/// set. BeforeChange runs before Edit's or Delete's dialog opens; Renamed
/// after an Edit gave the food another name (old name, new name, each as the
/// list keeps it); Deleted after Delete removed the food.
struct ItemCommandHooks {
    std::function<void()> BeforeChange;
    std::function<void(const std::string&, const std::string&)> Renamed;
    std::function<void(const std::string&)> Deleted;
};

/// Routes the Food List menu to the food item dialogs: "&Add Item" (111),
/// "&Delete Item" (112) and "&Edit Item" (113). Edit and Delete do nothing
/// while the food list is empty. Each dialog runs modally and the keyboard
/// focus then goes back to the food list.
void AttachItemCommands(MainWindow& window, const ItemCommandHooks& hooks = {});

} // namespace mainwin
