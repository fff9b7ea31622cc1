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

    /// What stood in the way when TryLock answered Impossible.
    enum class Obstacle {
        /// Nothing did (TryLock did not answer Impossible).
        None,
        /// A folder has the lock file's name.
        Folder,
        /// A symbolic link has the lock file's name (dangling or not): it is
        /// never followed, since it could lead anywhere.
        Link,
        /// Something that is neither a file, a folder nor a link (a FIFO, a
        /// socket, a device) has the lock file's name.
        NotRegular,
        /// The system refused (see SystemError): a read-only or missing
        /// folder, no permission, a full disk.
        System,
    };
    Obstacle LastObstacle() const { return obstacle_; }
    /// The errno of the refused call when LastObstacle is System, else 0.
    int SystemError() const { return error_; }

    const std::string& Path() const { return path_; }

    /// Removes the file, then lets go, so that a copy that opened the file
    /// meanwhile sees it was removed rather than taking a lock on nothing.
    void Unlock();

private:
    Result Refuse(Obstacle obstacle, int error);

    std::string path_;
    int fd_ = -1;
    Obstacle obstacle_ = Obstacle::None;
    int error_ = 0;
};

} // namespace platform
