#pragma once

namespace mainwin {
class MainWindowFace;
}

namespace recipewin {

/// Routes "&Recipe..." (116) to the Recipe dialog, on the selected food's
/// recipe when it has one, and has the recipes follow the food table: a
/// renamed food is renamed in its recipes, a deleted food's recipe goes, and
/// Delete Item asks first when recipes have or use the food. The recipes
/// file is read the first time one of these needs it.
void AttachRecipeCommands(mainwin::MainWindowFace& window);

} // namespace recipewin
