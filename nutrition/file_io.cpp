#include "file_io.h"

#include "nutrition/file_descriptor.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nutrition {

namespace {

mode_t CurrentUmask() {
    // There is no way to read the mask without setting it; the program has
    // one thread, so putting it straight back is safe.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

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

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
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
        const ssize_t got = ::read(file.Get(), block, sizeof block);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // End of file, or a read error: what came so far is the file.
            break;
        }
        bytes.insert(bytes.end(), block, block + got);
    }
    return bytes;
}

SaveError SaveFileSafely(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path target = SaveTarget(path);
    if (!target.has_filename()) {
        return SaveError::CannotCreate;
    }

    mode_t mode = 0;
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
    } else if (errno == ENOENT) {
        mode = 0666 & ~CurrentUmask();
    } else {
        return SaveError::CannotCreate;
    }

    const std::filesystem::path directory =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string name = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
    FileDescriptor temporary(::mkostemp(name.data(), O_CLOEXEC));
    if (!temporary.Valid()) {
        return SaveError::CannotCreate;
    }

    bool written = WriteAll(temporary.Get(), bytes);
    if (written && exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        if (::fchown(temporary.Get(), old.st_uid, old.st_gid) != 0) {
            // Only root can give a file away; anyone else then owns the new
            // file, as after any save of their own. Not a reason to give up.
        }
    }
    // After the owner, since a change of owner clears the set-id bits.
    written = written && ::fchmod(temporary.Get(), mode) == 0;
    written = written && ::fsync(temporary.Get()) == 0;
    written = temporary.Close() && written;
    written = written && std::rename(name.c_str(), target.c_str()) == 0;
    if (!written) {
        ::unlink(name.c_str());
        return SaveError::WriteFailed;
    }

    // The new name reaches the disk with the directory. The file is already
    // in place, so a directory that cannot be flushed does not make the save
    // fail.
    SyncFolder(directory);
    return SaveError::None;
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
