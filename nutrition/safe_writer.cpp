#include "nutrition/safe_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nutrition {
namespace {

// The suffix of a temporary name: SuffixLength of these characters, as
// mkstemp makes them.
constexpr std::string_view SuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t SuffixLength = 6;

std::string TemporaryPrefix(std::string_view targetName) {
    return "." + std::string(targetName) + ".";
}

// Creates a file that did not exist before, for writing. open() applies the
// umask to mode, so the mask never has to be read (reading it means setting
// it, for every thread of the process).
int CreateTemporary(const std::filesystem::path& target, mode_t mode, std::string& name) {
    if (!target.has_filename()) {
        return -1;
    }
    const std::filesystem::path folder = FolderOf(target);
    const std::string prefix = TemporaryPrefix(target.filename().string());
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, SuffixLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = prefix;
        for (std::size_t i = 0; i < SuffixLength; ++i) {
            candidate.push_back(SuffixLetters[pick(random)]);
        }
        name = (folder / candidate).string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    // The name is no file of ours: nothing to remove later.
    name.clear();
    return -1;
}

} // namespace

std::filesystem::path FolderOf(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

bool IsSafeWriterTemporary(std::string_view name, std::string_view targetName) {
    const std::string prefix = TemporaryPrefix(targetName);
    if (name.size() != prefix.size() + SuffixLength || !name.starts_with(prefix)) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return SuffixLetters.find(c) != std::string_view::npos; });
}

int RemoveSafeWriterLeftovers(const std::filesystem::path& folder, std::string_view targetName) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing) {
        return 0;
    }
    const int folderFd = ::dirfd(listing.get());
    const uid_t user = ::geteuid();
    int removed = 0;
    while (const dirent* entry = ::readdir(listing.get())) {
        if (!IsSafeWriterTemporary(entry->d_name, targetName)) {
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

SafeWriter::SafeWriter(const std::filesystem::path& target, mode_t mode)
    : target_(target), file_(CreateTemporary(target, mode, temporary_)) {}

SafeWriter::~SafeWriter() {
    file_.Close();
    if (!committed_ && !temporary_.empty()) {
        ::unlink(temporary_.c_str());
    }
}

bool SafeWriter::Write(std::span<const std::uint8_t> bytes) {
    if (!file_.Valid() || failed_) {
        return false;
    }
    failed_ = !WriteAll(file_.Get(), bytes);
    return !failed_;
}

bool SafeWriter::SetOwner(uid_t user, gid_t group) {
    return file_.Valid() && ::fchown(file_.Get(), user, group) == 0;
}

bool SafeWriter::SetMode(mode_t mode) {
    return file_.Valid() && ::fchmod(file_.Get(), mode) == 0;
}

bool SafeWriter::Commit() {
    if (!file_.Valid() || failed_) {
        return false;
    }
    bool ok = ::fsync(file_.Get()) == 0;
    // Some file systems report a failed write only when the file is closed.
    ok = file_.Close() && ok;
    ok = ok && std::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        failed_ = true;
        return false;
    }
    committed_ = true;
    // The file is in place already, so a folder that cannot be flushed does
    // not make the commit fail.
    SyncFolder(FolderOf(target_));
    return true;
}

} // namespace nutrition
