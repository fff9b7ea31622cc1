#include "planner/copy_commands.h"

#include "mainwin/main_window_face.h"
#include "planner/copy_dialogs.h"
#include "planner/meal_copy.h"
#include "planner/meal_planner.h"
#include "planner/meal_window.h"
#include "platform/window/question_box.h"
#include "resources/copy_strings.h"
#include "resources/meal_titles.h"

#include <vector>

namespace planner {
namespace {

// Carries out plan once the user agrees to lose the meals it replaces (one
// question for them all). An open meal window is closed as the user would
// close it, so its meal is in the week before the copy, and opened again on
// its slot afterwards, showing what the copy put there.
void CarryOutCopy(MealPlanner& planner, const CopyPlan& plan, int toDay, const char* caption) {
    if (plan.empty()) {
        return;
    }
    const std::vector<int> replaced = SlotsToReplace(planner.WeekAsSeen(), plan);
    if (!replaced.empty() &&
        !platform::AskYesNo(&planner.Main().Widget(),
                            QString::fromLatin1(ReplaceQuestion(replaced, toDay).c_str()),
                            QString::fromLatin1(caption))) {
        return;
    }
    MealSelection& selection = planner.Selection();
    const int openSlot = planner.Window() != nullptr ? selection.OpenSlot : 0;
    planner.CloseMealWindow();
    CopyMeals(planner.Main().Menu(), plan);
    if (const resources::MealTitle* meal = resources::MealOfSlot(openSlot)) {
        selection.SelectedSlot = meal->Slot;
        selection.MealTitle = meal->Title;
        planner.OpenMealWindow();
    }
    planner.NotifyWeekChanged();
}

} // namespace

void CopyMeal(MealPlanner& planner) {
    CopyMealDialog dialog(&planner.Main().Widget(), planner.Selection().SelectedSlot);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    CarryOutCopy(planner, PlanMealCopy(dialog.FromSlot(), dialog.ToSlot()),
                 DayOfSlot(dialog.ToSlot()), resources::CopyMealCaption);
}

void CopyDay(MealPlanner& planner) {
    CopyDayDialog dialog(&planner.Main().Widget(), planner.Selection().SelectedSlot);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    CarryOutCopy(planner, PlanDayCopy(dialog.FromDayNumber(), dialog.ToDayNumber()),
                 dialog.ToDayNumber(), resources::CopyDayCaption);
}

} // namespace planner
