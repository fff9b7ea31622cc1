#pragma once

#include "diary/diary_entry.h"
#include "goals/daily_goals.h"

#include <functional>

namespace mainwin {
class MainWindowFace;
}

class QWidget;

namespace diarywin {

/// Gives window the Diary menu's commands: Open Diary, Log Food..., Log
/// Planned Day... and Copy From Date..., over the user's database that the
/// window's keeper of food values holds (given to window first when it has
/// none). The days are held to the goals goals gives, read each time a day
/// is shown (by default the user's goals file). Returns what logs an entry
/// proposed by another window (Find Food's Log to Diary) through the amount
/// dialog, owned by the window given; it lives as long as window.
std::function<void(QWidget*, const diary::Entry&)>
AttachDiary(mainwin::MainWindowFace& window, std::function<goals::DailyGoals()> goals = nullptr);

} // namespace diarywin
