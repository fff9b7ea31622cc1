#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <sys/types.h>

namespace nutrition {

/// Reads from a descriptor as ::read does: the count read, 0 at the end of the
/// file, -1 with errno set on an error.
using ReadFunction = std::function<ssize_t(int fd, void* buffer, std::size_t size)>;

/// The whole file's bytes, or empty when it cannot be read: it cannot be
/// opened, is not a regular file (a folder, pipe, socket or device), or a read
/// fails before the end of the file. It never waits for a writer. A file is
/// never taken as shorter than it is, so a save after a failed read cannot
/// write a cut table. read, when given, does the reads instead of ::read (a
/// test makes one fail with it).
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                       const ReadFunction& read = {});

/// Why a save did not happen; the target is then exactly as it was.
enum class SaveError {
    None,
    /// The target exists and is write-protected (no write permission bit, or
    /// not writable for this user).
    WriteProtected,
    /// The temporary file next to the target could not be made.
    CannotCreate,
    /// Writing, flushing or replacing failed (a full disk, say).
    WriteFailed,
};

/// Replaces path with bytes safely: they go to a temporary file in the same
/// directory, are flushed to disk, take the old file's permissions (or, for a
/// new file, 0666 less the process umask, applied by the system) and are
/// renamed over the old file. Any failure removes the temporary file and
/// leaves the old file as it was. The umask is never changed.
///
/// The temporary file is named "." + the target's name + "." + six letters or
/// digits, next to the file a link at path points to.
SaveError SaveFileSafely(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

/// Removes the temporary files that saves of path were stopped from renaming
/// (a kill or a power cut halfway): the names SaveFileSafely uses for path,
/// when they are regular files owned by this user. Nothing else is touched,
/// and a file that cannot be removed is left. Gives how many were removed.
int RemoveLeftoverTemporaries(const std::filesystem::path& path);

/// A one-line description of a save error for messages.
std::string Describe(SaveError error);

} // namespace nutrition
