/*
 * Connects the diary's export and import commands to their dialogs, CSV files and the diary store.
 * Export goes from the logged dates through the range chosen in the dialog to the entries, and
 * only then to a file name and the text to save. Import goes from the file through the stored
 * entries of the same span to a plan the user confirms, and only then to the store. A step before
 * the write that fails or is cancelled returns early, so nothing has been written by then.
 */
#include "exchangewin/diary_exchange_commands.h"

#include "diary/calendar.h"
#include "diary/diary_csv_export.h"
#include "diary/diary_csv_import.h"
#include "diary/diary_csv_messages.h"
#include "diary/diary_import_plan.h"
#include "exchangewin/diary_export_dialog.h"
#include "exchangewin/exchange_files.h"
#include "exchangewin/import_summary_dialog.h"
#include "mainwin/main_window_face.h"
#include "nutrientswin/food_nutrients.h"
#include "nutrition/file_io.h"
#include "platform/window/message_box.h"
#include "resources/command_ids.h"
#include "resources/diary_exchange_strings.h"
#include "resources/main_window_strings.h"
#include "userdb/diary_store.h"

#include <algorithm>
#include <span>
#include <vector>

namespace exchangewin {
namespace {

using namespace resources;

void ExportDiary(QWidget& owner, userdb::DiaryStore& store) {
    const auto logged = store.Logged();
    if (!logged.Ok()) {
        nutrientswin::TellProblem(&owner, MsgDiaryExchangeCannotRead, *logged.Problem);
        return;
    }
    const diary::Date today = diary::Today();
    DiaryExportDialog dialog(owner, logged.Value
                                        ? diary::DateRange{logged.Value->First, logged.Value->Last}
                                        : diary::DateRange{today, today});
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // Read after acceptance, when the dialog has put the dates typed by the user in place of the
    // offered ones.
    const diary::DateRange range = dialog.Range();
    const auto entries = store.EntriesBetween(range.First, range.Last);
    if (!entries.Ok()) {
        nutrientswin::TellProblem(&owner, MsgDiaryExchangeCannotRead, *entries.Problem);
        return;
    }
    // Checked before a file name is asked for, so a range without entries cannot end in an
    // existing file being replaced by an empty table.
    if (entries.Value.empty()) {
        platform::ShowMessage({&owner,
                               QString::fromUtf8(MsgExportDiaryNothing)
                                   .arg(QString::fromStdString(diary::DateText(range.First)),
                                        QString::fromStdString(diary::DateText(range.Last))),
                               QString::fromLatin1(ErrorCaption), platform::MessageIcon::Stop});
        return;
    }
    const std::optional<QString> path =
        AskCsvFile(owner, ExportDiaryCaption, platform::FileDialogPurpose::Save);
    if (!path) {
        return;
    }
    const std::string text = dialog.PerDay() ? diary::ExportDiaryDays(entries.Value, range)
                                             : diary::ExportDiaryEntries(entries.Value, range);
    // A view of text's own buffer, not a copy, so text has to stay alive and unchanged until
    // SaveFileSafely returns.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    const nutrition::SaveError error = nutrition::SaveFileSafely(FilePath(*path), bytes);
    if (error != nutrition::SaveError::None) {
        ReportFile(owner, QString::fromUtf8(MsgExportDiaryFailed), *path,
                   QString::fromStdString(nutrition::Describe(error)));
    }
}

void ImportDiary(QWidget& owner, userdb::DiaryStore& store) {
    const std::optional<QString> path =
        AskCsvFile(owner, ImportDiaryCaption, platform::FileDialogPurpose::Open);
    if (!path) {
        return;
    }
    const diary::DiaryFileReading reading = diary::ReadDiaryFile(FilePath(*path));
    if (reading.Fault) {
        ReportFile(owner, QString::fromStdString(diary::DiaryFaultText(*reading.Fault)), *path);
        return;
    }
    // No date order is assumed of the entries, so the span to load runs from the smallest day to
    // the largest: days 9, 3 and 5 load 3 to 9. minmax needs at least one element, so a reading
    // without a Fault must hold an entry.
    const auto [first, last] = std::ranges::minmax(reading.Entries, {}, &diary::Entry::Day);
    const auto stored = store.EntriesBetween(first.Day, last.Day);
    if (!stored.Ok()) {
        nutrientswin::TellProblem(&owner, MsgDiaryExchangeCannotRead, *stored.Problem);
        return;
    }
    // The stored entries cover the whole span, so they can include days the file does not mention,
    // such as 4 in a file of 3, 5 and 9.
    const diary::DiaryImportPlan plan = diary::PlanDiaryImport(reading.Entries, stored.Value);
    ImportSummaryDialog summary(plan, owner);
    if (summary.exec() != QDialog::Accepted) {
        return;
    }
    // Only the dates that would look otherwise: a date already as the file
    // has it keeps its entries, their numbers and their order untouched.
    std::vector<diary::Date> dates;
    // Filled in step with dates: if days 3 and 5 are planned and only 5 differs, dates holds 5
    // alone and entries holds just that day's FromFile list.
    std::vector<diary::Entry> entries;
    for (const diary::DatePlan& date : plan.Dates) {
        if (date.Differs) {
            dates.push_back(date.Day);
            entries.insert(entries.end(), date.FromFile.begin(), date.FromFile.end());
        }
    }
    // A Status that tests true holds a problem, so a successful replacement passes without a
    // message.
    if (const userdb::Status problem = store.ReplaceDates(dates, entries)) {
        nutrientswin::TellProblem(&owner, MsgDiaryImportNotKept, *problem);
    }
}

} // namespace

void AttachDiaryExchangeCommands(mainwin::MainWindowFace& window) {
    nutrientswin::FoodNutrients* keeper = nutrientswin::NutrientsOf(window);
    if (keeper == nullptr) {
        keeper = &nutrientswin::AttachNutrients(window);
    }
    // The command holds window by reference and keeper as a plain pointer, so both must live as
    // long as it can be run.
    window.SetCommand(CmExportDiary, [&window, keeper] {
        userdb::DiaryStore store(keeper->Database());
        ExportDiary(window.Widget(), store);
        // Reached after a cancel or a reported failure too, since ExportDiary simply returns from
        // those.
        window.FocusFoodList();
    });
    window.SetCommand(CmImportDiary, [&window, keeper] {
        userdb::DiaryStore store(keeper->Database());
        ImportDiary(window.Widget(), store);
        window.FocusFoodList();
    });
}

} // namespace exchangewin
