#include "full_folder.h"

#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

FullFolder::FullFolder() {
    if (::geteuid() != 0) {
        whyNot_ = "mounting a small disk needs root";
        return;
    }
    // The namespace, and the mount in it, go away with the process.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        whyNot_ = "no mount namespace of our own here";
        return;
    }
    const QByteArray path = QFile::encodeName(folder_.path());
    if (!folder_.isValid() || ::mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k") != 0) {
        whyNot_ = "cannot mount a tmpfs";
        return;
    }
    mounted_ = true;
    const int fd = ::open((path + "/" + QFile::encodeName(FillerName())).constData(),
                          O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        whyNot_ = "cannot fill the tmpfs";
        return;
    }
    const char block[4096] = {};
    while (::write(fd, block, sizeof block) > 0) {
    }
    ::close(fd);
}

FullFolder::~FullFolder() {
    if (mounted_) {
        ::umount(QFile::encodeName(folder_.path()).constData());
    }
}

} // namespace testsupport
