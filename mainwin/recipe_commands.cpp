#include "mainwin/recipe_commands.h"

#include "mainwin/main_window.h"
#include "mainwin/recipe_dialog.h"
#include "mainwin/recipe_shelf.h"
#include "resources/command_ids.h"

#include <memory>

namespace mainwin {

ItemCommandHooks AttachRecipeCommands(MainWindow& window) {
    // The data file's path is asked each time: the recipes go where it is.
    auto shelf = std::make_shared<RecipeShelf>(
        [&window] { return DataFilePath(window.State().ProgramDirectory); });
    window.SetCommand(resources::CmRecipe, [&window, shelf] {
        const recipes::RecipeBook* book = shelf->Open(&window);
        const nutrition::FoodItem* food = window.State().SelectedItem();
        const recipes::Recipe* recipe =
            book != nullptr && food != nullptr ? book->Find(food->Name()) : nullptr;
        // A copy: the dialog's OK changes the book it came from.
        const std::optional<recipes::Recipe> opened =
            recipe != nullptr ? std::optional(*recipe) : std::nullopt;
        RecipeDialog dialog(window, *shelf, opened ? &*opened : nullptr);
        dialog.exec();
        window.FocusFoodList();
    });
    ItemCommandHooks hooks;
    // Read before the dialog, so that a box about the file comes once and
    // before the change; a file that could not be read is then left alone.
    hooks.BeforeChange = [&window, shelf] { shelf->Open(&window); };
    hooks.Renamed = [&window, shelf](const std::string& from, const std::string& to) {
        recipes::RecipeBook* book = shelf->Book();
        if (book != nullptr && book->Rename(from, to)) {
            shelf->Write(&window);
        }
    };
    hooks.Deleted = [&window, shelf](const std::string& name) {
        recipes::RecipeBook* book = shelf->Book();
        if (book != nullptr && book->Remove(name)) {
            shelf->Write(&window);
        }
    };
    return hooks;
}

} // namespace mainwin
