#pragma once

#include "diarywin/diary_keeper.h"

#include "diary/diary_entry.h"
#include "goals/daily_goals.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QWidget;

namespace mainwin {
class MainWindowFace;
}

namespace nutrientswin {
class FoodNutrients;
}

namespace diarywin {

class DiaryWindow;

/// The Diary menu's commands over one main window: its diary (the user's
/// database that values keeps), the Diary window once opened, and the last
/// change, which the window can undo. A child of the main window.
class DiaryCommands : public QObject {
public:
    DiaryCommands(mainwin::MainWindowFace& window, nutrientswin::FoodNutrients& values,
                  std::function<goals::DailyGoals()> goals);
    ~DiaryCommands() override;

    /// Open Diary: the window on today.
    void OpenDiary();
    /// Log Food...: the food list's selected food, on day (by default the
    /// Diary window's date while it is shown, else today), in the amount
    /// dialog's amount.
    void LogFood(std::optional<diary::Date> day);
    /// Logs proposed (an entry but for its date) on the date the amount
    /// dialog takes, by default day, in the amount it takes, by default
    /// proposed's: Find Food's Log to Diary, and Log Food's own.
    void LogProposed(QWidget* owner, const diary::Entry& proposed,
                     std::optional<diary::Date> day = std::nullopt);
    /// Log Planned Day...: a planned day's four meals, one serving of each
    /// name in meal order; names not in the food list are named.
    void LogPlannedDay();
    /// Copy From Date...: another date's entries logged again on a date.
    void CopyFromDate();

    /// The Diary window, null until first opened.
    DiaryWindow* Window() const;
    DiaryKeeper& Keeper() { return keeper_; }

private:
    diary::Date ShownOrToday() const;
    QWidget* Owner() const;
    void Logged(QWidget* owner, const userdb::Status& problem, diary::Date day);
    void Tell(QWidget* owner, const char* what, const userdb::Problem& problem);

    mainwin::MainWindowFace& window_;
    nutrientswin::FoodNutrients& values_;
    std::function<goals::DailyGoals()> goals_;
    DiaryKeeper keeper_;
    QPointer<DiaryWindow> shown_;
};

} // namespace diarywin
