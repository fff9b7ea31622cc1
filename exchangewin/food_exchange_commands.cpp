/*
 * Runs the food import and export from the file question to the last message, each step returning
 * early once the user cancels or a problem is told. An import is first worked out as a plan
 * against the current table, then shown, and only on acceptance applied and saved. The foods'
 * other values live outside the food table, behind FoodNutrients, so they are written separately
 * and only after the table's save succeeded. An export gathers those values first, by food index,
 * and hands them to the text writer along with the list.
 */
#include "exchangewin/food_exchange_commands.h"

#include "exchange/food_export.h"
#include "exchange/food_import.h"
#include "exchange/import_file.h"
#include "exchangewin/exchange_files.h"
#include "exchangewin/food_import_step.h"
#include "exchangewin/import_summary_dialog.h"
#include "exchangewin/import_summary_text.h"
#include "mainwin/main_window_face.h"
#include "nutrientswin/food_nutrients.h"
#include "nutrition/file_io.h"
#include "platform/window/file_dialog.h"
#include "resources/command_ids.h"
#include "resources/exchange_strings.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace exchangewin {
namespace {

std::optional<QString> AskFoodFile(mainwin::MainWindowFace& window, const char* caption,
                                   platform::FileDialogPurpose purpose) {
    return AskCsvFile(window.Widget(), caption, purpose);
}

void Report(mainwin::MainWindowFace& window, const QString& text, const QString& path,
            const QString& reason = {}) {
    ReportFile(window.Widget(), text, path, reason);
}

// ReadFailed leaves the switch and shares the last return, so a value outside the listed cases
// also gets a message.
const char* MessageOf(exchange::ImportFileProblem problem) {
    switch (problem) {
    case exchange::ImportFileProblem::CannotOpen:
        return resources::MsgImportCannotOpen;
    case exchange::ImportFileProblem::NotAFile:
        return resources::MsgImportNotAFile;
    case exchange::ImportFileProblem::TooLarge:
        return resources::MsgImportTooLarge;
    case exchange::ImportFileProblem::NotText:
        return resources::MsgImportNotText;
    case exchange::ImportFileProblem::ReadFailed:
        break;
    }
    return resources::MsgImportReadFailed;
}

userdb::FoodExtras UserExtras(const exchange::FoodExtras& extras) {
    userdb::FoodExtras kept;
    for (const exchange::NutrientThousandths& value : extras.Values) {
        kept.Set(value.Number, value.Value);
    }
    // The figure is copied unscaled here and in FileExtras; a change to one conversion needs its
    // inverse in the other, or an export would not import back to the same values.
    kept.ServingMilligrams = extras.ServingGrams;
    return kept;
}

exchange::FoodExtras FileExtras(const userdb::FoodExtras& extras) {
    exchange::FoodExtras file;
    for (const userdb::NutrientAmount& value : extras.Values) {
        file.Values.push_back({value.Nutrient, value.Thousandths});
    }
    file.ServingGrams = extras.ServingMilligrams;
    return file;
}

// A negative index accepts the file's values whatever the user chose. With the box unchecked, a
// plan that lists index 7 in ChangedFoods gives false for 7, while index 8, not listed there,
// still gives true and can take other values from the file.
bool TakesFileValues(const exchange::ImportPlan& plan, int index, bool takeFileValues) {
    if (index < 0 || takeFileValues) {
        return true;
    }
    // A food whose three values the user kept keeps its other values too.
    for (const exchange::ChangedFood& changed : plan.ChangedFoods) {
        if (changed.Index == index) {
            return false;
        }
    }
    return true;
}

// Keeps the other values the file gives the foods now in the table, all in
// one change: a food whose values are already those is left alone, so that
// importing an export changes nothing.
void KeepImportedValues(mainwin::MainWindowFace& window, const exchange::ImportPlan& plan,
                        bool takeFileValues) {
    // Without a FoodNutrients there is nowhere to keep the values, and the import ends with the
    // foods alone.
    nutrientswin::FoodNutrients* nutrients = nutrientswin::NutrientsOf(window);
    if (nutrients == nullptr || plan.Extras.empty()) {
        return;
    }
    const nutrition::FoodList& foods = window.Table().Foods();
    std::vector<userdb::FoodWithExtras> kept;
    for (const exchange::ImportedExtras& imported : plan.Extras) {
        if (!TakesFileValues(plan, imported.Index, takeFileValues)) {
            continue;
        }
        // The plan's indexes were taken before the new foods were stored, so each food is looked
        // up again by name. Making a FoodItem first puts the name in the form the list holds; the
        // zero values play no part in the search.
        const auto key = nutrition::FoodItem::Make(imported.Name, 0, {}, 0);
        const auto found = foods.Search(key.Name());
        if (!found.Found) {
            continue;
        }
        const nutrition::FoodItem& food = foods.At(found.Index);
        userdb::FoodExtras extras = UserExtras(imported.Extras);
        const auto now = nutrients->ValuesOf(food);
        if (now.Ok()) {
            // The file has no column for the food's number: it stays.
            extras.Ndb = now.Value.Extras.Ndb;
            // This comparison works only after Ndb has been copied from the current values: a food
            // with a number would otherwise differ each time and be written again.
            if (now.Value.Extras == extras) {
                continue;
            }
        }
        kept.push_back({food, std::move(extras)});
    }
    if (kept.empty()) {
        return;
    }
    // SetValues gives back a problem when it fails and nothing on success, so the message appears
    // only on failure.
    if (const auto problem = nutrients->SetValues(kept)) {
        nutrientswin::TellProblem(&window.Widget(), resources::MsgImportOtherValues, *problem);
    }
}

// Every food's other values, by index, for the export; those of a database
// that cannot be read are left out, and the user told once.
std::vector<std::optional<exchange::FoodExtras>> ExportedValues(mainwin::MainWindowFace& window) {
    const nutrition::FoodList& foods = window.Table().Foods();
    // One empty entry per food, so that ExportFoods can index by food even when no values are
    // available.
    std::vector<std::optional<exchange::FoodExtras>> values(
        static_cast<std::size_t>(foods.Count()));
    nutrientswin::FoodNutrients* nutrients = nutrientswin::NutrientsOf(window);
    if (nutrients == nullptr) {
        return values;
    }
    for (int i = 0; i < foods.Count(); ++i) {
        const auto known = nutrients->ValuesOf(foods.At(i));
        if (!known.Ok()) {
            nutrientswin::TellProblem(&window.Widget(), resources::MsgExportOtherValues,
                                      *known.Problem);
            // Values already gathered are dropped as well, so the file does not hold them for some
            // foods and lack them for others. The new vector keeps its size, because the export
            // still asks for each index.
            return std::vector<std::optional<exchange::FoodExtras>>(values.size());
        }
        // A food with no known values keeps an empty entry, which the export passes on as a null
        // pointer.
        if (known.Value.From != nutrientswin::ValuesFrom::Nothing) {
            values[static_cast<std::size_t>(i)] = FileExtras(known.Value.Extras);
        }
    }
    return values;
}

void ImportFoods(mainwin::MainWindowFace& window) {
    const std::optional<QString> path =
        AskFoodFile(window, resources::ImportFoodsCaption, platform::FileDialogPurpose::Open);
    if (!path) {
        return;
    }
    const auto read = exchange::ReadImportText(FilePath(*path));
    // The result holds either a problem or the file's bytes; ruling out the problem here is what
    // lets std::get below take the bytes without throwing.
    if (const auto* problem = std::get_if<exchange::ImportFileProblem>(&read)) {
        Report(window, QString::fromLatin1(MessageOf(*problem)), *path);
        return;
    }
    mainwin::FoodTable& table = window.Table();
    const exchange::ImportPlan plan =
        exchange::PlanImport(std::get<std::vector<std::uint8_t>>(read), table.Foods());
    // The checks go from the particular to the general: missing columns, then a column problem,
    // then any problem left. Testing for any problem first would tell the user there are no rows
    // when the header is at fault.
    if (plan.Problem == exchange::FileProblem::MissingColumns) {
        const MissingColumnsText text = MissingColumnsTextOf(plan);
        Report(window, QString::fromStdString(text.Columns), *path,
               QString::fromStdString(text.Header));
        return;
    }
    if (const std::string column = exchange::ColumnProblemText(plan); !column.empty()) {
        Report(window, QString::fromStdString(column), *path);
        return;
    }
    if (plan.Problem != exchange::FileProblem::None) {
        Report(window, QString::fromLatin1(resources::MsgImportNoRows), *path);
        return;
    }
    ImportSummaryDialog summary(plan, window.Widget());
    if (summary.exec() != QDialog::Accepted) {
        return;
    }
    const bool takeFileValues = summary.TakeFileValues();
    // The changes wait in the table until the single Save below. The result is not consulted, so a
    // file that adds and changes no food can still bring other values for foods already listed.
    ImportIntoFoodList(table, plan, takeFileValues);
    // The other values go with the foods once the data file holds them.
    if (table.Save()) {
        KeepImportedValues(window, plan, takeFileValues);
    }
}

void ExportFoods(mainwin::MainWindowFace& window) {
    const std::optional<QString> path =
        AskFoodFile(window, resources::ExportFoodsCaption, platform::FileDialogPurpose::Save);
    if (!path) {
        return;
    }
    const auto values = ExportedValues(window);
    // The callback hands out pointers into values, so that vector must stay alive and unchanged
    // until the text is complete.
    const std::string text = exchange::ExportFoods(window.Table().Foods(), [&values](int index) {
        const auto& value = values[static_cast<std::size_t>(index)];
        return value ? &*value : nullptr;
    });
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    const nutrition::SaveError error = nutrition::SaveFileSafely(FilePath(*path), bytes);
    if (error != nutrition::SaveError::None) {
        Report(window, QString::fromLatin1(resources::MsgExportFailed), *path,
               QString::fromStdString(nutrition::Describe(error)));
    }
}

} // namespace

void AttachFoodExchangeCommands(mainwin::MainWindowFace& window) {
    // The handler holds window by reference, so window must outlive it. Focus returns to the list
    // after a cancel or a failure too, since ImportFoods simply returns in those cases.
    window.SetCommand(resources::CmImportFoods, [&window] {
        ImportFoods(window);
        window.FocusFoodList();
    });
    window.SetCommand(resources::CmExportFoods, [&window] {
        ExportFoods(window);
        window.FocusFoodList();
    });
}

} // namespace exchangewin
