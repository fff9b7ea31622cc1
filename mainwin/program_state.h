#pragma once

#include "mainwin/pane_selection.h"
#include "nutrition/data_file.h"
#include "nutrition/file_io.h"
#include "nutrition/food_list.h"
#include "nutrition/meal_record.h"
#include "nutrition/nutrient_values.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace mainwin {

/// Everything grws holds for its whole run: what the data file keeps, and
/// the food list's selection.
struct ProgramState {
    /// The folder calorie.dbt lives in: the running program's own, or for a
    /// packaged install the user's data folder (see FindDataLocation).
    std::filesystem::path ProgramDirectory;
    /// The folder of the program's own files, where the help file is read:
    /// ProgramDirectory, or a packaged install's share folder.
    std::filesystem::path ProgramFiles;
    /// The running totals of the foods the user has added.
    nutrition::NutrientValues Totals;
    nutrition::WeeklyMenu Menu{};
    nutrition::FoodList Foods;
    PaneSelection Selection;
    /// Set when the data file read with bytes left out: it is kept under
    /// another name before the first save writes over it.
    std::optional<nutrition::DamagedDataFile> Damaged;

    /// The selected food, or null while the food list is empty.
    const nutrition::FoodItem* SelectedItem() const { return Selection.SelectedItem(Foods); }
};

/// calorie.dbt in directory.
std::filesystem::path DataFilePath(const std::filesystem::path& directory);

/// Reads calorie.dbt from directory: the totals, the week and the foods in
/// file order. Empty when the file cannot be opened or a read fails; a short
/// or torn file reads as far as it goes, and is marked Damaged. read, when given, does the reads
/// (see nutrition::ReadDataFile).
std::unique_ptr<ProgramState> LoadProgramState(const std::filesystem::path& directory,
                                               const nutrition::ReadFunction& read = {});

/// Writes the totals, the week and the foods to calorie.dbt, replacing the
/// old file only once the new one is complete. A damaged file read at start
/// is first kept (see nutrition::KeepDamagedDataFile); when it cannot be,
/// nothing is written and the error is CannotCreate. A save that fails after
/// the keeping takes the second name back, so the untouched file keeps one.
nutrition::SaveError SaveProgramState(const ProgramState& state);

} // namespace mainwin
