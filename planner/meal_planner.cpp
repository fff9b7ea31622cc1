#include "planner/meal_planner.h"

#include "mainwin/main_window_face.h"
#include "planner/meal_window.h"
#include "platform/window/message_box.h"
#include "resources/meal_titles.h"
#include "resources/planner_strings.h"

#include <utility>

namespace planner {

MealPlanner::MealPlanner(mainwin::MainWindowFace& mainWindow)
    : QObject(&mainWindow.Widget()), main_(mainWindow), week_(mainWindow.Menu()) {}

MealPlanner::~MealPlanner() {
    // The main window is going away: its parts beyond QWidget are gone, so
    // not even its face may be called; the week it keeps outlives it.
    if (MealWindow* window = window_) {
        WriteBackMeal(selection_, week_, window->Entries());
        window_ = nullptr;
        delete window;
    }
}

nutrition::WeeklyMenu MealPlanner::WeekAsSeen() const {
    nutrition::WeeklyMenu week = week_;
    if (MealWindow* window = window_) {
        MealSelection selection = selection_;
        WriteBackMeal(selection, week, window->Entries());
    }
    return week;
}

void MealPlanner::ChooseMeal(int command) {
    const resources::MealTitle* meal = resources::MealOfCommand(command);
    if (meal == nullptr) {
        return;
    }
    selection_.MealTitle = meal->Title;
    selection_.SelectedSlot = meal->Slot;
    OpenMealWindow();
}

void MealPlanner::OpenMealWindow() {
    CloseMealWindow();
    auto* window =
        new MealWindow(&main_.Widget(), QString::fromLatin1(selection_.MealTitle.c_str()));
    window_ = window;
    window->SetOnDelete([this] { DeleteSelectedEntry(); });
    window->SetOnClose([this] { MealWindowClosed(); });
    window->SetEntries(OpenMeal(selection_, main_.Menu()));
    window->ShowValues(selection_.CurrentMeal);
    window->show();
    NotifyWeekChanged();
}

void MealPlanner::CloseMealWindow() {
    MealWindow* window = window_;
    if (window == nullptr) {
        return;
    }
    window->close();
    // In case the close event did not arrive (a window never shown).
    MealWindowClosed();
    // Gone at once, so that a new meal window is the only one.
    delete window;
}

void MealPlanner::MealWindowClosed() {
    MealWindow* window = window_;
    if (window == nullptr) {
        return;
    }
    WriteBackMeal(selection_, main_.Menu(), window->Entries());
    window_ = nullptr;
    window->deleteLater();
    main_.FocusFoodList();
    NotifyWeekChanged();
}

void MealPlanner::AppendToMeal(const nutrition::FoodItem& food) {
    if (window_ == nullptr) {
        return;
    }
    MealEntries entries = window_->Entries();
    const std::optional<int> place = AppendFood(selection_.CurrentMeal, entries, food);
    if (!place) {
        platform::ShowMessage({&main_.Widget(), QString::fromLatin1(resources::MsgMealFull),
                               QString::fromLatin1(resources::MealFullCaption),
                               platform::MessageIcon::Stop});
        return;
    }
    window_->InsertEntry(*place, entries[static_cast<std::size_t>(*place)]);
    window_->ShowValues(selection_.CurrentMeal);
    NotifyWeekChanged();
}

void MealPlanner::DeleteSelectedEntry() {
    const int selected = window_ != nullptr ? window_->SelectedEntry() : -1;
    if (selected >= 0) {
        MealEntries entries = window_->Entries();
        const nutrition::FoodItem* food = nullptr;
        if (const std::optional<int> index =
                FindMealFood(main_.Table().Foods(), entries[static_cast<std::size_t>(selected)])) {
            // The deleted food becomes the selected one, at the top of the
            // food list, so that Add puts it straight back.
            main_.Table().ShowAtTop(*index);
            food = &main_.Table().Foods().At(*index);
        }
        RemoveEntry(selection_.CurrentMeal, entries, selected, food);
        window_->ShowValues(selection_.CurrentMeal);
        window_->RemoveEntryAt(selected);
        NotifyWeekChanged();
    }
    // The keyboard goes back to the food list, in the main window.
    main_.Widget().activateWindow();
    main_.FocusFoodList();
}

} // namespace planner
