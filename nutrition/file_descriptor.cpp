/*
 * Wraps the system calls: the FileDescriptor in SyncFolder closes the folder it opened, while
 * WriteAll borrows a descriptor and leaves it open.
 */
#include "nutrition/file_descriptor.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace nutrition {

bool FileDescriptor::Close() {
    if (fd_ < 0) {
        return true;
    }
    const int result = ::close(fd_);
    // Cleared even when close fails, so that the destructor cannot close a number the system has
    // since reused.
    fd_ = -1;
    return result == 0;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (written == 0) {
            return false;
        }
        // After 3 of 10 bytes, the next write starts at the fourth.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Valid()) {
        ::fsync(directory.Get());
    }
}

} // namespace nutrition
