/*
 * Gives the main window its two nutrient commands. One gets the selected food's values from the
 * keeper, lets a modal dialog edit them and hands the result back to the keeper; the other shows
 * the running totals in a modal window that takes a new reading at each refresh. Both work through
 * one keeper, and the commands hold references, so window, keeper and running extras must outlive
 * them.
 */
#include "nutrientswin/nutrients_commands.h"

#include "goalstore/goals_store.h"
#include "mainwin/main_window_face.h"
#include "nutrientswin/food_nutrients.h"
#include "nutrientswin/nutrient_totals_window.h"
#include "nutrientswin/nutrients_dialog.h"
#include "nutrientswin/running_extras.h"
#include "platform/window/message_box.h"
#include "resources/command_ids.h"
#include "resources/main_window_strings.h"
#include "resources/nutrients_dialogs.h"

namespace nutrientswin {
namespace {

void OpenNutrients(mainwin::MainWindowFace& window, FoodNutrients& keeper) {
    mainwin::FoodTable& table = window.Table();
    const int selected = table.SelectedIndex();
    // A negative index means that no food is selected, so it must not reach At.
    if (selected < 0) {
        platform::ShowMessage({&window.Widget(), QString::fromUtf8(resources::MsgNutrientsNoFood),
                               QString::fromLatin1(resources::ErrorCaption),
                               platform::MessageIcon::Information});
        return;
    }
    // A copy, which the keep function below copies again, so OK stores the values under the food
    // as it was when the dialog opened.
    const nutrition::FoodItem food = table.Foods().At(selected);
    const userdb::Answer<FoodValues> values = keeper.ValuesOf(food);
    if (!values.Ok()) {
        // Nothing is shown to be typed over what cannot be read.
        TellProblem(&window.Widget(), resources::MsgNutrientsCannotRead, *values.Problem);
        return;
    }
    NutrientsDialog dialog(&window.Widget(), food, values.Value.Extras,
                           [&keeper, food](const userdb::FoodExtras& extras) {
                               // A problem returned here keeps the dialog open with the user's
                               // texts in it.
                               return keeper.SetValues(food, extras);
                           });
    dialog.exec();
    window.FocusFoodList();
}

void OpenTotals(mainwin::MainWindowFace& window, RunningExtras& extras,
                const std::function<nutrition::NutrientValues()>& totals,
                const QString& goalsPath) {
    // Capturing by reference is enough because exec returns only when the window has closed, and
    // the reading function goes with it.
    NutrientTotalsWindow shown(&window.Widget(), [&extras, &totals, &goalsPath] {
        // The goals in use, read again each time: the file is small.
        return NutrientTotalsWindow::Reading{
            totals(), extras.Current(),
            goalstore::GoalsInUse(goalsPath.isEmpty() ? goalstore::GoalsFilePath() : goalsPath)};
    });
    shown.exec();
    window.FocusFoodList();
}

} // namespace

void AttachNutrientsCommands(mainwin::MainWindowFace& window,
                             std::function<nutrition::NutrientValues()> totals, QString goalsPath) {
    // A keeper already attached is used again, so other users of the window's keeper and these
    // commands share one database object.
    FoodNutrients* keeper = NutrientsOf(window);
    if (keeper == nullptr) {
        keeper = &AttachNutrients(window);
    }
    window.SetCommand(resources::CmNutrients,
                      [&window, keeper] { OpenNutrients(window, *keeper); });
    // The totals as the data file held them at start: what the extras kept
    // in the database must go with.
    RunningExtras& extras = AttachRunningExtras(window, *keeper, totals());
    // The function is moved into this command only after totals() was called above; a moved-from
    // std::function can no longer be relied on to hold its target.
    window.SetCommand(resources::CmNutrientTotals,
                      [&window, &extras, totals = std::move(totals), goalsPath] {
                          OpenTotals(window, extras, totals, goalsPath);
                      });
}

} // namespace nutrientswin
