#include "platform/window/session_end.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::array EndSignals{SIGTERM, SIGHUP, SIGINT};
// How soon the dialogs are looked at again while they wind down.
constexpr int WindAgainMs = 20;

// The pipe from the signal handler to the event loop: read end, write end.
int endPipe[2] = {-1, -1};

extern "C" void OnEndSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a request: the byte may be lost.
    [[maybe_unused]] const ssize_t written = ::write(endPipe[1], &byte, 1);
    errno = saved;
}

void SetHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : EndSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace

SessionEnd::SessionEnd() {
    again_.setSingleShot(true);
    again_.setInterval(WindAgainMs);
    connect(&again_, &QTimer::timeout, this, [this] { Wind(); });
    if (::pipe2(endPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        notifier_ = std::make_unique<QSocketNotifier>(endPipe[0], QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { ReadSignals(); });
        SetHandler(OnEndSignal);
    }
}

SessionEnd::~SessionEnd() {
    if (notifier_) {
        SetHandler(SIG_DFL);
        notifier_.reset();
        ::close(endPipe[0]);
        ::close(endPipe[1]);
        endPipe[0] = endPipe[1] = -1;
    }
}

void SessionEnd::ReadSignals() {
    char bytes[64];
    while (::read(endPipe[0], bytes, sizeof bytes) > 0) {
    }
    Request();
}

void SessionEnd::SetEnd(std::function<void()> end) {
    end_ = std::move(end);
    if (requested_) {
        Wind();
    }
}

void SessionEnd::Request() {
    if (!requested_) {
        requested_ = true;
        Wind();
    }
}

void SessionEnd::Wind() {
    bool open = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog != nullptr && dialog->isVisible()) {
            // As Cancel or Esc would: nothing the dialog holds is taken. A
            // print job's dialog asks the job to stop and stays until it has.
            dialog->reject();
            open = true;
        }
    }
    if (QWidget* modal = QApplication::activeModalWidget();
        modal != nullptr && qobject_cast<QDialog*>(modal) == nullptr) {
        modal->close();
        open = true;
    }
    // A dialog's exec returns only once control is back in its loop: the end
    // waits until every such loop has returned and its command has finished.
    if (open || QThread::currentThread()->loopLevel() > 1) {
        again_.start();
        return;
    }
    if (end_ && !ended_) {
        ended_ = true;
        end_();
    }
}

} // namespace platform
