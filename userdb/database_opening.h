#pragma once

// Opening the user's database file: checking that it is a plain file and
// this program's database, in a version it can read, and undamaged, before
// anything is written to it.

#include "userdb/database_problem.h"

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace userdb {

/// Why the file is opened: a reading leaves a missing file missing.
enum class OpenFor { Reading, Writing };

/// An opened database, or why there is none.
struct Opening {
    /// Null with no Problem when the file is not there (or holds no tables
    /// yet and cannot be written) and the opening was for reading: nothing
    /// is known.
    std::unique_ptr<SQLite::Database> Database;
    /// The file opened, but cannot be written.
    bool ReadOnly = false;
    Status Problem;
};

/// Called with a file that held tables, once it is known to be this
/// program's and undamaged, before anything is written to it (its tables
/// brought up to date): a copy made here is the file as it was.
using BeforeWriting = std::function<void(SQLite::Database&)>;

/// Opens file, making it (with its tables) when it is not there and the
/// opening is for writing, bringing its tables up to date when it can be
/// written. Refuses, writing nothing: a folder or anything not a plain file,
/// a file that is no database or whose pages are damaged, another program's
/// database, a newer version's. Rollback journal, synchronous FULL: a
/// commit is on the disk when it returns, and the file alone (no -wal or
/// -shm beside it) is the database between changes, so it reads from a
/// read-only folder too.
Opening OpenDatabase(const std::filesystem::path& file, OpenFor purpose,
                     const BeforeWriting& beforeWriting = {});

/// The problem that error, met on file, says there is.
Problem ProblemOf(const std::filesystem::path& file, const SQLite::Database* database,
                  const std::exception& error);

} // namespace userdb
