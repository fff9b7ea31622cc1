#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

/// Ends the program as its Exit command would when the desktop or the user
/// ends it from outside: on SIGTERM (log-out, shut-down), SIGHUP (the
/// terminal went away) and SIGINT (Ctrl+C). (A session manager's end comes
/// as a quit of the application, which closes every window itself.)
/// Whatever dialog is open is closed first
/// without its OK (rejected); a print job is asked to stop through its
/// dialog; the end then runs once the program is back in its main event
/// loop with no dialog left. A signal handler only writes a byte to a pipe,
/// which the event loop reads: nothing else is safe inside a handler.
/// One at a time; the signals get their default actions back when it goes.
class SessionEnd : public QObject {
public:
    SessionEnd();
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    /// Gives what ends the program. It runs at most once; when an end was
    /// asked for before, it runs as soon as the dialogs are closed.
    void SetEnd(std::function<void()> end);

    /// Asks for the end, as the signals do.
    void Request();

    /// Whether an end has been asked for.
    bool Requested() const { return requested_; }

private:
    void ReadSignals();
    /// Closes the dialogs that are open; runs the end once none is left and
    /// no dialog's event loop is still on the stack, else looks again soon.
    void Wind();

    std::function<void()> end_;
    bool requested_ = false;
    bool ended_ = false;
    QTimer again_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace platform
