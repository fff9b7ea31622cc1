#include "platform/window/instance_lock.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Whether fd is still the file that path names: the holder may remove the
// file between another copy's open and its lock.
bool StillNamed(int fd, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

void WriteHolder(int fd) {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    const std::string holder =
        std::to_string(::getpid()) + '\n' + program_invocation_short_name + '\n' + host + '\n';
    if (::ftruncate(fd, 0) == 0) {
        // Who holds the lock is for people and tools to read; the lock
        // holds without it.
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, holder.data(), holder.size(), 0);
    }
}

} // namespace

InstanceLock::~InstanceLock() {
    Unlock();
}

InstanceLock::Result InstanceLock::Refuse(Obstacle obstacle, int error) {
    obstacle_ = obstacle;
    error_ = obstacle == Obstacle::System ? error : 0;
    return Result::Impossible;
}

InstanceLock::Result InstanceLock::TryLock() {
    obstacle_ = Obstacle::None;
    error_ = 0;
    if (fd_ >= 0) {
        return Result::Taken;
    }
    // A few rounds at most: each one lost means a holder let go meanwhile.
    for (int round = 0; round < 8; ++round) {
        // Never blocks, not even on a FIFO planted at the name.
        const int fd =
            ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0) {
            const int error = errno;
            struct stat named {};
            if (::lstat(path_.c_str(), &named) == 0) {
                if (S_ISDIR(named.st_mode)) {
                    return Refuse(Obstacle::Folder, error);
                }
                if (S_ISLNK(named.st_mode)) {
                    return Refuse(Obstacle::Link, error);
                }
            }
            return Refuse(Obstacle::System, error);
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0) {
            const int error = errno;
            ::close(fd);
            return Refuse(Obstacle::System, error);
        }
        if (!S_ISREG(opened.st_mode)) {
            ::close(fd);
            return Refuse(Obstacle::NotRegular, 0);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Result::Held : Refuse(Obstacle::System, error);
        }
        if (StillNamed(fd, path_)) {
            WriteHolder(fd);
            fd_ = fd;
            return Result::Taken;
        }
        ::close(fd);
    }
    return Result::Held;
}

void InstanceLock::Unlock() {
    if (fd_ < 0) {
        return;
    }
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

} // namespace platform
