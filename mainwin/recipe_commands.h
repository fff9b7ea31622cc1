#pragma once

#include "mainwin/item_commands.h"

namespace mainwin {

class MainWindow;

/// Routes "&Recipe..." (116) to the Recipe dialog, on the selected food's
/// recipe when it has one, and keeps the recipes in step with the food
/// list: gives the hooks that Edit Item and Delete Item call, so that a
/// renamed recipe's food renames its recipe and a deleted one deletes it.
/// The recipes file is read the first time one of these commands runs.
ItemCommandHooks AttachRecipeCommands(MainWindow& window);

} // namespace mainwin
