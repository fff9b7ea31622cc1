#include "planner/attach_planner.h"

#include "mainwin/main_window_face.h"
#include "planner/copy_commands.h"
#include "planner/meal_planner.h"
#include "planner/menu_commands.h"
#include "planner/menu_printing.h"
#include "planner/week_glance.h"
#include "resources/command_ids.h"
#include "resources/meal_titles.h"

#include <utility>

namespace planner {

void AttachPlanner(mainwin::MainWindowFace& window, FoodAmountsReader readFood) {
    // Owned by the window; the handlers below die with it.
    auto* planner = new MealPlanner(window);
    for (const resources::MealTitle& meal : resources::MealTitles()) {
        const int command = meal.Command;
        window.SetCommand(command, [planner, command] { planner->ChooseMeal(command); });
    }
    window.SetCommand(resources::CmClearMenu, [planner] { ClearMenu(*planner); });
    window.SetCommand(resources::CmLoadMenu, [planner] { LoadMenu(*planner); });
    window.SetCommand(resources::CmStoreMenu, [planner] { StoreMenu(*planner); });
    window.SetCommand(resources::CmCopyMeal, [planner] { CopyMeal(*planner); });
    window.SetCommand(resources::CmCopyDay, [planner] { CopyDay(*planner); });
    auto* glance = new WeekGlance(*planner, {}, std::move(readFood));
    window.SetCommand(resources::CmDailyGoals, [glance] { glance->ChooseGoals(); });
    window.SetCommand(resources::CmWeekSummary, [glance] { glance->OpenSummary(); });
    AttachMenuPrinting(window);
    window.SetAppendToMeal(
        [planner](const nutrition::FoodItem& food) { planner->AppendToMeal(food); });
    // The meal window writes its meal back when it closes; closing it first
    // puts its changes into the data file written at shutdown.
    window.SetBeforeClose([planner] { planner->CloseMealWindow(); });
}

} // namespace planner
