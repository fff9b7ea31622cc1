#include "userdb/database_opening.h"

#include "userdb/schema.h"

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace userdb {
namespace {

// Long enough for another copy of the program to finish one change.
constexpr int BusyMilliseconds = 2000;

Problem ProblemFor(const std::filesystem::path& file, ProblemKind kind, std::string why) {
    return Problem{kind, file, std::move(why)};
}

// A folder or a pipe never reaches SQLite: opening a pipe would wait for a
// writer that never comes.
Status CheckPlainFile(const std::filesystem::path& file, bool& present) {
    struct stat status {};
    present = false;
    if (::stat(file.c_str(), &status) != 0) {
        // A missing file is no problem here: present stays false and OpenDatabase decides by its
        // purpose whether to make one. ENOENT also comes when the folder is missing, which the
        // access check there catches when the opening is for writing.
        if (errno == ENOENT) {
            return std::nullopt;
        }
        return ProblemFor(file, ProblemKind::CannotOpen,
                          std::string("cannot be opened: ") + std::strerror(errno));
    }
    if (S_ISDIR(status.st_mode)) {
        return ProblemFor(file, ProblemKind::NotAFile, "is a folder, not a database file");
    }
    // stat follows symbolic links, so a link to a plain file passes.
    if (!S_ISREG(status.st_mode)) {
        return ProblemFor(file, ProblemKind::NotAFile,
                          "is not a plain file (a named pipe or a device)");
    }
    present = true;
    return std::nullopt;
}

// Tables counts every row of sqlite_schema, so indexes, views and triggers count as well; 0 means
// the file holds no schema at all.
struct Identity {
    int ApplicationId = 0;
    int Version = 0;
    int Tables = 0;
};

Identity IdentityOf(SQLite::Database& database) {
    Identity identity;
    identity.ApplicationId = database.execAndGet("PRAGMA application_id").getInt();
    identity.Version = database.execAndGet("PRAGMA user_version").getInt();
    identity.Tables = database.execAndGet("SELECT count(*) FROM sqlite_schema").getInt();
    return identity;
}

// What the identity says against this program's, or nothing when the file
// may be used.
Status CheckIdentity(const std::filesystem::path& file, const Identity& identity) {
    // All three must be 0, as in a file just created or one of zero bytes. Many programs leave
    // application_id at 0, so 0 together with 3 tables counts as another program's database.
    const bool fresh = identity.ApplicationId == 0 && identity.Version == 0 && identity.Tables == 0;
    if (identity.ApplicationId != ApplicationId && !fresh) {
        return ProblemFor(file, ProblemKind::OtherProgram,
                          "is a database of another program, not of Gramwise");
    }
    // Only a higher version is refused: with SchemaVersion() at 4, a file of version 5 stops here,
    // while one of version 3 passes and is migrated later.
    if (identity.Version > SchemaVersion()) {
        return ProblemFor(file, ProblemKind::Newer,
                          "was made by a newer version of Gramwise (its version " +
                              std::to_string(identity.Version) + ", this one reads up to " +
                              std::to_string(SchemaVersion()) + ")");
    }
    return std::nullopt;
}

// The argument 1 ends the check at the first fault, so the single value read is either "ok" or the
// text of that fault, which goes into the message.
Status CheckPages(const std::filesystem::path& file, SQLite::Database& database) {
    const std::string verdict = database.execAndGet("PRAGMA quick_check(1)").getString();
    if (verdict == "ok") {
        return std::nullopt;
    }
    return ProblemFor(file, ProblemKind::Damaged, "is damaged (" + verdict + ")");
}

// Whether a write to file (or its journal) may have failed for want of room:
// the disk, or the user's file size limit, leaves less than a change needs.
// SQLite keeps the system's error only until its next call, so that a
// failed write often comes back with none.
bool RoomIsShort(const std::filesystem::path& file) {
    // 1 MiB, 1048576 bytes. With 200 free blocks of 4096 bytes the disk has 819200 left and counts
    // as short.
    constexpr std::uintmax_t Margin = 1 << 20;
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) == 0 &&
        static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize < Margin) {
        return true;
    }
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return false;
    }
    std::uintmax_t largest = 0;
    for (const std::filesystem::path& written :
         {file, std::filesystem::path(file.string() + "-journal")}) {
        // The journal is often absent; the error code keeps file_size from throwing, and a file
        // that cannot be measured leaves largest as it was.
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(written, error);
        largest = error ? largest : std::max(largest, size);
    }
    // The limit holds for each file by itself, so the larger one decides: at 9.5 MiB under a limit
    // of 10 MiB, less than the margin is left and the answer is true.
    return largest + Margin > limit.rlim_cur;
}

} // namespace

// Chooses the kind by SQLite's result code, and by the system's error where that code alone is too
// vague. database may be null, as when its constructor threw; the system's error then counts as 0.
// An exception that is not SQLite's becomes Failed.
Problem ProblemOf(const std::filesystem::path& file, const SQLite::Database* database,
                  const std::exception& error) {
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&error);
    if (sqlite == nullptr) {
        return ProblemFor(file, ProblemKind::Failed, std::string("failed: ") + error.what());
    }
    const int system = database != nullptr ? ::sqlite3_system_errno(database->getHandle()) : 0;
    const std::string detail = std::string(" (") + sqlite->what() + ")";
    switch (sqlite->getErrorCode()) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return ProblemFor(file, ProblemKind::Damaged, "is damaged" + detail);
    case SQLITE_FULL:
        return ProblemFor(file, ProblemKind::Full, "has no room left on the disk" + detail);
    case SQLITE_READONLY:
        return ProblemFor(file, ProblemKind::ReadOnly, "cannot be written" + detail);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ProblemFor(file, ProblemKind::Busy, "is in use by another program" + detail);
    case SQLITE_CANTOPEN:
        return ProblemFor(file,
                          system == EACCES || system == EROFS ? ProblemKind::ReadOnly
                                                              : ProblemKind::CannotOpen,
                          "cannot be opened for writing" + detail);
    case SQLITE_IOERR:
        // A file size limit (or a quota) shows as a write that failed; the
        // system's error is there only when nothing since has changed it.
        if (system == ENOSPC || system == EFBIG || system == EDQUOT || RoomIsShort(file)) {
            // system can be 0 here, when RoomIsShort alone decided; SQLite's own text then stands
            // in for the system's.
            return ProblemFor(file, ProblemKind::Full,
                              std::string("has no room left on the disk (") +
                                  (system != 0 ? std::strerror(system) : sqlite->what()) + ")");
        }
        return ProblemFor(file, ProblemKind::Failed,
                          "could not be written, and the change was not kept" + detail);
    default:
        break;
    }
    return ProblemFor(file, ProblemKind::Failed, "could not be read or written" + detail);
}

Opening OpenDatabase(const std::filesystem::path& file, OpenFor purpose,
                     const BeforeWriting& beforeWriting) {
    Opening opening;
    bool present = false;
    // A Problem returns first. A missing file opened for reading returns with neither Database nor
    // Problem, which callers must tell apart from a failure.
    if ((opening.Problem = CheckPlainFile(file, present)) ||
        (!present && purpose == OpenFor::Reading)) {
        return opening;
    }
    if (!present) {
        // SQLite would say only that it cannot open the file.
        const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
        // Making a file needs both write and search permission on its folder.
        if (::access(folder.c_str(), W_OK | X_OK) != 0) {
            const bool readOnly = errno == EACCES || errno == EROFS;
            opening.Problem =
                ProblemFor(file, readOnly ? ProblemKind::ReadOnly : ProblemKind::CannotOpen,
                           std::string("cannot be made: its folder ") +
                               (readOnly ? "cannot be written" : "cannot be used") + " (" +
                               std::strerror(errno) + ")");
            return opening;
        }
    }
    std::unique_ptr<SQLite::Database> database;
    try {
        // OPEN_CREATE is given only when the file was seen to be missing, so one that vanishes
        // after the check gives an error, not a new empty database.
        const int flags = SQLite::OPEN_READWRITE | (present ? 0 : SQLite::OPEN_CREATE);
        database = std::make_unique<SQLite::Database>(file, flags, BusyMilliseconds);
        // Asked for read and write, SQLite still opens a write-protected file, for reading only
        // and without an error, so the result has to be queried.
        opening.ReadOnly = ::sqlite3_db_readonly(database->getHandle(), "main") == 1;
        // Reads first: nothing is written before the file is known to be ours.
        const Identity identity = IdentityOf(*database);
        if ((opening.Problem = CheckIdentity(file, identity)) ||
            (identity.Tables > 0 && (opening.Problem = CheckPages(file, *database)))) {
            return opening;
        }
        // A file that held no tables holds nothing worth a copy.
        if (identity.Tables > 0 && beforeWriting) {
            // Runs for any file with tables, whether or not a migration follows and also when
            // opened for reading. If it throws, the opening fails with that Problem.
            beforeWriting(*database);
        }
        // These settings belong to the connection and are not stored in the file, so each opening
        // sets them again. SQLite ignores foreign_keys inside a transaction, so it is set before
        // Migrate.
        database->exec("PRAGMA foreign_keys = ON; PRAGMA trusted_schema = OFF;"
                       "PRAGMA cell_size_check = ON; PRAGMA synchronous = FULL");
        if (!opening.ReadOnly) {
            // Taking a file out of WAL mode rewrites its header, so this is left out for a
            // read-only one.
            database->exec("PRAGMA journal_mode = DELETE");
        }
        if (identity.Version < SchemaVersion()) {
            if (opening.ReadOnly) {
                // A read-only file of version 0 opened for reading returns without a Problem, as
                // if it were missing. With version 2 of 4, or when opened for writing, the caller
                // is told why it cannot be used.
                if (identity.Version > 0 || purpose == OpenFor::Writing) {
                    opening.Problem = ProblemFor(file, ProblemKind::ReadOnly,
                                                 "cannot be written, and needs its tables "
                                                 "brought up to date");
                }
                return opening;
            }
            Migrate(*database, identity.Version);
        }
        // The handle is passed on only after everything above went through; on an earlier return
        // or a throw, database closes the file as it goes out of scope.
        opening.Database = std::move(database);
    } catch (const std::exception& error) {
        opening.Problem = ProblemOf(file, database.get(), error);
    }
    return opening;
}

} // namespace userdb
