// One running copy per data file, with real copies of grws started in
// temporary program folders: a second copy brings the first to the front and
// ends with 0, a lock left by a crash is taken over, and other folders run
// their own copies.
#include "gui_test_support.h"
#include "platform/window/single_instance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int StartTimeoutMs = 20000;

QString Native(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

/// A program folder holding a copy of the real grws and a calorie.dbt: grws
/// looks for its data file beside its own executable.
class ProgramCopy {
public:
    ProgramCopy() {
        folder_.WriteDataFile({testsupport::Food("Apple", 95, 0.3)});
        EXPECT_TRUE(QFile::copy(QStringLiteral(GRWS_PATH), Program()));
    }
    ~ProgramCopy() {
        for (const auto& process : processes_) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    QString Folder() const { return Native(folder_.Path()); }
    QString DataFile() const { return Native(folder_.DataFile()); }
    QString Program() const { return Folder() + QStringLiteral("/grws"); }
    std::vector<std::uint8_t> DataBytes() const { return folder_.ReadDataFile(); }

    /// Starts grws from this folder, headless.
    QProcess& Start(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) {
        auto process = std::make_unique<QProcess>();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(Folder());
        process->setProgram(Program());
        process->start();
        EXPECT_TRUE(process->waitForStarted(StartTimeoutMs))
            << process->errorString().toStdString();
        processes_.push_back(std::move(process));
        return *processes_.back();
    }

    /// The process id the data file's lock names, or 0 without a lock.
    qint64 LockHolder() const {
        QLockFile lock(platform::InstanceLockPath(DataFile()));
        qint64 pid = 0;
        QString host;
        QString application;
        return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
    }

private:
    testsupport::ProgramFolder folder_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

/// Waits, running the event loop, until process ends; true when it ended
/// normally with code 0.
bool EndsWithZero(QProcess& process) {
    if (process.state() != QProcess::NotRunning) {
        QSignalSpy finished(&process, &QProcess::finished);
        finished.wait(StartTimeoutMs);
    }
    EXPECT_EQ(process.state(), QProcess::NotRunning) << "still running";
    return process.state() == QProcess::NotRunning &&
           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

/// Runs the event loop until done() or the start timeout; answers done().
bool WaitFor(const std::function<bool()>& done) {
    QDeadlineTimer deadline(StartTimeoutMs);
    while (!done() && !deadline.hasExpired()) {
        QTest::qWait(20);
    }
    return done();
}

/// Waits until process holds the data file's lock.
bool HoldsTheLock(const ProgramCopy& copy, const QProcess& process) {
    return WaitFor([&] { return copy.LockHolder() == process.processId(); }) &&
           process.state() == QProcess::Running;
}

TEST(SingleInstance, ASecondCopyBringsTheRunningOneToTheFrontAndEnds) {
    ProgramCopy copy;
    // This test holds the data file as the running copy would.
    platform::SingleInstance running(copy.DataFile());
    ASSERT_TRUE(running.IsFirst());
    int toFront = 0;
    running.SetToFront([&toFront] { ++toFront; });
    const auto before = copy.DataBytes();

    QProcess& second = copy.Start();
    EXPECT_TRUE(EndsWithZero(second)) << second.readAllStandardError().toStdString();
    EXPECT_TRUE(WaitFor([&toFront] { return toFront == 1; }));
    EXPECT_EQ(copy.DataBytes(), before); // the second copy wrote nothing
}

TEST(SingleInstance, ARequestBeforeTheWindowExistsIsAnsweredWhenItDoes) {
    ProgramCopy copy;
    platform::SingleInstance running(copy.DataFile());
    ASSERT_TRUE(running.IsFirst());
    // The second copy ends once this one has taken its request.
    EXPECT_TRUE(EndsWithZero(copy.Start()));
    int toFront = 0;
    running.SetToFront([&toFront] { ++toFront; });
    EXPECT_EQ(toFront, 1);
}

TEST(SingleInstance, TwoCopiesOfGrwsInOneFolderAndALockLeftByACrash) {
    ProgramCopy copy;
    QProcess& first = copy.Start();
    ASSERT_TRUE(HoldsTheLock(copy, first));
    EXPECT_TRUE(EndsWithZero(copy.Start()));
    EXPECT_EQ(first.state(), QProcess::Running);

    // A crash leaves its lock file and its server's socket behind.
    first.kill();
    first.waitForFinished();
    ASSERT_TRUE(QFile::exists(platform::InstanceLockPath(copy.DataFile())));

    QProcess& next = copy.Start();
    ASSERT_TRUE(HoldsTheLock(copy, next));
    EXPECT_TRUE(EndsWithZero(copy.Start()));
    EXPECT_EQ(next.state(), QProcess::Running);
}

TEST(SingleInstance, CopiesInOtherFoldersRunSideBySide) {
    ProgramCopy here;
    ProgramCopy there;
    platform::SingleInstance running(here.DataFile());
    ASSERT_TRUE(running.IsFirst());
    EXPECT_NE(platform::InstanceSocketPath(here.DataFile()),
              platform::InstanceSocketPath(there.DataFile()));

    QProcess& other = there.Start();
    EXPECT_TRUE(HoldsTheLock(there, other));
}

TEST(SingleInstance, ALinkedFolderIsTheSameDataFile) {
    ProgramCopy copy;
    QTemporaryDir links;
    ASSERT_TRUE(links.isValid());
    const QString linked = links.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(copy.Folder(), linked));
    const QString linkedDataFile = linked + QStringLiteral("/calorie.dbt");
    EXPECT_EQ(platform::InstanceLockPath(linkedDataFile),
              platform::InstanceLockPath(copy.DataFile()));

    platform::SingleInstance running(linkedDataFile);
    ASSERT_TRUE(running.IsFirst());
    int toFront = 0;
    running.SetToFront([&toFront] { ++toFront; });
    EXPECT_TRUE(EndsWithZero(copy.Start()));
    EXPECT_TRUE(WaitFor([&toFront] { return toFront == 1; }));
}

TEST(SingleInstance, TheLockEndsWithItsHolder) {
    ProgramCopy copy;
    {
        platform::SingleInstance running(copy.DataFile());
        ASSERT_TRUE(running.IsFirst());
        EXPECT_TRUE(QFile::exists(platform::InstanceLockPath(copy.DataFile())));
    }
    EXPECT_FALSE(QFile::exists(platform::InstanceLockPath(copy.DataFile())));
    platform::SingleInstance again(copy.DataFile());
    EXPECT_TRUE(again.IsFirst());
}

/// The sockets anywhere under folder.
std::vector<std::filesystem::path> SocketsUnder(const QString& folder) {
    std::vector<std::filesystem::path> sockets;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.toStdString())) {
        if (entry.is_socket()) {
            sockets.push_back(entry.path());
        }
    }
    return sockets;
}

TEST(SingleInstance, TheRunningProgramsSocketIsInTheUsersRuntimeFolder) {
    for (const bool sessionHasOne : {true, false}) {
        ProgramCopy copy;
        QTemporaryDir runtime;
        QTemporaryDir temporary;
        ASSERT_TRUE(runtime.isValid() && temporary.isValid());
        ASSERT_TRUE(QFile::setPermissions(runtime.path(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
        if (sessionHasOne) {
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        } else {
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        }
        QProcess& running = copy.Start(environment);
        ASSERT_TRUE(HoldsTheLock(copy, running)) << sessionHasOne;

        // Without the session's folder, one of the user's own in the
        // temporary folder, which nobody else may enter.
        const std::filesystem::path own =
            temporary.path().toStdString() + "/gramwise-" + std::to_string(::geteuid());
        const std::filesystem::path expectedFolder =
            sessionHasOne ? std::filesystem::path(runtime.path().toStdString()) : own;
        // The lock comes a moment before the socket.
        std::vector<std::filesystem::path> sockets;
        WaitFor([&] {
            sockets = SocketsUnder(runtime.path());
            for (auto& socket : SocketsUnder(temporary.path())) {
                sockets.push_back(socket);
            }
            return !sockets.empty();
        });
        ASSERT_EQ(sockets.size(), 1u) << sessionHasOne;
        EXPECT_EQ(sockets[0].parent_path(), expectedFolder);
        if (!sessionHasOne) {
            struct stat status {};
            ASSERT_EQ(::lstat(own.c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 07777, 0700u);
        }
    }
}

} // namespace
