#include "planner/menu_commands.h"

#include "mainwin/main_window_face.h"
#include "nutrition/file_io.h"
#include "nutrition/menu_file.h"
#include "planner/meal_planner.h"
#include "planner/meal_window.h"
#include "platform/window/file_dialog.h"
#include "platform/window/message_box.h"
#include "resources/main_window_strings.h"
#include "resources/planner_strings.h"

#include <QFile>

#include <filesystem>
#include <optional>

namespace planner {
namespace {

// An empty result makes both callers return before they touch the week or a file.
std::optional<QString> AskMenuFile(MealPlanner& planner) {
    return platform::AskFileName(&planner.Main().Widget(),
                                 QString::fromLatin1(resources::MenuFileDialogCaption),
                                 QString::fromLatin1(resources::MenuFileFilter),
                                 QString::fromLatin1(resources::MenuFileExtension));
}

std::filesystem::path FilePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

void ReportError(MealPlanner& planner, const QString& text) {
    platform::ShowMessage({&planner.Main().Widget(), text,
                           QString::fromLatin1(resources::ErrorCaption),
                           platform::MessageIcon::Stop});
}

} // namespace

void ClearMenu(MealPlanner& planner) {
    MealSelection& selection = planner.Selection();
    ClearWeek(planner.Main().Menu(), selection.CurrentMeal);
    if (MealWindow* window = planner.Window()) {
        // The list has to be emptied too: closing the window writes its entries back, and names
        // left here would return to the cleared week.
        window->SetEntries({});
        window->repaint();
        window->ShowValues(selection.CurrentMeal);
        selection.CurrentMeal.Count = 0;
    }
    planner.NotifyWeekChanged();
}

void LoadMenu(MealPlanner& planner) {
    const std::optional<QString> path = AskMenuFile(planner);
    if (!path) {
        return;
    }
    // Bytes past the 28 meals are never read: a huge file costs no more.
    const auto bytes = nutrition::ReadFileHead(FilePath(*path), nutrition::MenuFileSize);
    if (!bytes) {
        // Reopening the meal window here would throw away its changes for
        // nothing; the week and the window stay exactly as they were.
        ReportError(planner, QString::fromLatin1(resources::MsgCannotLoadMenu) + QLatin1Char('\n') +
                                 *path + QLatin1Char('\n') +
                                 QString::fromLatin1(resources::MsgMenuUnchanged));
        return;
    }
    nutrition::WeeklyMenu& menu = planner.Main().Menu();
    menu = nutrition::ParseMenuFile(*bytes);

    MealSelection& selection = planner.Selection();
    if (MealWindow* window = planner.Window()) {
        // The open meal becomes the loaded one, so that its write-back on
        // the close below keeps what was loaded; the new window shows it.
        window->SetEntries(TakeMeal(selection.CurrentMeal, SlotMeal(menu, selection.OpenSlot)));
        planner.OpenMealWindow();
    }
    planner.NotifyWeekChanged();
}

void StoreMenu(MealPlanner& planner) {
    const std::optional<QString> path = AskMenuFile(planner);
    if (!path) {
        return;
    }
    const auto bytes = nutrition::SerializeMenuFile(planner.Main().Menu());
    const nutrition::SaveError error = nutrition::SaveFileSafely(FilePath(*path), bytes);
    // Success is silent, and no change is announced since the week stays the same.
    if (error != nutrition::SaveError::None) {
        ReportError(planner, QString::fromLatin1(resources::MsgCannotStoreMenu) +
                                 QLatin1Char('\n') + *path + QLatin1Char('\n') +
                                 QString::fromStdString(nutrition::Describe(error)));
    }
}

} // namespace planner
