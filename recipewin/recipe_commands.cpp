/*
 * Ties a main window's Recipe command to the dialog and keeps the recipes that the dialog and the
 * food table's follower share. AttachRecipeCommands makes one RecipeRoom for the window, whose
 * constructor registers the follower with the table. Each run of the command then opens a fresh
 * dialog on the room's shelf.
 */
#include "recipewin/recipe_commands.h"

#include "mainwin/main_window_face.h"
#include "recipewin/recipe_dialog.h"
#include "recipewin/recipe_follower.h"
#include "recipewin/recipe_shelf.h"
#include "resources/command_ids.h"

#include <QObject>
#include <QWidget>

#include <optional>

namespace recipewin {
namespace {

/// The recipes of a window, owned by it: they live as long as its table and
/// its commands.
class RecipeRoom : public QObject {
public:
    explicit RecipeRoom(mainwin::MainWindowFace& window)
        : QObject(&window.Widget()), window_(window),
          shelf_([&table = window.Table()] { return table.DataFolder(); }),
          follower_(shelf_, window.Widget()) {
        window.Table().Follow(follower_);
    }

    void OpenRecipe() {
        mainwin::FoodTable& table = window_.Table();
        const recipes::RecipeBook* book = shelf_.Open(&window_.Widget());
        const int selected = table.SelectedIndex();
        // Without a readable book, a selection or a recipe for the selected food this is null, and
        // the dialog opens empty.
        const recipes::Recipe* recipe = book != nullptr && selected >= 0
                                            ? book->Find(table.Foods().At(selected).Name())
                                            : nullptr;
        // A copy: the dialog's OK changes the book it came from.
        const std::optional<recipes::Recipe> opened =
            recipe != nullptr ? std::optional(*recipe) : std::nullopt;
        RecipeDialog dialog(window_.Widget(), table, shelf_, opened ? &*opened : nullptr,
                            nutrientswin::NutrientsOf(window_));
        dialog.exec();
        window_.FocusFoodList();
    }

private:
    mainwin::MainWindowFace& window_;
    // Must stay declared before follower_, which is built on it and has to be destroyed first.
    RecipeShelf shelf_;
    RecipeFollower follower_;
};

} // namespace

void AttachRecipeCommands(mainwin::MainWindowFace& window) {
    // Not deleted here: the window's widget is the room's QObject parent and deletes it, so the
    // pointer the command captures holds until then.
    auto* room = new RecipeRoom(window);
    window.SetCommand(resources::CmRecipe, [room] { room->OpenRecipe(); });
}

} // namespace recipewin
