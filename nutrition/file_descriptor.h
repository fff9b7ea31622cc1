#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <utility>

namespace nutrition {

/// Owns an open file descriptor and closes it when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~FileDescriptor() { Close(); }

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    /// Closes now and tells whether the close succeeded (on some file
    /// systems a failed write only shows here).
    bool Close();

private:
    int fd_;
};

/// Writes every byte, going on after partial writes; false when the system
/// refuses a write or writes nothing (a full disk, a file-size limit).
bool WriteAll(int fd, std::span<const std::uint8_t> bytes);

/// Flushes a folder, so that names just renamed into it reach the disk. Some
/// file systems refuse; the names are in place all the same, so nothing is
/// reported.
void SyncFolder(const std::filesystem::path& folder);

} // namespace nutrition
