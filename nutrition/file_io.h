#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nutrition {

/// The whole file's bytes, or empty when it cannot be opened for reading. A
/// read error after opening ends the bytes where it happened (the readers
/// treat the rest as missing).
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path);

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
/// directory, are flushed to disk, take the old file's permissions (or the
/// usual ones for a new file) and are renamed over the old file. Any failure
/// removes the temporary file and leaves the old file as it was.
SaveError SaveFileSafely(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

/// A one-line description of a save error for messages.
std::string Describe(SaveError error);

} // namespace nutrition
