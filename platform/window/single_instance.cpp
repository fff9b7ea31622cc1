#include "platform/window/single_instance.h"

#include "platform/window/runtime_folder.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QWidget>

#include <utility>

namespace platform {
namespace {

// How long a later copy keeps trying to reach the running one (which may be
// between taking the lock and listening, or just ending).
constexpr int ReachTimeoutMs = 5000;
constexpr int RetryPauseMs = 50;
constexpr int ConnectTimeoutMs = 200;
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

// Asks the copy listening on name to come to the front; true when it took
// the request.
bool AskToFront(const QString& name) {
    if (name.isEmpty()) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(ConnectTimeoutMs)) {
        return false;
    }
    // The running copy closes the connection once it has the request.
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(AnswerTimeoutMs);
    }
    return true;
}

} // namespace

QString InstanceLockPath(const QString& dataFile) {
    return RealPath(dataFile) + QStringLiteral(".lock");
}

QString InstanceServerName(const QString& dataFile) {
    // A name with a slash is the socket's path: in /tmp, where Qt would put
    // a bare name, another user could take it first.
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
    : lock_(std::make_unique<QLockFile>(InstanceLockPath(dataFile))) {
    // The program runs for hours: a lock is stale only when its process is
    // gone, never because it is old.
    lock_->setStaleLockTime(0);
    const QString name = InstanceServerName(dataFile);
    QDeadlineTimer deadline(ReachTimeoutMs);
    while (true) {
        if (lock_->tryLock(0)) {
            Listen(name);
            return;
        }
        if (lock_->error() != QLockFile::LockFailedError) {
            // No lock can be made here; run unguarded rather than not at all.
            return;
        }
        if (AskToFront(name) || deadline.hasExpired()) {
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
    if (server_ != nullptr) {
        // Closing a listening server removes its socket file.
        server_->close();
    }
    lock_->unlock();
}

void SingleInstance::Listen(const QString& name) {
    if (name.isEmpty()) {
        return; // later copies still end; they only cannot raise this one
    }
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a copy that crashed would block the name; no running
    // copy uses it, since this one holds the lock.
    QLocalServer::removeServer(name);
    if (!server_->listen(name)) {
        return; // later copies still end; they only cannot raise this one
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            asked_ = true;
        }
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
