#pragma once

#include "goals/daily_goals.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace goalstore {

/// Where the user's goals are kept, whatever the program is called:
/// $XDG_CONFIG_HOME/gramwise/goals.conf, with $HOME/.config for an
/// XDG_CONFIG_HOME that is unset, empty or not an absolute path (a relative
/// one means nothing to the desktop either). Empty when HOME is not an
/// absolute path either: there is then no place for them.
QString GoalsFilePath();

/// The largest goals file read: the goals take a few kilobytes.
inline constexpr std::size_t MaxGoalsFileSize = 64 * 1024;

/// The goals kept in the settings file at path. A missing or unreadable
/// file gives the defaults (2000, 30, 300 and the label's Daily Values), as
/// does one that is not a plain file (never opened so that it could block)
/// or is larger than MaxGoalsFileSize (never read past that); so does any
/// goal that is missing, not a number or out of its range, alone. A
/// nutrient's bounds are Least/<number> and Most/<number> in thousandths'
/// shortest text ("50", "0.125"); an empty one is a bound the user cleared.
goals::DailyGoals LoadGoals(const QString& path);

/// The goals the program holds days to now: those UseGoals gave for path
/// in this run, else those kept in the settings file at path (LoadGoals,
/// read again each time).
goals::DailyGoals GoalsInUse(const QString& path = GoalsFilePath());

/// From now on, until the program ends, GoalsInUse(path) gives goals: the
/// goals Daily Goals' OK gave, which every window holds days to whether or
/// not their file could be written.
void UseGoals(const goals::DailyGoals& goals, const QString& path = GoalsFilePath());

/// What became of goals that were to be kept.
struct GoalsKept {
    /// Empty when the goals were kept; else the message for the user: that
    /// they were not kept, where, and why.
    QString Message;

    explicit operator bool() const { return Message.isEmpty(); }
};

/// Keeps goals in the settings file at path (QSettings' INI form, other
/// keys kept), making its folder when needed; the file is replaced only once
/// the new one is whole. Only a plain file is ever opened (never a pipe or a
/// device, which could block); one larger than MaxGoalsFileSize holds no
/// settings and is replaced whole without being read. Such a name, an empty
/// path (see GoalsFilePath) or a failed write gives the message saying which;
/// a file that held no settings is replaced and nothing is said.
GoalsKept SaveGoals(const goals::DailyGoals& goals, const QString& path);

/// Whether the Week Summary can show nutrient number beside its four: a
/// nutrient of the table kept in the user's database (calories, fat and
/// cholesterol are among the four already).
bool IsSummaryNutrient(int number);

/// The nutrients the Week Summary shows beside its four, by number, in the
/// table's order: the settings file's WeekSummary/Nutrients ("203,291"),
/// each number once. A number that is no summary nutrient (IsSummaryNutrient)
/// or no number at all is skipped alone; a file LoadGoals would not read
/// gives none.
std::vector<int> LoadSummaryNutrients(const QString& path);

/// Keeps numbers as the Week Summary's nutrients in the settings file at
/// path, other keys kept, with the checks and messages of SaveGoals.
GoalsKept SaveSummaryNutrients(const std::vector<int>& numbers, const QString& path);

/// Removes what interrupted saves of the goals file at path left (see
/// nutrition::RemoveLeftoverTemporaries); nothing for an empty path.
void RemoveGoalsLeftovers(const QString& path = GoalsFilePath());

} // namespace goalstore
