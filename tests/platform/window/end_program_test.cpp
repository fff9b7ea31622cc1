// EndProgram ends at once, yet lets go of what the single-instance guard
// holds: seen from outside, in a program that holds a data file and ends
// through EndProgram, by returning from main, or through an exit() of a
// library's (which also runs the work a normal end would do).
#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

constexpr int DeadlineMs = 20000;

std::vector<std::string> Entries(const QString& folder) {
    std::vector<std::string> names;
    for (const QString& name : QDir(folder).entryList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        names.push_back(name.toStdString());
    }
    return names;
}

bool IsSocket(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

/// Waits for the child's "held" line.
bool Held(QProcess& child) {
    const QDeadlineTimer deadline(DeadlineMs);
    child.waitForStarted(DeadlineMs);
    while (!child.canReadLine() && child.state() == QProcess::Running && !deadline.hasExpired()) {
        child.waitForReadyRead(100);
    }
    return child.canReadLine() && child.readLine().trimmed() == "held";
}

/// The marker's text, empty when there is none.
QByteArray MarkerText(const QString& marker) {
    QFile file(marker);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(EndProgram, LetsGoOfTheLockFileAndTheSocketAndDoesNothingAfter) {
    struct Case {
        const char* how;
        int exitCode;
        const char* marker; // what the child wrote last, if anything
    };
    const Case cases[] = {
        {"end", 2, ""},         // a failed save: code 2, nothing after it
        {"return", 0, "after"}, // a normal end, unwinding the stack
        {"exit", 1, "foreign"}, // a library's exit: the work of a normal end
    };
    for (const Case& c : cases) {
        QTemporaryDir program;
        QTemporaryDir runtime;
        QTemporaryDir temporary;
        QTemporaryDir markers;
        ASSERT_TRUE(program.isValid() && runtime.isValid() && temporary.isValid() &&
                    markers.isValid());
        ASSERT_TRUE(QFile::setPermissions(runtime.path(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QFile data(program.filePath(QStringLiteral("calorie.dbt")));
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        data.close();
        const QString marker = markers.filePath(QStringLiteral("after"));

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(END_PROGRAM_CHILD_PATH),
                    {data.fileName(), QString::fromLatin1(c.how), marker});
        ASSERT_TRUE(Held(child)) << c.how << ": " << child.readAllStandardError().toStdString();

        // While it holds the data file: a lock beside it, a socket in the
        // runtime folder, nothing in the temporary folder.
        EXPECT_EQ(Entries(program.path()),
                  (std::vector<std::string>{"calorie.dbt", "calorie.dbt.lock"}));
        const std::vector<std::string> sockets = Entries(runtime.path());
        ASSERT_EQ(sockets.size(), 1u) << c.how;
        EXPECT_TRUE(IsSocket(runtime.filePath(QString::fromStdString(sockets[0]))));
        EXPECT_EQ(Entries(temporary.path()), std::vector<std::string>{});

        child.write("\n");
        child.closeWriteChannel();
        ASSERT_TRUE(child.waitForFinished(DeadlineMs)) << c.how;
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << c.how;
        EXPECT_EQ(child.exitCode(), c.exitCode) << c.how;
        EXPECT_EQ(Entries(program.path()), std::vector<std::string>{"calorie.dbt"}) << c.how;
        EXPECT_EQ(Entries(runtime.path()), std::vector<std::string>{}) << c.how;
        EXPECT_EQ(MarkerText(marker), QByteArray(c.marker)) << c.how;
    }
}

} // namespace
