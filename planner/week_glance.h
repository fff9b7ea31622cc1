#pragma once

#include "goals/daily_goals.h"
#include "nutrition/food_item.h"
#include "nutrition/thousandths.h"
#include "planner/week_summary_window.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace planner {

class MealPlanner;

/// What a food of the list holds beyond its three values, as the summary
/// reads it: its known amounts by nutrient number, or why they could not be
/// read (the file and the reason, for the user).
struct FoodAmountsRead {
    std::map<int, nutrition::Thousandths> Known;
    std::string Problem;
};

/// Reads a food's values beyond the three; given by the program, which
/// keeps them (the planner does not see where).
using FoodAmountsReader = std::function<FoodAmountsRead(const nutrition::FoodItem&)>;

/// Daily Goals (198) and Week Summary (199) of one main window: the user's
/// goals and the nutrients picked for the summary, read from their settings
/// file the first time they are needed, and the one Week Summary window,
/// which follows the planner's week as it changes. Lives as long as the main
/// window, which owns it.
class WeekGlance : public QObject {
    Q_OBJECT
public:
    /// Goals kept in the settings file at goalsPath; an empty path stands
    /// for goalstore::GoalsFilePath(), worked out when first needed.
    /// The picked nutrients' values come from readFood, asked once for each
    /// food a summary counts, and only while some nutrient is picked; without
    /// one none is known.
    explicit WeekGlance(MealPlanner& planner, QString goalsPath = {},
                        FoodAmountsReader readFood = {});

    /// Daily Goals: the dialog on the goals; Ok keeps them in the settings
    /// file when they changed (a message says so when it cannot be written)
    /// and the summary shows them.
    void ChooseGoals();

    /// Week Summary: closes an open summary window and opens a new one on
    /// the week as it is now.
    void OpenSummary();

    /// Closes the open summary window; nothing happens when none is open.
    void CloseSummary();

    /// Nutrients... of the summary: the dialog on the picked nutrients; OK
    /// keeps a change in the settings file (a message says so when it cannot
    /// be written) and the summary shows them.
    void PickNutrients();

    /// The goals, read on the first call.
    const goals::DailyGoals& Goals();
    /// The picked nutrients, read on the first call.
    const std::vector<int>& Picked();
    /// The open summary window, or null.
    WeekSummaryWindow* Window() const { return window_; }

private:
    void Refresh();
    const QString& GoalsPath();

    MealPlanner& planner_;
    QString goalsPath_;
    std::optional<goals::DailyGoals> goals_;
    std::optional<std::vector<int>> picked_;
    FoodAmountsReader readFood_;
    QPointer<WeekSummaryWindow> window_;
};

} // namespace planner
