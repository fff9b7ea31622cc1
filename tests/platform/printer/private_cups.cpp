#include "private_cups.h"

#include "server_answer.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cups/cups.h>

#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {
namespace {

const char* const Backend = R"(#!/bin/sh
# Lists one device when run without arguments; prints a job into a file.
if [ $# -eq 0 ]; then
    echo 'direct testfile "Unknown" "Gramwise test file"'
    exit 0
fi
path=${DEVICE_URI#testfile:}
case $path in //*) path=/${path#//*/} ;; esac
case $path in *hold*)
    # A busy printer: the job stays processing until the test releases it
    # (or five minutes have passed, so that no test can leave it for ever).
    : >"$path.started"
    n=0
    while [ ! -e "$path.release" ] && [ $n -lt 3000 ]; do sleep 0.1; n=$((n + 1)); done ;;
esac
printf '%s' "$3" >"$path.job$1.title"
printf '%s' "$4" >"$path.job$1.copies"
printf '%s' "$5" >"$path.job$1.options"
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$path.job$1"
exit 0
)";

bool WriteText(const QString& path, const QByteArray& text, QFile::Permissions permissions = {}) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        return false;
    }
    file.close();
    return permissions == QFile::Permissions() || file.setPermissions(permissions);
}

} // namespace

std::string PrivateCups::WhyUnavailable() {
    if (::geteuid() != 0) {
        return "the scheduler needs root";
    }
    if (!QFile::exists(QStringLiteral("/usr/sbin/cupsd"))) {
        return "cupsd is not installed";
    }
    return {};
}

PrivateCups::PrivateCups() {
    const QString dir = root_.path();
    // The scheduler's own user (lp) reaches the backend and the output
    // through this folder.
    ::chmod(QFile::encodeName(dir).constData(), 0755);
    for (const char* sub : {"etc", "spool", "cache", "state", "tmp", "log", "bin/backend", "out"}) {
        QDir(dir).mkpath(QString::fromLatin1(sub));
    }
    ::chmod(QFile::encodeName(dir + "/out").constData(), 01777);
    ::chmod(QFile::encodeName(dir + "/tmp").constData(), 01777);
    for (const char* part : {"daemon", "cgi-bin", "driver", "monitor", "notifier", "filter"}) {
        QFile::link(QStringLiteral("/usr/lib/cups/") + part, dir + "/bin/" + part);
    }
    const QByteArray socket = QFile::encodeName(dir + "/cups.sock");
    WriteText(dir + "/bin/backend/testfile", Backend,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    WriteText(dir + "/etc/cupsd.conf",
              "LogLevel warn\n"
              "Listen " +
                  socket +
                  "\n"
                  "Browsing No\n"
                  "WebInterface No\n"
                  "DefaultAuthType None\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                  "    Allow all\n  </Limit>\n</Policy>\n");
    const QByteArray base = QFile::encodeName(dir);
    WriteText(dir + "/etc/cups-files.conf", "ServerRoot " + base +
                                                "/etc\n"
                                                "RequestRoot " +
                                                base +
                                                "/spool\n"
                                                "CacheDir " +
                                                base +
                                                "/cache\n"
                                                "StateDir " +
                                                base +
                                                "/state\n"
                                                "TempDir " +
                                                base +
                                                "/tmp\n"
                                                "ServerBin " +
                                                base +
                                                "/bin\n"
                                                "AccessLog " +
                                                base +
                                                "/log/access_log\n"
                                                "ErrorLog " +
                                                base +
                                                "/log/error_log\n"
                                                "PageLog " +
                                                base + "/log/page_log\n");
    // libcups of this process and every command it runs talk to this
    // scheduler only.
    ::setenv("CUPS_SERVER", socket.constData(), 1);
    cupsSetServer(nullptr);

    cupsd_ = new QProcess;
    // What the scheduler prints itself (before its log is open, or when it
    // ends at once) is kept for the failure messages.
    cupsd_->setProcessChannelMode(QProcess::MergedChannels);
    cupsd_->setStandardOutputFile(dir + "/log/cupsd_output");
    cupsd_->start(QStringLiteral("/usr/sbin/cupsd"),
                  {QStringLiteral("-f"), QStringLiteral("-c"), dir + "/etc/cupsd.conf",
                   QStringLiteral("-s"), dir + "/etc/cups-files.conf"});
    if (!cupsd_->waitForStarted(5000)) {
        whyNotRunning_ = "cupsd could not be started: " + cupsd_->errorString().toStdString();
        return;
    }
    const ::testing::AssertionResult answered =
        AwaitAnswer(Server(), "lpstat -r to find it running", ServerDeadline, [] {
            return RunCommand(QStringLiteral("lpstat"), {QStringLiteral("-r")}).Refusal();
        });
    whyNotRunning_ = answered ? std::string() : std::string(answered.message());
}

PrivateCups::~PrivateCups() {
    if (cupsd_ != nullptr) {
        cupsd_->terminate();
        if (!cupsd_->waitForFinished(10000)) {
            cupsd_->kill();
            cupsd_->waitForFinished(5000);
        }
        delete cupsd_;
    }
    cupsSetServer(nullptr);
}

std::string PrivateCups::ErrorLog() const {
    std::string text;
    for (const char* name : {"cupsd_output", "error_log"}) {
        QFile log(root_.path() + "/log/" + name);
        if (log.open(QIODevice::ReadOnly) && log.size() > 0) {
            text +=
                std::string(text.empty() ? "" : "\n") + name + ":\n" + log.readAll().toStdString();
        }
    }
    return text;
}

ServerUnderTest PrivateCups::Server() const {
    return {"the test's CUPS scheduler", ProcessRuns(*cupsd_), [this] { return ErrorLog(); }};
}

::testing::AssertionResult PrivateCups::Run(const QString& program, const QStringList& arguments) {
    const std::string what = (QStringList{program} + arguments).join(' ').toStdString();
    return AwaitAnswer(Server(), what + " to succeed", ServerDeadline,
                       [&] { return RunCommand(program, arguments).Refusal(); });
}

::testing::AssertionResult PrivateCups::AddQueue(const std::string& name,
                                                 const std::string& uriRest) {
    const QString queue = QString::fromStdString(name);
    const QStringList make{QStringLiteral("-p"), queue, QStringLiteral("-v"),
                           QStringLiteral("testfile:") + QString::fromStdString(uriRest),
                           QStringLiteral("-E")};
    // A scheduler that has just answered lpstat can still turn lpadmin away
    // ("Unable to connect to server") on a busy machine; the queue counts as
    // made once the scheduler lists it.
    // lpstat takes a comma in a name as a list of queues: all are listed and
    // the queue's line looked for.
    const QByteArray listed = "device for " + queue.toUtf8() + ": ";
    return AwaitAnswer(Server(), "the queue " + name + " to be made", ServerDeadline, [&] {
        const std::string refused = RunCommand(QStringLiteral("lpadmin"), make).Refusal();
        if (!refused.empty()) {
            return refused;
        }
        const CommandRun list = RunCommand(QStringLiteral("lpstat"), {QStringLiteral("-v")});
        return list.Succeeded() && !list.Output.contains(listed)
                   ? list.Command +
                         ": the queue is not listed; it said: " + list.Output.toStdString()
                   : list.Refusal();
    });
}

QString PrivateCups::OutputFolder() const {
    return root_.path() + "/out";
}

} // namespace testsupport
