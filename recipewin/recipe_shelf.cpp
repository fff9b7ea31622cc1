/*
 * Keeps one recipe book in memory between the recipes file and the commands that use it. Read
 * fills the book once and hands out the same object afterwards; Open adds a box for the user when
 * that fails. Callers change the book through the pointer and then call Write, which saves the
 * whole book or drops it.
 */
#include "recipewin/recipe_shelf.h"

#include "platform/window/message_box.h"
#include "resources/main_window_strings.h"
#include "resources/recipe_dialog.h"

#include <QFile>

#include <utility>

namespace recipewin {
namespace {

QString PathText(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

void Tell(QWidget* owner, const QString& text) {
    platform::ShowMessage({owner, text, QString::fromLatin1(resources::ErrorCaption),
                           platform::MessageIcon::Exclamation});
}

} // namespace

RecipeShelf::RecipeShelf(std::function<std::filesystem::path()> dataFolder)
    : dataFolder_(std::move(dataFolder)) {}

// Asks for the folder at every call, so the path follows a data file that has moved.
std::filesystem::path RecipeShelf::Path() const {
    return dataFolder_() / recipes::RecipesFileName;
}

recipes::RecipeBook* RecipeShelf::Read(QString* why) {
    if (book_) {
        return &*book_;
    }
    recipes::RecipesReading reading = recipes::ReadRecipesFile(Path());
    // Only a broken file is refused; with any other outcome the recipes read become the book.
    if (reading.Result == recipes::RecipesReading::Outcome::Broken) {
        if (why != nullptr) {
            *why = QString::fromLatin1(resources::RecipesUnreadable)
                       .arg(PathText(Path()), QString::number(reading.Line),
                            QString::fromStdString(reading.Reason));
        }
        return nullptr;
    }
    book_.emplace(std::move(reading.Recipes));
    return &*book_;
}

recipes::RecipeBook* RecipeShelf::Open(QWidget* owner) {
    QString why;
    recipes::RecipeBook* book = Read(&why);
    if (book == nullptr) {
        Tell(owner, QString::fromLatin1(resources::MsgRecipesUnreadable).arg(why));
    }
    return book;
}

// A failed write destroys the book, so a pointer obtained from Read or Open must not be used after
// false is returned.
bool RecipeShelf::Write(QWidget* owner, const QString& outcome) {
    // Without a book there is nothing to save, and returning here keeps an unread file from being
    // overwritten.
    if (!book_) {
        return false;
    }
    const nutrition::SaveError error = recipes::WriteRecipesFile(Path(), book_->Recipes());
    if (error != nutrition::SaveError::None) {
        // The book holds what the file does not: read the file again rather
        // than act on recipes that only this run has.
        book_.reset();
        Tell(owner, QString::fromLatin1(resources::MsgRecipesUnwritable)
                        .arg(PathText(Path()), QString::fromStdString(nutrition::Describe(error)),
                             outcome));
        return false;
    }
    return true;
}

} // namespace recipewin
