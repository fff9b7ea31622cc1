#include "nutrition/file_io.h"

#include "nutrition/file_descriptor.h"
#include "nutrition/safe_writer.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nutrition {

namespace {

constexpr mode_t AnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

// The file that a save replaces: a link is followed, so that the link stays
// and the file it points at gets the new bytes.
std::filesystem::path SaveTarget(const std::filesystem::path& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code error;
        std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
        if (!error) {
            return resolved;
        }
    }
    return path;
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                       const ReadFunction& read) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid()) {
        return std::nullopt;
    }
    // A folder opens on Linux but is no file to read.
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0 || S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    if (status.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    }
    std::uint8_t block[65536];
    for (;;) {
        const ssize_t got =
            read ? read(file.Get(), block, sizeof block) : ::read(file.Get(), block, sizeof block);
        if (got == 0) {
            return bytes;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // The bytes so far are not the file: a caller that took them
            // would run on part of it and save that part over the whole.
            return std::nullopt;
        }
        bytes.insert(bytes.end(), block, block + got);
    }
}

SaveError SaveFileSafely(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path target = SaveTarget(path);
    if (!target.has_filename()) {
        return SaveError::CannotCreate;
    }

    // A new file is made with the usual 0666, less the umask; a replaced one
    // is made private and takes the old file's mode once written.
    mode_t mode = 0666;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        // Only a plain file is replaced: renaming over a device or a pipe
        // would destroy it rather than write to it.
        if (!S_ISREG(old.st_mode)) {
            return SaveError::CannotCreate;
        }
        // For root access() always allows writing, so a file without any
        // write bit counts as protected too.
        if ((old.st_mode & AnyWriteBit) == 0 || ::access(target.c_str(), W_OK) != 0) {
            return SaveError::WriteProtected;
        }
        mode = old.st_mode & 07777;
    } else if (errno != ENOENT) {
        return SaveError::CannotCreate;
    }

    SafeWriter writer(target, exists ? 0600 : mode);
    if (!writer.Created()) {
        return SaveError::CannotCreate;
    }
    bool written = writer.Write(bytes);
    if (written && exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        // Only root can give a file away; anyone else then owns the new
        // file, as after any save of their own. Not a reason to give up.
        writer.SetOwner(old.st_uid, old.st_gid);
    }
    written = written && (!exists || writer.SetMode(mode));
    if (!written || !writer.Commit()) {
        return SaveError::WriteFailed;
    }
    return SaveError::None;
}

int RemoveLeftoverTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path target = SaveTarget(path);
    if (!target.has_filename()) {
        return 0;
    }
    return RemoveSafeWriterLeftovers(FolderOf(target), target.filename().string());
}

std::string Describe(SaveError error) {
    switch (error) {
    case SaveError::None:
        return "The file was saved.";
    case SaveError::WriteProtected:
        return "The file is write-protected.";
    case SaveError::CannotCreate:
        return "A new file cannot be created in its folder.";
    case SaveError::WriteFailed:
        return "The file could not be written completely; it was left as it was.";
    }
    return "Unknown error.";
}

} // namespace nutrition
