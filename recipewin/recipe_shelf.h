#pragma once

#include "recipes/recipe_book.h"
#include "recipes/recipe_file.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace recipewin {

/// The recipes of this run: the recipes file in the data folder, read the
/// first time a command needs it and never at start. A file that cannot be
/// read is never written over; it is tried again at the next command, so a
/// mended or moved file is taken without a restart.
class RecipeShelf {
public:
    /// dataFolder gives the data file's folder whenever it is asked: the
    /// recipes file is the one beside the data file.
    explicit RecipeShelf(std::function<std::filesystem::path()> dataFolder);

    /// The recipes file's path.
    std::filesystem::path Path() const;

    /// The recipes, read now when they have not been; null while the file
    /// cannot be read, and why then names the file and the reason, ready to
    /// stand in a sentence ("The recipes file ... cannot be read (line 3:
    /// ...)").
    recipes::RecipeBook* Read(QString* why = nullptr);

    /// Read, with a box owned by owner when the file cannot be read.
    recipes::RecipeBook* Open(QWidget* owner);

    /// Writes the recipes file from the book. On failure a box owned by
    /// owner names the file and the reason, followed by outcome (what the
    /// failure leaves where); the book is then dropped, so that the next
    /// command reads again what the file holds. Nothing is written while the
    /// file cannot be read.
    bool Write(QWidget* owner, const QString& outcome);

private:
    std::function<std::filesystem::path()> dataFolder_;
    std::optional<recipes::RecipeBook> book_;
};

} // namespace recipewin
