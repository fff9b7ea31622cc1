#include "exchangewin/food_exchange_commands.h"

#include "exchange/food_export.h"
#include "exchange/food_import.h"
#include "exchange/import_file.h"
#include "exchangewin/food_import_step.h"
#include "exchangewin/import_summary_dialog.h"
#include "exchangewin/import_summary_text.h"
#include "mainwin/main_window_face.h"
#include "nutrition/file_io.h"
#include "platform/window/file_dialog.h"
#include "platform/window/message_box.h"
#include "resources/command_ids.h"
#include "resources/exchange_strings.h"
#include "resources/main_window_strings.h"

#include <QFile>

#include <filesystem>
#include <optional>

namespace exchangewin {
namespace {

std::filesystem::path FilePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::optional<QString> AskFoodFile(mainwin::MainWindowFace& window, const char* caption,
                                   platform::FileDialogPurpose purpose) {
    return platform::AskFileName(&window.Widget(), QString::fromLatin1(caption),
                                 QString::fromLatin1(resources::FoodFileFilter),
                                 QString::fromLatin1(resources::FoodFileExtension), purpose);
}

// A message about the file at path: the text, then the path on a line of its own.
void Report(mainwin::MainWindowFace& window, const QString& text, const QString& path,
            const QString& reason = {}) {
    QString message = text + QLatin1Char('\n') + path;
    if (!reason.isEmpty()) {
        message += QLatin1Char('\n') + reason;
    }
    platform::ShowMessage({&window.Widget(), message, QString::fromLatin1(resources::ErrorCaption),
                           platform::MessageIcon::Stop});
}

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

void ImportFoods(mainwin::MainWindowFace& window) {
    const std::optional<QString> path =
        AskFoodFile(window, resources::ImportFoodsCaption, platform::FileDialogPurpose::Open);
    if (!path) {
        return;
    }
    const auto read = exchange::ReadImportText(FilePath(*path));
    if (const auto* problem = std::get_if<exchange::ImportFileProblem>(&read)) {
        Report(window, QString::fromLatin1(MessageOf(*problem)), *path);
        return;
    }
    mainwin::FoodTable& table = window.Table();
    const exchange::ImportPlan plan =
        exchange::PlanImport(std::get<std::vector<std::uint8_t>>(read), table.Foods());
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
    ImportIntoFoodList(table, plan, summary.TakeFileValues());
    table.Save();
}

void ExportFoods(mainwin::MainWindowFace& window) {
    const std::optional<QString> path =
        AskFoodFile(window, resources::ExportFoodsCaption, platform::FileDialogPurpose::Save);
    if (!path) {
        return;
    }
    const std::string text = exchange::ExportFoods(window.Table().Foods());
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
