/*
 * Runs commands and repeats a request until a server answers it, turning each failure into text.
 * RunCommand fills a CommandRun, Refusal reduces that to an empty string or a reason, and
 * AwaitAnswer takes such a string from its request as the sign to stop or to ask again. Quoted
 * output and logs are both cut to the same bounds.
 */
#include "server_answer.h"

#include <QThread>

#include <iostream>
#include <sstream>

namespace testsupport {
namespace {

// A log can be long: its start tells how the server came up, its end what
// it said last.
constexpr std::size_t LogHead = 1500;
constexpr std::size_t LogTail = 2500;

// Head and tail cannot overlap, since the cut is made only above 4000 bytes; a text of 4001 loses
// one byte and gains the five of the marker.
std::string Shortened(const std::string& text) {
    return text.size() <= LogHead + LogTail
               ? text
               : text.substr(0, LogHead) + "\n...\n" + text.substr(text.size() - LogTail);
}

} // namespace

std::string CommandRun::Refusal() const {
    if (Succeeded()) {
        return {};
    }
    std::ostringstream out;
    out << Command << ": ";
    // Asked before Finished, which is false as well for a command that never started.
    if (!Started) {
        out << "could not be started";
    } else if (!Finished) {
        out << "did not end in time and was killed";
    } else {
        out << "exit code " << ExitCode;
    }
    out << "; it said: "
        << (Output.trimmed().isEmpty() ? std::string("nothing") : Shortened(Output.toStdString()));
    return out.str();
}

CommandRun RunCommand(const QString& program, const QStringList& arguments,
                      std::chrono::milliseconds limit) {
    CommandRun run;
    run.Command = (QStringList{program} + arguments).join(' ').toStdString();
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The limit holds for the start and for the run separately, so a call can take nearly twice as
    // long.
    run.Started = process.waitForStarted(static_cast<int>(limit.count()));
    if (!run.Started) {
        run.Output = process.errorString().toUtf8();
        return run;
    }
    run.Finished = process.waitForFinished(static_cast<int>(limit.count()));
    if (!run.Finished) {
        process.kill();
        // Waits without limit, so that the killed process is reaped before its output is read.
        process.waitForFinished(-1);
    }
    run.Output = process.readAll();
    // After a death by signal exitCode() means nothing, so -1 stands in for it.
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

std::function<bool()> ProcessRuns(QProcess& process) {
    // Holds a reference: the process must outlive the returned function.
    return
        [&process] { return process.state() == QProcess::Running && !process.waitForFinished(0); };
}

::testing::AssertionResult AwaitAnswer(const ServerUnderTest& server, const std::string& what,
                                       std::chrono::milliseconds deadline,
                                       const std::function<std::string()>& request) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + deadline;
    std::string first;
    std::string last;
    int tries = 0;
    bool ended = false;
    for (;;) {
        ++tries;
        last = request();
        if (last.empty()) {
            // Told, since a server that refuses at first is worth knowing of
            // when a later step fails.
            if (!first.empty()) {
                std::cerr << "note: " << server.Name << " answered " << what << " at try " << tries
                          << "; at first: " << first << "\n";
            }
            return ::testing::AssertionSuccess();
        }
        if (first.empty()) {
            first = last;
        }
        // Checked only after a request, so even a deadline of zero gives one try, and a slow
        // request can overrun the deadline.
        ended = server.Running && !server.Running();
        if (ended || Clock::now() >= end) {
            break;
        }
        QThread::msleep(100);
    }
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << server.Name << (ended ? " ended" : " did not answer") << " while the test waited "
            << std::chrono::duration_cast<std::chrono::seconds>(deadline).count() << " s for "
            << what << " (" << tries << (tries == 1 ? " try" : " tries")
            << ").\nFirst refusal: " << first;
    if (tries > 1) {
        failure << "\nLast refusal: " << last;
    }
    if (server.Log) {
        const std::string log = server.Log();
        failure << "\n" << server.Name << "'s log: " << (log.empty() ? "empty" : Shortened(log));
    }
    return failure;
}

} // namespace testsupport
