#pragma once

// The daily copies of the user's database, in a backups/ folder beside it,
// one a date ("gramwise-2027-01-05.db"), the last seven kept.

#include "userdb/database_problem.h"

#include "diary/diary_entry.h"

#include <filesystem>
#include <optional>

namespace SQLite {
class Database;
}

namespace userdb {

/// How many daily copies are kept.
inline constexpr int BackupsKept = 7;

/// The folder of the copies of databaseFile: backups/ beside it.
std::filesystem::path BackupFolder(const std::filesystem::path& databaseFile);

/// Copies the open database of databaseFile into its backup of day, unless
/// there is one already, then removes all but the newest BackupsKept copies
/// (and copies left half made). The copy is made under a temporary name and
/// takes its own only once it is whole on the disk, so that a half copy is
/// never taken for a backup. What went wrong, naming the copy, else nothing.
Status MakeDailyBackup(SQLite::Database& source, const std::filesystem::path& databaseFile,
                       diary::Date day);

/// The newest whole copy of databaseFile; nothing when there is none.
std::optional<std::filesystem::path> NewestDailyBackup(const std::filesystem::path& databaseFile);

} // namespace userdb
