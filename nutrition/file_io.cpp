#include "file_io.h"

#include "nutrition/file_descriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nutrition {

namespace {

// A temporary file's name: "." + the target's name + "." + a suffix of
// SuffixLength of these characters, as mkstemp makes them.
constexpr std::string_view SuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t SuffixLength = 6;

std::string TemporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".";
}

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + SuffixLength || !name.starts_with(prefix)) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return SuffixLetters.find(c) != std::string_view::npos; });
}

// Creates a temporary file that did not exist before, for writing. open()
// applies the umask to mode, as for any file the user makes, so the mask
// never has to be read (reading it means setting it, for every thread).
int CreateTemporary(const std::filesystem::path& directory, const std::string& prefix, mode_t mode,
                    std::string& name) {
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, SuffixLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = prefix;
        for (std::size_t i = 0; i < SuffixLength; ++i) {
            candidate.push_back(SuffixLetters[pick(random)]);
        }
        name = (directory / candidate).string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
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

std::filesystem::path DirectoryOf(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                       const ReadFunction& read) {
    // Without O_NONBLOCK a named pipe with no writer would hold the open for
    // ever; the kind is then checked on what was opened, not on the name, so
    // nothing can be swapped in between.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.Valid()) {
        return std::nullopt;
    }
    // Only a plain file has an end: a folder, pipe, socket or device (such as
    // /dev/zero, which never ends) is a file that cannot be read.
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    // Reads of a plain file wait on the disk as usual; left non-blocking, a
    // read could answer EAGAIN, which the loop below takes for a failure.
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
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

    const std::filesystem::path directory = DirectoryOf(target);
    std::string name;
    FileDescriptor temporary(
        CreateTemporary(directory, TemporaryPrefix(target), exists ? 0600 : mode, name));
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
    written = written && (!exists || ::fchmod(temporary.Get(), mode) == 0);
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

int RemoveLeftoverTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path target = SaveTarget(path);
    if (!target.has_filename()) {
        return 0;
    }
    const std::string prefix = TemporaryPrefix(target);
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(DirectoryOf(target).c_str()),
                                                     ::closedir);
    if (!folder) {
        return 0;
    }
    const int folderFd = ::dirfd(folder.get());
    const uid_t user = ::geteuid();
    int removed = 0;
    while (const dirent* entry = ::readdir(folder.get())) {
        if (!IsTemporaryName(entry->d_name, prefix)) {
            continue;
        }
        // Not following links: a link named like a leftover is not one, and
        // neither is a file of someone else sharing the folder.
        struct stat status {};
        if (::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == user &&
            ::unlinkat(folderFd, entry->d_name, 0) == 0) {
            ++removed;
        }
    }
    return removed;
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
