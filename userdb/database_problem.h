#pragma once

// Why a call of the user's database did not go through, in words the
// message to the user can carry: the file, and what is wrong with it.

#include <filesystem>
#include <optional>
#include <string>

namespace userdb {

/// The kinds of trouble, for callers that act on them.
enum class ProblemKind {
    /// The file could not be opened or made (no such folder, no permission).
    CannotOpen,
    /// A folder, a named pipe or another thing that is not a plain file.
    NotAFile,
    /// Not a database, or a database with damaged pages: never written.
    Damaged,
    /// An SQLite database of some other program: never written.
    OtherProgram,
    /// Made by a newer version of this program: never written.
    Newer,
    /// The file or its folder cannot be written; what it holds still reads.
    ReadOnly,
    /// The disk (or the user's file size limit) has no room: the change is
    /// not made, and what was kept before is kept.
    Full,
    /// Another copy of the program holds it for too long.
    Busy,
    /// Any other failure to read or write.
    Failed,
    /// The values given cannot be kept (out of range, out of order); the
    /// file was not touched.
    Refused,
};

/// One problem with the database file.
struct Problem {
    ProblemKind Kind = ProblemKind::Failed;
    std::filesystem::path File;
    /// Why, as a sentence's end: "is a folder", "is damaged (...)".
    std::string Why;

    /// "<file> <why>", as a message names it.
    std::string Message() const { return File.string() + " " + Why; }
};

/// A change's outcome: nothing when it went through.
using Status = std::optional<Problem>;

/// A reading's outcome: Value when it went through, else Problem.
template <class T> struct Answer {
    T Value{};
    Status Problem;
    bool Ok() const { return !Problem; }
};

} // namespace userdb
