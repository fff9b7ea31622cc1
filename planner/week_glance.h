#pragma once

#include "goals/daily_goals.h"
#include "planner/week_summary_window.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace planner {

class MealPlanner;

/// Daily Goals (198) and Week Summary (199) of one main window: the user's
/// goals, read from their settings file the first time they are needed, and
/// the one Week Summary window, which follows the planner's week as it
/// changes. Lives as long as the main window, which owns it.
class WeekGlance : public QObject {
    Q_OBJECT
public:
    /// Goals kept in the settings file at goalsPath; an empty path stands
    /// for goalstore::GoalsFilePath(), worked out when first needed.
    explicit WeekGlance(MealPlanner& planner, QString goalsPath = {});

    /// Daily Goals: the dialog on the goals; Ok keeps them in the settings
    /// file when they changed (a message says so when it cannot be written)
    /// and the summary shows them.
    void ChooseGoals();

    /// Week Summary: closes an open summary window and opens a new one on
    /// the week as it is now.
    void OpenSummary();

    /// Closes the open summary window; nothing happens when none is open.
    void CloseSummary();

    /// The goals, read on the first call.
    const goals::DailyGoals& Goals();
    /// The open summary window, or null.
    WeekSummaryWindow* Window() const { return window_; }

private:
    void Refresh();
    const QString& GoalsPath();

    MealPlanner& planner_;
    QString goalsPath_;
    std::optional<goals::DailyGoals> goals_;
    QPointer<WeekSummaryWindow> window_;
};

} // namespace planner
