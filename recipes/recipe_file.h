#pragma once

#include "nutrition/file_io.h"
#include "recipes/recipe.h"
#include "resources/main_window_strings.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace recipes {

/// The recipes file's name; it lives beside the data file.
inline constexpr const char* RecipesFileName = resources::RecipesFileName;

/// The recipes file beside the data file at dataFile.
std::filesystem::path RecipesFilePath(const std::filesystem::path& dataFile);

/// What reading the recipes file found.
struct RecipesReading {
    enum class Outcome {
        /// Every recipe was read.
        Read,
        /// There is no file: no recipe has been stored yet.
        Missing,
        /// The file is there but cannot be used; Line and Reason say why.
        Broken,
    };
    Outcome Result = Outcome::Missing;
    std::vector<Recipe> Recipes;
    /// The line (from 1) where reading stopped; 0 when the file could not be
    /// read at all.
    int Line = 0;
    std::string Reason;
};

/// Reads the recipes from the text of a recipes file (UTF-8 JSON):
///
///     {"recipes": [{"name": "Soup", "servings": 4,
///                   "ingredients": [{"food": "Carrots", "amount": 0.5}]}]}
///
/// Every key is needed and no other is taken; names hold only characters a
/// food's name can (Latin-1, at most 33), servings 1..99, amounts as typed in
/// the dialog, at most 30 ingredients. Anything else makes the file Broken at
/// the line where it was found.
RecipesReading ParseRecipes(std::span<const std::uint8_t> text);

/// The largest recipes file read: far more than recipes of a full food list
/// take.
inline constexpr std::size_t MaxRecipesFileSize = 64u * 1024 * 1024;

/// Reads the recipes file at path: Missing when there is none, Broken when
/// it cannot be read, is larger than MaxRecipesFileSize (never read past
/// that) or cannot be parsed. A Reason that quotes the file quotes at most
/// about a line of it (see exchange::Excerpt).
RecipesReading ReadRecipesFile(const std::filesystem::path& path);

/// The text of a recipes file holding recipes, which ParseRecipes reads back
/// as they are, one key to a line.
std::string RecipesText(const std::vector<Recipe>& recipes);

/// Replaces the recipes file at path through the safe writer.
nutrition::SaveError WriteRecipesFile(const std::filesystem::path& path,
                                      const std::vector<Recipe>& recipes);

} // namespace recipes
