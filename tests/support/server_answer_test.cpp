// The wait for a server's answer: it asks again until the request is
// answered, gives up at its deadline or as soon as the server has ended, and
// then tells what the request and the server said; a command that hangs is
// stopped at its limit.
#include "server_answer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace testsupport {
namespace {

using namespace std::chrono_literals;

// A command that refuses (exit 1, saying which try it was) until it has been
// asked `refusals` times, then answers; it counts its tries in a file.
class RefusingCommand {
public:
    // With refusals = 2, tries 1 and 2 are refused and try 3 is answered.
    explicit RefusingCommand(int refusals) : refusals_(refusals) {}

    std::string Ask() {
        // The "sh" after the script fills $0, so the count file is $1 and the number of refusals
        // $2. The script reads n before it writes n + 1, so n is the number of earlier tries; a
        // file that does not exist yet counts as 0.
        const QString script = QStringLiteral(
            "n=$(cat \"$1\" 2>/dev/null || echo 0); echo $((n + 1)) >\"$1\"; "
            "if [ \"$n\" -lt \"$2\" ]; then echo \"refused at try $((n + 1))\" >&2; exit 1; fi; "
            "echo answered");
        return RunCommand("sh", {"-c", script, "sh", count_, QString::number(refusals_)}).Refusal();
    }

    int Tries() const {
        QFile file(count_);
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 0;
    }

private:
    QTemporaryDir dir_;
    // Must stay below dir_: members are initialised in the order they are declared, and this path
    // is built from the directory.
    QString count_{dir_.filePath("tries")};
    int refusals_;
};

TEST(ServerAnswer, AsksAgainUntilTheRequestIsAnswered) {
    RefusingCommand command(2);
    const ServerUnderTest server{"the server", [] { return true; }, {}};
    ::testing::internal::CaptureStderr();
    // Three tries have two pauses of 100 ms between them, so the 20 s are there only for a slow
    // machine.
    const bool answered = AwaitAnswer(server, "an answer", 20s, [&] { return command.Ask(); });
    const std::string note = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(answered);
    EXPECT_EQ(command.Tries(), 3);
    // Refused at first, which is noted.
    EXPECT_NE(note.find("note: the server answered an answer at try 3; at first: sh -c"),
              std::string::npos)
        << note;
    EXPECT_NE(note.find("refused at try 1\n"), std::string::npos) << note;
}

TEST(ServerAnswer, GivingUpShowsTheFirstAndLastRefusalAndTheServersLog) {
    RefusingCommand command(1000);
    // With Running empty, the deadline is the only thing that can end this wait.
    const ServerUnderTest server{"the scheduler", {}, [] { return std::string("log line 7"); }};
    const ::testing::AssertionResult result =
        AwaitAnswer(server, "the queue to be made", 1s, [&] { return command.Ask(); });
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("the scheduler did not answer"), std::string::npos) << message;
    EXPECT_NE(message.find("the queue to be made"), std::string::npos) << message;
    EXPECT_NE(message.find("First refusal: sh -c"), std::string::npos) << message;
    // The newline belongs to the match: without it "try 1" would also be found in "try 10".
    EXPECT_NE(message.find("refused at try 1\n"), std::string::npos) << message;
    // The script's own count, against which the tries told in the message are checked.
    const int tries = command.Tries();
    // The last refusal is told only from the second try on, so one try would not do for the checks
    // below.
    ASSERT_GE(tries, 2);
    EXPECT_NE(message.find("Last refusal: "), std::string::npos) << message;
    EXPECT_NE(message.find("refused at try " + std::to_string(tries)), std::string::npos)
        << message;
    EXPECT_NE(message.find(std::to_string(tries) + " tries"), std::string::npos) << message;
    EXPECT_NE(message.find("the scheduler's log: log line 7"), std::string::npos) << message;
}

TEST(ServerAnswer, ALongLogIsToldByItsStartAndItsEnd) {
    const std::string log = "came up on socket 7\n" + std::string(100000, 'x') + "\nlast words";
    const ServerUnderTest server{"cupsd", {}, [&] { return log; }};
    // A deadline of 0 s still makes one try. With a single try no last refusal is added, and the
    // log closes the message.
    const ::testing::AssertionResult result =
        AwaitAnswer(server, "an answer", 0s, [] { return std::string("refused"); });
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("cupsd's log: came up on socket 7\n"), std::string::npos) << message;
    EXPECT_NE(message.find("\n...\n"), std::string::npos) << message;
    // Eleven characters: the newline and the ten of "last words".
    EXPECT_EQ(message.substr(message.size() - 11), "\nlast words") << message;
    // The shortened log takes 4005 bytes of this, which leaves room for the sentences around it;
    // the whole log has over 100000.
    EXPECT_LT(message.size(), 5000u);
}

TEST(ServerAnswer, AServerThatHasEndedIsNotWaitedFor) {
    QProcess server;
    // Outlives the first request or so, then ends by itself. No event loop runs in this test, so
    // ProcessRuns has to notice the end on its own.
    server.start("sh", {"-c", "sleep 0.3; exit 3"});
    ASSERT_TRUE(server.waitForStarted(10000));
    // Refuses far more often than 0.3 s allows tries, so only the server's end can stop the wait.
    RefusingCommand command(1000);
    const ServerUnderTest ended{"Xvfb", ProcessRuns(server), {}};
    // Were it waited for, the test would run into its own time limit.
    const ::testing::AssertionResult result =
        AwaitAnswer(ended, "the display", 1h, [&] { return command.Ask(); });
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("Xvfb ended while the test waited"),
              std::string::npos)
        << result.message();
}

TEST(ServerAnswer, ACommandKeepsWhatItSaidOnBothChannels) {
    struct Case {
        const char* Script;
        bool Succeeded;
        const char* Refusal; // a part of it; empty when it succeeded
    };
    // A script that kills itself still counts as finished: it ended before the limit, and only its
    // exit code of -1 tells it from an ordinary exit.
    const Case cases[] = {
        {"echo out; echo err >&2", true, ""},
        {"echo out; echo err >&2; exit 4", false, "exit code 4; it said: out\nerr\n"},
        {"exit 2", false, "exit code 2; it said: nothing"},
        {"kill -9 $$", false, "exit code -1"},
    };
    for (const Case& c : cases) {
        const CommandRun run = RunCommand("sh", {"-c", c.Script});
        EXPECT_TRUE(run.Finished) << c.Script;
        EXPECT_EQ(run.Succeeded(), c.Succeeded) << c.Script;
        EXPECT_EQ(run.Refusal().empty(), c.Succeeded) << c.Script;
        // An empty text is found in any string, so for the successful case this line checks
        // nothing and the one above decides.
        EXPECT_NE(run.Refusal().find(c.Refusal), std::string::npos) << run.Refusal();
    }
}

TEST(ServerAnswer, ACommandThatHangsIsKilledAtItsLimit) {
    QTemporaryDir dir;
    const QString pidFile = dir.filePath("pid");
    // The shell writes its own pid and then becomes sleep through exec, keeping that pid. The
    // number in the file is therefore that of the very process RunCommand kills.
    const CommandRun run =
        RunCommand("sh", {"-c", "echo $$ >\"$1\"; exec sleep 600", "sh", pidFile}, 300ms);
    EXPECT_TRUE(run.Started);
    EXPECT_FALSE(run.Finished);
    EXPECT_NE(run.Refusal().find("did not end in time and was killed"), std::string::npos)
        << run.Refusal();
    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString pid = QString::fromLatin1(file.readAll().trimmed());
    // A killed process keeps its /proc entry until its parent reaps it, so this also proves that
    // RunCommand waited after the kill.
    EXPECT_FALSE(QDir("/proc/" + pid).exists()) << "sleep " << pid.toStdString() << " still runs";
}

TEST(ServerAnswer, AProgramThatCannotStartSaysSo) {
    // Finished is false here too; the text shows that Refusal looks at the failed start first.
    const CommandRun run = RunCommand("/nonexistent/lpadmin", {"-p", "q"});
    EXPECT_FALSE(run.Started);
    EXPECT_NE(run.Refusal().find("/nonexistent/lpadmin -p q: could not be started"),
              std::string::npos)
        << run.Refusal();
}

} // namespace
} // namespace testsupport
