#pragma once

// A Unix-domain socket whose only message is a connection: enough for a later
// copy of the program to ask the running one to come to the front, without
// a network library at start-up.

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

namespace platform {

/// Listens on a socket file at a path; each connection is accepted, closed at
/// once (which is the answer) and reported. Needs a running Qt event loop
/// for the reports.
class LocalListener {
public:
    /// Listens at path, replacing a socket file left there by a copy that no
    /// longer runs (the caller holds the lock that says so). Does not listen
    /// when path is too long for a socket or the folder refuses it.
    LocalListener(std::string path, std::function<void()> onConnection);
    ~LocalListener();
    LocalListener(const LocalListener&) = delete;
    LocalListener& operator=(const LocalListener&) = delete;

    /// True while connections are taken.
    bool IsListening() const { return fd_ >= 0; }
    /// Stops listening and removes the socket file; safe to call twice, and
    /// from a path that ends the program without unwinding.
    void Close();

private:
    void AcceptWaiting();

    std::string path_;
    std::function<void()> onConnection_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

/// Connects to the listener at path and waits up to answerMs for it to close
/// the connection: true when a listener took it. Never blocks longer than
/// answerMs.
bool KnockOn(const std::string& path, int answerMs);

} // namespace platform
