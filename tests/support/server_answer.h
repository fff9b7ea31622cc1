#pragma once

// Waiting for a server that a test started (a print scheduler, a display, a
// bus) the one way every fixture does it: by asking it, again and again, the
// very request the test is about to make, until that request is answered or
// a deadline passes. "Its socket exists" or "it answered a status query" is
// not enough on a loaded machine: a scheduler that has just answered
// `lpstat -r` can still turn the next `lpadmin` away. When the wait gives up,
// the failure shows what the request said the first and the last time and
// what the server wrote, so that it can be understood from the test's log.
//
//     testsupport::ServerUnderTest cups{"the scheduler", [&] { return IsRunning(); },
//                                       [&] { return LogText(); }};
//     ASSERT_TRUE(testsupport::AwaitAnswer(cups, "the queue to be made", 30s, [&] {
//         return testsupport::RunCommand("lpadmin", {...}).Refusal();
//     }));

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace testsupport {

/// Long enough for a server to answer on a loaded two-core machine under the
/// sanitizers; a request that is never answered waits this long once.
inline constexpr std::chrono::milliseconds ServerDeadline{30000};

/// How one run of a command ended, and everything it printed.
struct CommandRun {
    std::string Command;   ///< The program and its arguments, as a line.
    bool Started = false;  ///< False when the program could not be started.
    bool Finished = false; ///< False when it was stopped at its time limit.
    int ExitCode = -1;
    QByteArray Output; ///< Standard output and standard error, interleaved.

    /// True when the command ended by itself with exit code 0.
    bool Succeeded() const { return Started && Finished && ExitCode == 0; }
    /// Empty when the command succeeded; otherwise the command, how it
    /// ended and what it printed.
    std::string Refusal() const;
};

/// Runs program with arguments to its end, or for limit at most (then it is
/// killed and waited for), keeping all it printed.
CommandRun RunCommand(const QString& program, const QStringList& arguments,
                      std::chrono::milliseconds limit = std::chrono::seconds(30));

/// A server that the test started: what to call it, whether its process
/// still runs (a wait stops at once when it has ended), and what it wrote
/// so far. Running and Log may be empty.
struct ServerUnderTest {
    std::string Name;
    std::function<bool()> Running;
    std::function<std::string()> Log;
};

/// Whether a server started as process still runs, for ServerUnderTest:
/// it sees an end that no event loop has reported yet.
std::function<bool()> ProcessRuns(QProcess& process);

/// Asks request until it answers (returns an empty text) or the deadline has
/// passed or the server has ended; each unanswered try returns why (what the
/// command said). Success (with a note on standard error when it was refused
/// at first), or a failure naming the server, what was waited for, the
/// tries, the first and the last refusal and the server's log.
::testing::AssertionResult AwaitAnswer(const ServerUnderTest& server, const std::string& what,
                                       std::chrono::milliseconds deadline,
                                       const std::function<std::string()>& request);

} // namespace testsupport
