#pragma once

// A CUPS scheduler of the test's own, beside any the machine runs: its own
// configuration folder and socket (CUPS_SERVER names it for this process and
// its children), and queues whose jobs land as files through a small backend.

#include "server_answer.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

class QProcess;

namespace testsupport {

class PrivateCups {
public:
    /// Why the scheduler cannot run here (not root, no cupsd); empty when
    /// it can.
    static std::string WhyUnavailable();

    /// Starts the scheduler and waits until it answers; Running() tells
    /// whether it did, WhyNotRunning() why not.
    PrivateCups();
    /// Stops the scheduler by its own process id.
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    bool Running() const { return whyNotRunning_.empty(); }
    /// Empty while the scheduler answers; otherwise what it and the command
    /// that asked it said.
    const std::string& WhyNotRunning() const { return whyNotRunning_; }
    /// The scheduler's log and what it printed, for failure messages.
    std::string ErrorLog() const;

    /// Makes a raw queue whose device URI is "testfile:<uriRest>"; each job
    /// lands in <file path of the URI>.job<id>, and its title, copies and
    /// options beside it in .title, .copies and .options. A path holding
    /// "hold" makes the backend touch <path>.started and then wait until
    /// <path>.release exists (five minutes at most) before it prints, as a
    /// busy or offline printer keeps a job processing. Asks again while the
    /// scheduler refuses, until lpstat lists the queue; a failure says what
    /// lpadmin, lpstat and the scheduler said.
    ::testing::AssertionResult AddQueue(const std::string& name, const std::string& uriRest);
    /// Runs a CUPS command (lpadmin, cupsreject ...) against the scheduler,
    /// again while it fails, until it succeeds or the wait gives up; a
    /// failure says what the command and the scheduler said. Each command
    /// given must be one that can be asked twice.
    ::testing::AssertionResult Run(const QString& program, const QStringList& arguments);

    /// The folder that the queues write into (any user may write there).
    QString OutputFolder() const;

private:
    /// The scheduler as the waits for its answers see it.
    ServerUnderTest Server() const;

    QTemporaryDir root_;
    QProcess* cupsd_ = nullptr;
    std::string whyNotRunning_ = "the scheduler was not started";
};

} // namespace testsupport
