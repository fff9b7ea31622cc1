#include "installer/install_copy.h"

#include "installer/progress_text.h"
#include "nutrition/file_descriptor.h"
#include "nutrition/real48.h"
#include "nutrition/safe_writer.h"
#include "resources/installer_strings.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace installer {
namespace {

using nutrition::FileDescriptor;
using nutrition::Real48;

constexpr std::int64_t RecordSize = 128;
constexpr std::size_t BlockSize = 1024;

/// An installation file opened for reading. Read-only, so that an
/// installation folder on read-only media or with write-protected files
/// installs all the same. Only a plain file will do.
class Source {
public:
    Source(const std::filesystem::path& folder, const char* name)
        : file_(::open((folder / name).c_str(), O_RDONLY | O_CLOEXEC)) {
        opened_ = file_.Valid() && ::fstat(file_.Get(), &status_) == 0 && S_ISREG(status_.st_mode);
    }

    bool Opened() const { return opened_; }
    int Get() const { return file_.Get(); }
    off_t Size() const { return status_.st_size; }

private:
    FileDescriptor file_;
    struct stat status_ {};
    bool opened_ = false;
};

Real48 WholeRecordBytes(off_t size) {
    const std::int64_t bytes = size / RecordSize * RecordSize;
    if (bytes <= std::numeric_limits<std::int32_t>::max()) {
        return Real48::FromInt(static_cast<std::int32_t>(bytes));
    }
    // Exact up to a terabyte (the 40-bit significand), rounded beyond.
    return Real48::FromDouble(static_cast<double>(bytes));
}

std::optional<Real48> MeasureSources(const std::filesystem::path& folder) {
    Real48 total;
    for (const resources::InstallFile& file : resources::InstallFiles) {
        const Source source(folder, file.Name);
        if (!source.Opened()) {
            return std::nullopt;
        }
        total = nutrition::Add(total, WholeRecordBytes(source.Size()));
    }
    return total;
}

bool MakeDirectory(const std::string& directory) {
    if (::mkdir(directory.c_str(), 0777) == 0) {
        return true;
    }
    // Whatever mkdir says (it exists, or a parent may not be written), a
    // directory that is already there is used as it is.
    struct stat status {};
    return ::stat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Only a file can hold the user's data; anything else in its place is
// replaced like any other file (and a folder there fails the copy).
bool IsFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

ssize_t ReadBlock(int fd, std::span<std::uint8_t> block) {
    for (;;) {
        const ssize_t got = ::read(fd, block.data(), block.size());
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

/// Copies (or, when keep is set, only reads) one file block by block.
class FileCopy {
public:
    FileCopy(Real48 total, Real48& done, const std::function<void(const std::string&)>& progress)
        : total_(total), done_(done), progress_(progress) {}

    InstallError Run(const std::filesystem::path& folder, const std::string& directory,
                     const resources::InstallFile& file) {
        const Source source(folder, file.Name);
        if (!source.Opened()) {
            return InstallError::SourceFile;
        }
        std::optional<nutrition::SafeWriter> destination;
        if (!(file.KeepsUserData && IsFile(directory + "/" + file.Name))) {
            // The installed modes are ours, not the medium's: a CD gives 0444,
            // a FAT stick 0777 or no execute bit at all. open() takes the
            // umask off, as for any file the user makes.
            destination.emplace(directory + "/" + file.Name, file.Executable ? 0777 : 0666);
            if (!destination->Created()) {
                return InstallError::DestinationFile;
            }
        }
        ssize_t got = 0;
        do {
            got = ReadBlock(source.Get(), block_);
            if (got < 0) {
                return InstallError::SourceFile;
            }
            done_ = nutrition::Add(done_, Real48::FromInt(static_cast<std::int32_t>(got)));
            const auto bytes = std::span(block_).first(static_cast<std::size_t>(got));
            if (destination && !destination->Write(bytes)) {
                return InstallError::DestinationFile;
            }
            progress_(ProgressText(done_, total_));
        } while (got > 0);
        if (destination && !destination->Commit()) {
            return InstallError::DestinationFile;
        }
        return InstallError::None;
    }

private:
    Real48 total_;
    Real48& done_;
    const std::function<void(const std::string&)>& progress_;
    std::array<std::uint8_t, BlockSize> block_{};
};

} // namespace

std::string InstallDirectoryOf(std::string text) {
    if (!text.empty() && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

int RemoveCopyLeftovers(const std::string& directory) {
    int removed = 0;
    for (const resources::InstallFile& file : resources::InstallFiles) {
        removed += nutrition::RemoveSafeWriterLeftovers(directory, file.Name);
    }
    return removed;
}

InstallCopyResult CopyInstallFiles(const std::filesystem::path& sourceFolder,
                                   const std::string& directory,
                                   const std::function<void(const std::string&)>& showProgress) {
    InstallCopyResult result;
    const std::optional<Real48> total = MeasureSources(sourceFolder);
    if (!total) {
        result.Error = InstallError::SourceFile;
        return result;
    }
    if (!MakeDirectory(directory)) {
        result.Error = InstallError::CreateDirectory;
        return result;
    }
    Real48 done;
    FileCopy copy(*total, done, showProgress);
    result.ProgramPath = directory + "/" + resources::InstallFiles.front().Name;
    for (const resources::InstallFile& file : resources::InstallFiles) {
        result.Error = copy.Run(sourceFolder, directory, file);
        if (result.Error != InstallError::None) {
            break;
        }
    }
    nutrition::SyncFolder(directory);
    return result;
}

} // namespace installer
