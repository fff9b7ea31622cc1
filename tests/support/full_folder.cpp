/*
 * Builds the full disk in stages: a private mount namespace, a temporary folder, a small tmpfs
 * over it, and a filler file. A stage that fails leaves its reason in whyNot_ and ends the
 * constructor; path_ and mounted_ tell the destructor what there is to undo.
 */
#include "full_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

FullFolder::FullFolder(int kibibytes) {
    if (::geteuid() != 0) {
        whyNot_ = "mounting a small disk needs root";
        return;
    }
    // The namespace, and the mount in it, go away with the process, so a
    // test that crashes leaves nothing mounted on the machine.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        whyNot_ = "no mount namespace of our own here";
        return;
    }
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "full-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in pattern, so path_ is set only after it
    // succeeds.
    if (::mkdtemp(pattern.data()) == nullptr) {
        whyNot_ = "cannot make a temporary folder";
        return;
    }
    path_ = pattern;
    const std::string size = "size=" + std::to_string(kibibytes) + "k";
    if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, size.c_str()) != 0) {
        whyNot_ = "cannot mount a tmpfs";
        return;
    }
    mounted_ = true;
    const int fd = ::open((path_ / FillerName()).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        whyNot_ = "cannot fill the tmpfs";
        return;
    }
    const char block[4096] = {};
    // A short write still counts as progress; the loop ends at the first write that stores
    // nothing.
    while (::write(fd, block, sizeof block) > 0) {
    }
    ::close(fd);
}

FullFolder::~FullFolder() {
    // The unmount comes first, since a folder with a disk mounted on it cannot be removed.
    if (mounted_) {
        ::umount(path_.c_str());
    }
    if (!path_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

} // namespace testsupport
