// What every test program does: each test's time limit in a program that
// runs many (tests that each end in time pass however long they take
// together; one that hangs is named, the process it started is killed and
// the program aborts), and a run whose tests were all skipped told apart.
#include "test_program.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace testsupport {
namespace {

struct ChildRun {
    bool Finished = false;
    QProcess::ExitStatus Status = QProcess::NormalExit;
    int ExitCode = -1;
    QByteArray Errors;
};

ChildRun RunChild(const QString& filter, const QString& pidFile) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(TestTimeoutVariable, "1");
    environment.insert("CHILD_PID_FILE", pidFile);
    child.setProcessEnvironment(environment);
    child.start(TEST_PROGRAM_CHILD_PATH, {"--gtest_filter=" + filter});
    ChildRun run;
    run.Finished = child.waitForFinished(30000);
    if (!run.Finished) {
        child.kill();
        child.waitForFinished();
    }
    run.Status = child.exitStatus();
    run.ExitCode = child.exitCode();
    run.Errors = child.readAllStandardError();
    return run;
}

// Gone, or ended and waiting to be reaped by whoever took it over.
bool Ended(const QString& pid) {
    QFile stat("/proc/" + pid + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) {
        return true;
    }
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

TEST(TestProgram, TestsThatEachEndInTimePassTogetherPastTheLimit) {
    QTemporaryDir dir;
    const ChildRun run = RunChild("ChildTests.EndsInTime*", dir.filePath("pid"));
    ASSERT_TRUE(run.Finished);
    EXPECT_EQ(run.Status, QProcess::NormalExit);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
}

TEST(TestProgram, AHangingTestIsNamedItsProcessKilledAndTheProgramAborted) {
    QTemporaryDir dir;
    const QString pidFile = dir.filePath("pid");
    const ChildRun run = RunChild("ChildTests.StartsAProcessAndHangs", pidFile);
    ASSERT_TRUE(run.Finished) << "the hanging test was not stopped within 30 s";
    EXPECT_EQ(run.Status, QProcess::CrashExit);
    EXPECT_TRUE(run.Errors.contains("[ TIMEOUT  ] ChildTests.StartsAProcessAndHangs ran past "
                                    "its limit of 1 s"))
        << run.Errors.toStdString();
    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString pid = QString::fromLatin1(file.readAll().trimmed());
    ASSERT_FALSE(pid.isEmpty());
    for (int i = 0; i < 100 && !Ended(pid); ++i) {
        QThread::msleep(50);
    }
    EXPECT_TRUE(Ended(pid)) << "the test's sleep " << pid.toStdString() << " still runs";
}

TEST(TestProgram, ARunOfSkippedTestsOnlyEndsWithTheSkippedCode) {
    QTemporaryDir dir;
    struct Case {
        const char* Filter;
        int ExitCode;
    };
    const Case cases[] = {
        {"ChildTests.IsSkipped", SkippedExitCode},
        {"ChildTests.IsSkipped:ChildTests.Passes", 0},
        {"NoSuchTest.*", 0},
    };
    for (const Case& c : cases) {
        const ChildRun run = RunChild(c.Filter, dir.filePath("pid"));
        ASSERT_TRUE(run.Finished) << c.Filter;
        EXPECT_EQ(run.Status, QProcess::NormalExit) << c.Filter;
        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Filter;
    }
}

} // namespace
} // namespace testsupport
