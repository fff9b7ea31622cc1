#include "platform/window/single_instance.h"

#include "platform/window/local_listener.h"
#include "platform/window/runtime_folder.h"
#include "resources/main_window_strings.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QWidget>

#include <cstring>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// How long a later copy keeps trying to reach the running one (which may be
// between taking the lock and listening, or just ending).
constexpr int ReachTimeoutMs = 5000;
constexpr int RetryPauseMs = 50;
// How long a later copy waits for the running one to take its request.
constexpr int AnswerTimeoutMs = 2000;

// The data file's real path: two paths to one file (a linked folder, a
// relative path) must meet at the same lock and server. Of a missing file,
// its folder's real path and its name.
fs::path RealPath(const fs::path& dataFile) {
    std::error_code error;
    const fs::path absolute = fs::absolute(dataFile, error);
    if (error) {
        return dataFile;
    }
    const fs::path real = fs::weakly_canonical(absolute, error);
    return error ? absolute : real;
}

QString Shown(const fs::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

// How many names the data file has; 0 when it is not there or is no file.
// The safe save renames a new file over one of them, which splits the rest
// off at the first save.
nlink_t NameCount(const fs::path& dataFile) {
    struct stat status {};
    if (::stat(dataFile.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return 0;
    }
    return status.st_nlink;
}

QString LockRefusal(const fs::path& dataFile, const InstanceLock& lock) {
    const QString lockFile = Shown(lock.Path());
    QString reason;
    switch (lock.LastObstacle()) {
    case InstanceLock::Obstacle::Folder:
        reason = QString::fromLatin1(resources::LockIsFolder).arg(lockFile);
        break;
    case InstanceLock::Obstacle::Link:
        reason = QString::fromLatin1(resources::LockIsLink).arg(lockFile);
        break;
    case InstanceLock::Obstacle::NotRegular:
        reason = QString::fromLatin1(resources::LockIsNotFile).arg(lockFile);
        break;
    case InstanceLock::Obstacle::None:
    case InstanceLock::Obstacle::System:
        reason = QString::fromLatin1(resources::LockRefused)
                     .arg(lockFile, QString::fromLocal8Bit(std::strerror(lock.SystemError())));
        break;
    }
    return QString::fromLatin1(resources::MsgDataFileNotLocked).arg(Shown(dataFile), reason);
}

// Asks the copy listening at path to come to the front; true when it took
// the request.
bool AskToFront(const fs::path& path) {
    return !path.empty() && KnockOn(path.string(), AnswerTimeoutMs);
}

fs::path Bytes(const QString& name) {
    return fs::path(QFile::encodeName(name).toStdString());
}

} // namespace

fs::path InstanceLockFile(const fs::path& dataFile) {
    fs::path lock = RealPath(dataFile);
    lock += ".lock";
    return lock;
}

QString InstanceLockPath(const QString& dataFile) {
    return Shown(InstanceLockFile(Bytes(dataFile)));
}

fs::path InstanceSocketFile(const fs::path& dataFile) {
    // Not in /tmp, where another user could take the name first.
    const fs::path folder = UserRuntimeFolder();
    if (folder.empty()) {
        return {};
    }
    // Named after the folder's device and inode and the file's name, not the
    // path: a folder bound at a second place is the same data file, and
    // must meet the same running copy. Not the file's own inode, which every
    // save replaces.
    const fs::path real = RealPath(dataFile);
    QByteArray key = QByteArray::fromStdString(real.filename().string());
    struct stat folderStatus {};
    if (::stat(real.parent_path().c_str(), &folderStatus) == 0) {
        key += '/' + QByteArray::number(static_cast<qulonglong>(folderStatus.st_dev)) + ':' +
               QByteArray::number(static_cast<qulonglong>(folderStatus.st_ino));
    } else {
        key = QByteArray::fromStdString(real.string());
    }
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    return folder / ("gramwise-" + hash.toHex().left(32).toStdString());
}

QString InstanceSocketPath(const QString& dataFile) {
    return Shown(InstanceSocketFile(Bytes(dataFile)));
}

SingleInstance::SingleInstance(const QString& dataFile) : SingleInstance(Bytes(dataFile)) {}

SingleInstance::SingleInstance(const fs::path& dataFile, const std::function<void()>& tidyNames)
    : lock_(InstanceLockFile(dataFile).string()) {
    const fs::path socket = InstanceSocketFile(dataFile);
    if (nlink_t names = NameCount(dataFile); names > 1) {
        // Names a copy left behind are taken away only under the lock: a
        // running copy may be between making one and saving.
        if (tidyNames && lock_.TryLock() == InstanceLock::Result::Taken) {
            tidyNames();
            names = NameCount(dataFile);
            if (names <= 1) {
                Listen(socket);
                return;
            }
            lock_.Unlock();
        }
        // One arg call: a "%2" in the path must stay as it is.
        refusal_ = QString::fromLatin1(resources::MsgDataFileHasLinks)
                       .arg(Shown(RealPath(dataFile)), QString::number(names));
        first_ = false;
        return;
    }
    QDeadlineTimer deadline(ReachTimeoutMs);
    while (true) {
        const InstanceLock::Result lock = lock_.TryLock();
        if (lock == InstanceLock::Result::Taken) {
            Listen(socket);
            return;
        }
        if (lock == InstanceLock::Result::Impossible) {
            // Running unguarded would let a second copy save over this one.
            refusal_ = LockRefusal(RealPath(dataFile), lock_);
            first_ = false;
            return;
        }
        if (AskToFront(socket) || deadline.hasExpired()) {
            first_ = false;
            return;
        }
        QThread::msleep(RetryPauseMs);
    }
}

SingleInstance::~SingleInstance() {
    Release();
}

void SingleInstance::Release() {
    if (listener_) {
        listener_->Close(); // removes the socket file
    }
    lock_.Unlock();
}

void SingleInstance::Listen(const fs::path& path) {
    if (path.empty()) {
        return; // later copies still end; they only cannot raise this one
    }
    // A socket left by a copy that crashed is replaced: no running copy uses
    // it, since this one holds the lock.
    listener_ = std::make_unique<LocalListener>(path.string(), [this] {
        asked_ = true;
        Answer();
    });
}

void SingleInstance::SetToFront(std::function<void()> toFront) {
    toFront_ = std::move(toFront);
    Answer();
}

void SingleInstance::Answer() {
    if (asked_ && toFront_) {
        asked_ = false;
        toFront_();
    }
}

void BringToFront(QWidget& window) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace platform
