#pragma once

#include "nutrition/file_descriptor.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace nutrition {

/// Writes a new version of a file so that a reader, a crash or a full disk
/// never meets half of it: the bytes go to a temporary file beside the
/// target and replace it only on Commit. Until then the target is as it
/// was; a writer dropped uncommitted, or whose commit fails, removes its
/// temporary file.
///
/// The temporary file is named "." + the target's name + "." + six letters
/// or digits (see IsSafeWriterTemporary). Which files may be replaced (a
/// write-protected one, say) is the caller's policy, not the writer's.
class SafeWriter {
public:
    /// Creates the temporary file for target (used as given: a link at
    /// target is replaced, not followed). It is made with mode less the
    /// process umask, applied by open() as for any new file; the umask is
    /// never read or changed.
    SafeWriter(const std::filesystem::path& target, mode_t mode);
    SafeWriter(const SafeWriter&) = delete;
    SafeWriter& operator=(const SafeWriter&) = delete;
    /// Removes the temporary file unless it was committed.
    ~SafeWriter();

    /// True when the temporary file was made; nothing else works without it.
    bool Created() const { return file_.Valid(); }

    /// Appends bytes; false when the system refuses them (a full disk, a
    /// file-size limit). A writer whose write failed never commits.
    bool Write(std::span<const std::uint8_t> bytes);

    /// Gives the new file an owner; false when the system refuses (only
    /// root may give a file away).
    bool SetOwner(uid_t user, gid_t group);

    /// Sets the new file's permission bits exactly, whatever the umask; after
    /// SetOwner, since a change of owner clears the set-id bits.
    bool SetMode(mode_t mode);

    /// Flushes the bytes to disk and renames the temporary file over the
    /// target, then flushes the folder so the new name lasts too. False, with
    /// the temporary file removed and the target untouched, when any step
    /// before the rename fails or a write failed earlier.
    bool Commit();

private:
    std::filesystem::path target_;
    std::string temporary_;
    FileDescriptor file_;
    bool failed_ = false;
    bool committed_ = false;
};

/// The folder a file at target lives in ("." for a bare name).
std::filesystem::path FolderOf(const std::filesystem::path& target);

/// True when name, a bare file name, is one the SafeWriter of a file named
/// targetName gives its temporary file.
bool IsSafeWriterTemporary(std::string_view name, std::string_view targetName);

/// Removes from folder the temporary files that writers of a file named
/// targetName left when they were stopped before their commit (a kill or a
/// power cut halfway): regular files of this user with those names, never
/// a link or anything of another user. A file that cannot be removed is
/// left. Gives how many were removed.
int RemoveSafeWriterLeftovers(const std::filesystem::path& folder, std::string_view targetName);

} // namespace nutrition
