#pragma once

// A CUPS scheduler of the test's own, beside any the machine runs: its own
// configuration folder and socket (CUPS_SERVER names it for this process and
// its children), and queues whose jobs land as files through a small backend.

#include <QString>
#include <QTemporaryDir>

#include <string>

class QProcess;

namespace testsupport {

class PrivateCups {
public:
    /// Why the scheduler cannot run here (not root, no cupsd); empty when
    /// it can.
    static std::string WhyUnavailable();

    /// Starts the scheduler; Running() tells whether it answers.
    PrivateCups();
    /// Stops the scheduler by its own process id.
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    bool Running() const { return running_; }
    /// The scheduler's log, for failure messages.
    std::string ErrorLog() const;

    /// Makes a raw queue whose device URI is "testfile:<uriRest>"; each job
    /// lands in <file path of the URI>.job<id>, and its title, copies and
    /// options beside it in .title, .copies and .options. A path holding
    /// "hold" makes the backend touch <path>.started and then wait until
    /// <path>.release exists (five minutes at most) before it prints, as a
    /// busy or offline printer keeps a job processing. True when lpadmin
    /// succeeds.
    bool AddQueue(const std::string& name, const std::string& uriRest);
    /// Runs a CUPS command (lpadmin, cupsreject ...) against the scheduler.
    bool Run(const QString& program, const QStringList& arguments);

    /// The folder that the queues write into (any user may write there).
    QString OutputFolder() const;

private:
    QTemporaryDir root_;
    QProcess* cupsd_ = nullptr;
    bool running_ = false;
};

} // namespace testsupport
