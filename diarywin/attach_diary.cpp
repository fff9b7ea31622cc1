/*
 * Wires the diary to a main window: it finds or attaches the keeper of food values, makes one
 * DiaryCommands over it, and points the menu commands and the returned function at that object.
 */
#include "diarywin/attach_diary.h"

#include "diarywin/diary_commands.h"
#include "goalstore/goals_store.h"
#include "mainwin/main_window_face.h"
#include "nutrientswin/food_nutrients.h"
#include "resources/command_ids.h"

namespace diarywin {

std::function<void(QWidget*, const diary::Entry&)>
AttachDiary(mainwin::MainWindowFace& window, std::function<goals::DailyGoals()> goals) {
    nutrientswin::FoodNutrients* values = nutrientswin::NutrientsOf(window);
    if (values == nullptr) {
        values = &nutrientswin::AttachNutrients(window);
    }
    if (!goals) {
        // Wrapped rather than called here, so the goals are fetched anew at each call.
        goals = [] { return goalstore::GoalsInUse(); };
    }
    // A child of the main window: it lives as long as the window does.
    auto* commands = new DiaryCommands(window, *values, std::move(goals));
    using namespace resources;
    window.SetCommand(CmOpenDiary, [commands] { commands->OpenDiary(); });
    window.SetCommand(CmLogFood, [commands] { commands->LogFood(std::nullopt); });
    window.SetCommand(CmLogPlannedDay, [commands] { commands->LogPlannedDay(); });
    window.SetCommand(CmCopyFromDate, [commands] { commands->CopyFromDate(); });
    // Holds a bare pointer to commands, so it must not be called once window is gone.
    return [commands](QWidget* owner, const diary::Entry& proposed) {
        commands->LogProposed(owner, proposed);
    };
}

} // namespace diarywin
