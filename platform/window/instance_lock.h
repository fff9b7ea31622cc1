#pragma once

#include <string>
#include <utility>

namespace platform {

/// The lock file that marks a data file as held: an exclusive flock on it,
/// held until Unlock or until the process ends. The system lets go of a dead
/// process's lock, so a crash leaves only the file, which the next copy
/// takes. The file names its holder (process id, program and host, a line
/// each, the layout QLockFile reads too).
///
/// Nothing is flushed to disk: the lock lives in the kernel, not in the
/// file's bytes, and a flush would cost every start a disk write.
class InstanceLock {
public:
    explicit InstanceLock(std::string path) : path_(std::move(path)) {}
    /// Unlocks.
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class Result {
        /// This process holds the lock.
        Taken,
        /// Another process (or another InstanceLock here) holds it.
        Held,
        /// No lock file can be made or opened here (a read-only folder, a
        /// missing one, a link in its place).
        Impossible,
    };
    /// Takes the lock without waiting.
    Result TryLock();

    /// Removes the file, then lets go, so that a copy that opened the file
    /// meanwhile sees it was removed rather than taking a lock on nothing.
    void Unlock();

private:
    std::string path_;
    int fd_ = -1;
};

} // namespace platform
