#pragma once

#include "nutrition/file_descriptor.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <sys/types.h>

namespace nutrition {

/// Reads from a descriptor as ::read does: the count read, 0 at the end of the
/// file, -1 with errno set on an error.
using ReadFunction = std::function<ssize_t(int fd, void* buffer, std::size_t size)>;

/// Which file a name led to: its device and inode, which stay with the file
/// whatever it is called, and change when a save replaces it.
struct FileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

/// A plain file open for reading, and its length and identity when it was
/// opened.
struct PlainFile {
    FileDescriptor Descriptor;
    std::size_t Size = 0;
    FileIdentity Identity;
};

/// Opens path for reading when it is a plain file; nothing when it cannot be
/// opened or is a folder, pipe, socket or device. It never waits for a writer.
std::optional<PlainFile> OpenPlainFile(const std::filesystem::path& path);

/// Reads from fd until into is full or the file ends: the count read, or
/// nothing when a read fails (an interrupted read is tried again).
std::optional<std::size_t> ReadInto(int fd, std::span<std::uint8_t> into,
                                    const ReadFunction& read = {});

/// Reads fd to the end of its file, or until limit bytes are read, into the
/// bytes of buffer, doubling buffer whenever it fills (never past limit): the
/// count of bytes read, or nothing when a read fails before that. Size buffer
/// for the whole file and a byte more, and the reads go straight to their
/// place; a count of limit means the file may hold more.
template <typename T>
requires std::is_trivially_copyable_v<T> std::optional<std::size_t>
ReadToEnd(int fd, std::vector<T>& buffer, const ReadFunction& read = {},
          std::size_t limit = SIZE_MAX) {
    std::size_t used = 0;
    for (;;) {
        if (used == buffer.size() * sizeof(T)) {
            const std::size_t most = limit / sizeof(T) + (limit % sizeof(T) != 0);
            buffer.resize(std::min(std::max<std::size_t>(2 * buffer.size(), 1), most));
        }
        const std::size_t end = std::min(buffer.size() * sizeof(T), limit);
        const std::span<std::uint8_t> room(reinterpret_cast<std::uint8_t*>(buffer.data()) + used,
                                           end - used);
        const auto got = ReadInto(fd, room, read);
        if (!got) {
            return std::nullopt;
        }
        used += *got;
        if (*got < room.size() || used == limit) {
            return used;
        }
    }
}

/// The whole file's bytes, or empty when it cannot be read: it cannot be
/// opened, is not a regular file (a folder, pipe, socket or device), or a read
/// fails before the end of the file. It never waits for a writer. A file is
/// never taken as shorter than it is, so a save after a failed read cannot
/// write a cut table. read, when given, does the reads instead of ::read (a
/// test makes one fail with it).
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                       const ReadFunction& read = {});

/// The first bytes of the file at path, at most limit of them, read as
/// ReadWholeFile reads (only a plain file, never waiting for a writer, a read
/// error giving nothing). Whatever lies past limit is never read or held, so
/// a huge or sparse file costs no more than limit bytes.
std::optional<std::vector<std::uint8_t>>
ReadFileHead(const std::filesystem::path& path, std::size_t limit, const ReadFunction& read = {});

/// Why a save did not happen; the target is then exactly as it was.
enum class SaveError {
    None,
    /// The target exists and is write-protected (no write permission bit, or
    /// not writable for this user).
    WriteProtected,
    /// The temporary file next to the target could not be made, or the
    /// target is no plain file (a folder, a pipe, a device), which a save
    /// never opens or replaces.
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

/// A one-line description of a save error for messages: a sentence that
/// holds whether the target existed or not.
std::string Describe(SaveError error);

} // namespace nutrition
