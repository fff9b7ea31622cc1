#include "platform/window/single_instance.h"

#include "platform/window/local_listener.h"
#include "platform/window/runtime_folder.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QWidget>

#include <utility>

namespace platform {
namespace {

// How long a later copy keeps trying to reach the running one (which may be
// between taking the lock and listening, or just ending).
constexpr int ReachTimeoutMs = 5000;
constexpr int RetryPauseMs = 50;
// How long a later copy waits for the running one to take its request.
constexpr int AnswerTimeoutMs = 2000;

// The data file's real path: two paths to one file (a linked folder, a
// relative path) must meet at the same lock and server.
QString RealPath(const QString& dataFile) {
    const QFileInfo file(dataFile);
    const QString real = file.canonicalFilePath();
    if (!real.isEmpty()) {
        return real;
    }
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? file.absolutePath() : folder) + QLatin1Char('/') + file.fileName();
}

// Asks the copy listening at path to come to the front; true when it took
// the request.
bool AskToFront(const QString& path) {
    return !path.isEmpty() && KnockOn(QFile::encodeName(path).toStdString(), AnswerTimeoutMs);
}

} // namespace

QString InstanceLockPath(const QString& dataFile) {
    return RealPath(dataFile) + QStringLiteral(".lock");
}

QString InstanceSocketPath(const QString& dataFile) {
    // Not in /tmp, where another user could take the name first.
    const std::filesystem::path folder = UserRuntimeFolder();
    if (folder.empty()) {
        return {};
    }
    const QByteArray hash =
        QCryptographicHash::hash(RealPath(dataFile).toUtf8(), QCryptographicHash::Sha256);
    return QFile::decodeName(QByteArray::fromStdString(folder.string())) +
           QStringLiteral("/gramwise-%1").arg(QString::fromLatin1(hash.toHex().left(32)));
}

SingleInstance::SingleInstance(const QString& dataFile)
    : lock_(QFile::encodeName(InstanceLockPath(dataFile)).toStdString()) {
    const QString socket = InstanceSocketPath(dataFile);
    QDeadlineTimer deadline(ReachTimeoutMs);
    while (true) {
        const InstanceLock::Result lock = lock_.TryLock();
        if (lock == InstanceLock::Result::Taken) {
            Listen(socket);
            return;
        }
        if (lock == InstanceLock::Result::Impossible) {
            // No lock can be made here; run unguarded rather than not at all.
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

void SingleInstance::Listen(const QString& path) {
    if (path.isEmpty()) {
        return; // later copies still end; they only cannot raise this one
    }
    // A socket left by a copy that crashed is replaced: no running copy uses
    // it, since this one holds the lock.
    listener_ = std::make_unique<LocalListener>(QFile::encodeName(path).toStdString(), [this] {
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
