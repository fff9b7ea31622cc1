#pragma once

#include "planner/daily_goals.h"

#include <QString>

namespace planner {

/// Where the user's goals are kept, whatever the program is called:
/// $XDG_CONFIG_HOME/gramwise/goals.conf, with ~/.config for an unset or
/// empty XDG_CONFIG_HOME.
QString GoalsFilePath();

/// The goals kept in the settings file at path. A missing or unreadable
/// file gives the defaults (2000, 30, 300); so does any goal that is
/// missing, not a number or out of its range, alone.
DailyGoals LoadGoals(const QString& path);

/// Keeps goals in the settings file at path, making its folder when
/// needed. False when the file could not be written.
bool SaveGoals(const DailyGoals& goals, const QString& path);

} // namespace planner
