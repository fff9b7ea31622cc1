/*
 * Keeps the recipe book in memory and moves it to and from its file. Open fills book_ once and
 * afterwards returns it without reading; Write works only from a filled book_. The path is asked
 * for anew at each use, so a write follows the data file if that moves, while the book already
 * read stays.
 */
#include "mainwin/recipe_shelf.h"

#include "platform/window/message_box.h"
#include "resources/main_window_strings.h"
#include "resources/recipe_dialog.h"

#include <QString>

namespace mainwin {
namespace {

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

void Tell(QWidget* owner, const QString& text) {
    platform::ShowMessage({owner, text, QString::fromLatin1(resources::ErrorCaption),
                           platform::MessageIcon::Exclamation});
}

} // namespace

RecipeShelf::RecipeShelf(std::function<std::filesystem::path()> dataFile)
    : dataFile_(std::move(dataFile)) {}

std::filesystem::path RecipeShelf::Path() const {
    return recipes::RecipesFilePath(dataFile_());
}

recipes::RecipeBook* RecipeShelf::Open(QWidget* owner) {
    if (book_) {
        return &*book_;
    }
    recipes::RecipesReading reading = recipes::ReadRecipesFile(Path());
    // Only Broken stops here; with another outcome the Recipes given become the book. Returning
    // with book_ still empty makes the next Open read again.
    if (reading.Result == recipes::RecipesReading::Outcome::Broken) {
        Tell(owner, QString::fromLatin1(resources::MsgRecipesUnreadable)
                        .arg(PathText(Path()))
                        .arg(reading.Line)
                        .arg(QString::fromStdString(reading.Reason)));
        return nullptr;
    }
    book_.emplace(std::move(reading.Recipes));
    return &*book_;
}

bool RecipeShelf::Write(QWidget* owner) {
    // An empty book_ means no reading has succeeded, and writing now could replace recipes that
    // were never loaded.
    if (!book_) {
        return false;
    }
    const nutrition::SaveError error = recipes::WriteRecipesFile(Path(), book_->Recipes());
    if (error != nutrition::SaveError::None) {
        Tell(owner, QString::fromLatin1(resources::MsgRecipesUnwritable)
                        .arg(PathText(Path()), QString::fromStdString(nutrition::Describe(error))));
        return false;
    }
    return true;
}

} // namespace mainwin
