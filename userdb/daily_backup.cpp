#include "userdb/daily_backup.h"

#include "userdb/database_opening.h"

#include "diary/calendar.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace userdb {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Prefix = "gramwise-";
constexpr std::string_view Suffix = ".db";
// A copy being made: never a backup, removed by the next one.
constexpr std::string_view Unfinished = ".part";

std::string BackupName(diary::Date day) {
    return std::string(Prefix) + diary::DateText(day) + std::string(Suffix);
}

// Whether name is a whole copy's: the prefix, a real date, the suffix.
bool IsBackupName(std::string_view name) {
    if (name.size() != Prefix.size() + 10 + Suffix.size() || !name.starts_with(Prefix) ||
        !name.ends_with(Suffix)) {
        return false;
    }
    return diary::ReadDateText(name.substr(Prefix.size(), 10)).has_value();
}

bool IsUnfinishedName(std::string_view name) {
    return name.starts_with(Prefix) && name.ends_with(Unfinished);
}

// The names in folder, or why it cannot be listed. Every step of the listing
// can fail (a folder removed or unreadable mid-way): none of them throws.
std::vector<fs::path> Listing(const fs::path& folder, std::error_code& error) {
    std::vector<fs::path> names;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path());
    }
    return names;
}

// The whole copies, oldest first (their names sort by date); error says why
// the folder could not be listed.
std::vector<fs::path> Backups(const fs::path& folder, std::error_code& error) {
    std::vector<fs::path> found = Listing(folder, error);
    std::error_code kind;
    std::erase_if(found, [&kind](const fs::path& path) {
        return !IsBackupName(path.filename().string()) || !fs::is_regular_file(path, kind);
    });
    std::ranges::sort(found);
    return found;
}

// Syncs path (a file or a folder) to the disk; errno's text when it fails.
std::optional<std::string> Sync(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        return std::strerror(errno);
    }
    const bool synced = ::fsync(fd) == 0;
    const int cause = errno;
    ::close(fd);
    if (!synced) {
        return std::strerror(cause);
    }
    return std::nullopt;
}

// Removes all but the newest BackupsKept copies, and unfinished ones; why
// folder could not be listed.
std::optional<std::string> Prune(const fs::path& folder) {
    std::error_code error;
    const std::vector<fs::path> backups = Backups(folder, error);
    if (error) {
        return error.message();
    }
    const std::size_t excess =
        backups.size() > BackupsKept ? backups.size() - static_cast<std::size_t>(BackupsKept) : 0;
    // A copy that cannot be removed is tried again by the next backup.
    std::error_code ignored;
    for (std::size_t i = 0; i < excess; ++i) {
        fs::remove(backups[i], ignored);
    }
    for (const fs::path& path : Listing(folder, error)) {
        if (IsUnfinishedName(path.filename().string())) {
            fs::remove(path, ignored);
        }
    }
    if (error) {
        return error.message();
    }
    return std::nullopt;
}

} // namespace

fs::path BackupFolder(const fs::path& databaseFile) {
    return databaseFile.parent_path() / "backups";
}

Status MakeDailyBackup(SQLite::Database& source, const fs::path& databaseFile, diary::Date day) {
    const fs::path folder = BackupFolder(databaseFile);
    const fs::path target = folder / BackupName(day);
    std::error_code error;
    if (fs::exists(target, error)) {
        return std::nullopt;
    }
    fs::create_directory(folder, error);
    if (error) {
        return Problem{ProblemKind::CannotOpen, folder,
                       "cannot be made for the daily backup (" + error.message() + ")"};
    }
    const fs::path unfinished = target.string() + std::string(Unfinished);
    fs::remove(unfinished, error);
    try {
        SQLite::Database copy(unfinished, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // The copy is synced whole below; a journal of its own would only
        // double its writes.
        copy.exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
        SQLite::Backup backup(copy, source);
        // Busy or locked (another program writing) comes back rather than
        // thrown: the copy is then not whole.
        if (const int step = backup.executeStep(); step != SQLITE_DONE) {
            fs::remove(unfinished, error);
            return Problem{step == SQLITE_BUSY || step == SQLITE_LOCKED ? ProblemKind::Busy
                                                                        : ProblemKind::Failed,
                           target,
                           std::string("could not be made (") + ::sqlite3_errstr(step) + ")"};
        }
    } catch (const std::exception& failure) {
        fs::remove(unfinished, error);
        return ProblemOf(target, nullptr, failure);
    }
    std::optional<std::string> why = Sync(unfinished, O_RDONLY);
    if (!why) {
        fs::rename(unfinished, target, error);
        if (error) {
            why = error.message();
        }
    }
    if (why) {
        fs::remove(unfinished, error);
        return Problem{ProblemKind::Failed, target, "could not be written (" + *why + ")"};
    }
    // Not kept until its name is: a copy whose folder entry is lost with
    // the power is no backup.
    if (const auto folderWhy = Sync(folder, O_RDONLY | O_DIRECTORY)) {
        return Problem{ProblemKind::Failed, target, "may not be on the disk (" + *folderWhy + ")"};
    }
    if (const auto pruneWhy = Prune(folder)) {
        return Problem{ProblemKind::Failed, folder,
                       "could not be listed to remove older backups (" + *pruneWhy + ")"};
    }
    return std::nullopt;
}

std::optional<fs::path> NewestDailyBackup(const fs::path& databaseFile) {
    // A folder that cannot be listed holds no backup the user can be sent to.
    std::error_code error;
    const std::vector<fs::path> backups = Backups(BackupFolder(databaseFile), error);
    if (error || backups.empty()) {
        return std::nullopt;
    }
    return backups.back();
}

} // namespace userdb
