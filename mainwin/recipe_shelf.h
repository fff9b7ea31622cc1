#pragma once

#include "recipes/recipe_book.h"
#include "recipes/recipe_file.h"

#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace mainwin {

/// The recipes of this run: the recipes file beside the data file, read the
/// first time a command needs it and never at start. A file that cannot be
/// read is named in a box and never written over; it is tried again at the
/// next command, so a mended or moved file is taken without a restart.
class RecipeShelf {
public:
    /// dataFile gives the data file's path whenever it is asked: the
    /// recipes file is the one beside it.
    explicit RecipeShelf(std::function<std::filesystem::path()> dataFile);

    /// The recipes file's path.
    std::filesystem::path Path() const;

    /// The recipes, read now when they have not been; null while the file
    /// cannot be read, after a box owned by owner has said so.
    recipes::RecipeBook* Open(QWidget* owner);

    /// The recipes as read before, without reading: null while they have
    /// not been read well.
    recipes::RecipeBook* Book() { return book_ ? &*book_ : nullptr; }

    /// Writes the recipes file from the book; on failure a box owned by
    /// owner names the file and the reason. Nothing is written while the
    /// file cannot be read.
    bool Write(QWidget* owner);

private:
    std::function<std::filesystem::path()> dataFile_;
    std::optional<recipes::RecipeBook> book_;
};

} // namespace mainwin
