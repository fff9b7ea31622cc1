#include "nutrition/file_io.h"

#include "nutrition/safe_writer.h"

#include <algorithm>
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

std::optional<PlainFile> OpenPlainFile(const std::filesystem::path& path) {
    // Without O_NONBLOCK a named pipe with no writer would hold the open for
    // ever; the kind is then checked on what was opened, not on the name, so
    // nothing can be swapped in between.
    PlainFile file{FileDescriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), 0, {}};
    if (!file.Descriptor.Valid()) {
        return std::nullopt;
    }
    // Only a plain file has an end: a folder, pipe, socket or device (such as
    // /dev/zero, which never ends) is a file that cannot be read.
    struct stat status {};
    if (::fstat(file.Descriptor.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    // Reads of a plain file wait on the disk as usual; left non-blocking, a
    // read could answer EAGAIN, which would be taken for a failure.
    const int flags = ::fcntl(file.Descriptor.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Descriptor.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return std::nullopt;
    }
    file.Size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
    file.Identity = {static_cast<std::uint64_t>(status.st_dev),
                     static_cast<std::uint64_t>(status.st_ino)};
    return file;
}

std::optional<std::size_t> ReadInto(int fd, std::span<std::uint8_t> into,
                                    const ReadFunction& read) {
    std::size_t used = 0;
    while (used < into.size()) {
        std::uint8_t* const at = into.data() + used;
        const std::size_t room = into.size() - used;
        const ssize_t got = read ? read(fd, at, room) : ::read(fd, at, room);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // The bytes so far are not the file: a caller that took them
            // would run on part of it and save that part over the whole.
            return std::nullopt;
        }
        used += static_cast<std::size_t>(got);
    }
    return used;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                       const ReadFunction& read) {
    return ReadFileHead(path, SIZE_MAX, read);
}

std::optional<std::vector<std::uint8_t>> ReadFileHead(const std::filesystem::path& path,
                                                      std::size_t limit, const ReadFunction& read) {
    const auto file = OpenPlainFile(path);
    if (!file) {
        return std::nullopt;
    }
    // Room for the file as measured and a byte more, so that the read that
    // finds the end has a place to go; never more than the limit allows.
    std::vector<std::uint8_t> bytes(std::min(file->Size, limit) + 1);
    const auto size = ReadToEnd(file->Descriptor.Get(), bytes, read, limit);
    if (!size) {
        return std::nullopt;
    }
    bytes.resize(*size);
    return bytes;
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
        // Said so that it holds for a file that was there and one that was
        // not: a failed save never leaves anything behind.
        return "The file could not be written completely; nothing on disk was changed.";
    }
    return "Unknown error.";
}

} // namespace nutrition
