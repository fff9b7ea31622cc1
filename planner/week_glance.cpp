#include "planner/week_glance.h"

#include "goalstore/goals_store.h"
#include "mainwin/main_window_face.h"
#include "planner/goals_dialog.h"
#include "planner/meal_planner.h"
#include "planner/week_summary.h"
#include "platform/window/message_box.h"
#include "resources/main_window_strings.h"
#include "resources/week_summary_strings.h"

#include <utility>

namespace planner {

WeekGlance::WeekGlance(MealPlanner& planner, QString goalsPath)
    : QObject(&planner.Main().Widget()), planner_(planner), goalsPath_(std::move(goalsPath)) {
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
        goals_ = goalstore::LoadGoals(GoalsPath());
    }
    return *goals_;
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
    if (const goalstore::GoalsKept kept =
            changed ? goalstore::SaveGoals(goals, GoalsPath()) : goalstore::GoalsKept{};
        !kept) {
        platform::ShowMessage({&planner_.Main().Widget(), kept.Message,
                               QString::fromLatin1(resources::ErrorCaption),
                               platform::MessageIcon::Stop});
    }
    Refresh();
}

void WeekGlance::OpenSummary() {
    CloseSummary();
    auto* window = new WeekSummaryWindow(&planner_.Main().Widget());
    window_ = window;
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
    window->Show(SummarizeWeek(planner_.WeekAsSeen(), Goals()), Goals(), note);
}

} // namespace planner
