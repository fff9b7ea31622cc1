#pragma once

#include "goals/daily_goals.h"

#include <functional>

namespace mainwin {
class MainWindowFace;
}

namespace diarywin {

/// Gives window the Diary menu's commands: Open Diary, Log Food..., Log
/// Planned Day... and Copy From Date..., over the user's database that the
/// window's keeper of food values holds (given to window first when it has
/// none). The days are held to the goals goals gives, read each time a day
/// is shown (by default the user's goals file).
void AttachDiary(mainwin::MainWindowFace& window,
                 std::function<goals::DailyGoals()> goals = nullptr);

} // namespace diarywin
