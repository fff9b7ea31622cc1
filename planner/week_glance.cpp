#include "planner/week_glance.h"

#include "goalstore/goals_store.h"
#include "mainwin/food_table.h"
#include "mainwin/main_window_face.h"
#include "planner/goals_dialog.h"
#include "planner/meal_planner.h"
#include "planner/summary_nutrients_dialog.h"
#include "planner/week_summary.h"
#include "platform/window/message_box.h"
#include "resources/main_window_strings.h"
#include "resources/summary_nutrients_dialog.h"
#include "resources/week_summary_strings.h"

#include <utility>

namespace planner {

WeekGlance::WeekGlance(MealPlanner& planner, QString goalsPath, FoodAmountsReader readFood)
    : QObject(&planner.Main().Widget()), planner_(planner), goalsPath_(std::move(goalsPath)),
      readFood_(std::move(readFood)) {
    connect(&planner_, &MealPlanner::WeekChanged, this, &WeekGlance::Refresh);
}

const QString& WeekGlance::GoalsPath() {
    if (goalsPath_.isEmpty()) {
        goalsPath_ = goalstore::GoalsFilePath();
    }
    return goalsPath_;
}

const goals::DailyGoals& WeekGlance::Goals() {
    if (!goals_) {
        goals_ = goalstore::GoalsInUse(GoalsPath());
    }
    return *goals_;
}

const std::vector<int>& WeekGlance::Picked() {
    if (!picked_) {
        picked_ = goalstore::LoadSummaryNutrients(GoalsPath());
    }
    return *picked_;
}

void WeekGlance::ChooseGoals() {
    goals::DailyGoals goals = Goals();
    if (!AskGoals(&planner_.Main().Widget(), goals)) {
        return;
    }
    // Goals OK leaves as they were are not written: the file stays as the
    // user left it, to the byte.
    const bool changed = goals != Goals();
    goals_ = goals;
    // In use in every window from now on, kept in the file or not.
    goalstore::UseGoals(goals, GoalsPath());
    if (const goalstore::GoalsKept kept =
            changed ? goalstore::SaveGoals(goals, GoalsPath()) : goalstore::GoalsKept{};
        !kept) {
        platform::ShowMessage({&planner_.Main().Widget(), kept.Message,
                               QString::fromLatin1(resources::ErrorCaption),
                               platform::MessageIcon::Stop});
    }
    Refresh();
}

void WeekGlance::PickNutrients() {
    std::vector<int> picked = Picked();
    QWidget* owner =
        window_ != nullptr ? static_cast<QWidget*>(window_.data()) : &planner_.Main().Widget();
    // An OK that changes nothing writes nothing: the file stays as it was.
    if (!AskSummaryNutrients(owner, picked) || picked == Picked()) {
        return;
    }
    picked_ = picked;
    if (const goalstore::GoalsKept kept = goalstore::SaveSummaryNutrients(picked, GoalsPath());
        !kept) {
        platform::ShowMessage({owner, kept.Message, QString::fromLatin1(resources::ErrorCaption),
                               platform::MessageIcon::Stop});
    }
    Refresh();
}

void WeekGlance::OpenSummary() {
    CloseSummary();
    auto* window = new WeekSummaryWindow(&planner_.Main().Widget());
    window_ = window;
    window->SetOnPickNutrients([this] { PickNutrients(); });
    window->SetOnClose([this, window] {
        if (window_ == window) {
            window_ = nullptr;
        }
        window->deleteLater();
    });
    Refresh();
    window->show();
    window->activateWindow();
}

void WeekGlance::CloseSummary() {
    WeekSummaryWindow* window = window_;
    if (window == nullptr) {
        return;
    }
    // Cleared before close so that the close callback finds nothing to reset. The deletion that
    // the callback queues is cancelled by the delete below.
    window_ = nullptr;
    window->close();
    // Gone at once, so that a new summary window is the only one.
    delete window;
}

void WeekGlance::Refresh() {
    WeekSummaryWindow* window = window_;
    if (window == nullptr) {
        return;
    }
    QString note = QString::fromLatin1(resources::PrintedWeekNote);
    if (planner_.Window() != nullptr) {
        note = QString::fromLatin1(resources::OpenMealNote) + QLatin1Char(' ') +
               QString::fromLatin1(planner_.Selection().MealTitle.c_str()) + QLatin1Char('.');
    }
    const nutrition::WeeklyMenu week = planner_.WeekAsSeen();
    FoodAmounts amounts;
    const std::vector<int>& picked = Picked();
    if (!picked.empty() && readFood_) {
        // Each food of the week once, however many meals name it.
        const nutrition::FoodList& foods = planner_.Main().Table().Foods();
        for (const nutrition::FoodName& name : FoodsOfWeek(week)) {
            const auto found = foods.Search(name.Key());
            if (!found.Found) {
                continue; // a name no longer listed: its values are not known
            }
            FoodAmountsRead read = readFood_(foods.At(found.Index));
            if (!read.Problem.empty()) {
                // The rest would meet the same file: what is known shows.
                note += QLatin1Char(' ') +
                        QString::fromLatin1(resources::MsgSummaryNutrientsNotRead) +
                        QLatin1Char(' ') + QString::fromStdString(read.Problem);
                break;
            }
            amounts.emplace(name.Folded(), std::move(read.Known));
        }
    }
    window->Show(SummarizeWeek(week, Goals(), picked, amounts), Goals(), note);
}

} // namespace planner
