// The end of the session from outside: each of the three signals closes the
// dialog that is open without its OK and ends once its exec has returned;
// nested dialogs all close first; an end asked for before there is one to
// run waits for it. (A running print job: tests/printing.)
#include "modal_answer.h"
#include "platform/window/session_end.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

constexpr int DeadlineMs = 10000;

/// Runs the event loop until done() or the deadline; answers done().
bool Within(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(DeadlineMs);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

/// What the end saw when it ran.
struct Ends {
    int Count = 0;
    int LoopLevel = -1;
    bool DialogReturned = false;
};

TEST(SessionEnd, EachSignalClosesTheOpenDialogWithoutItsOkThenEnds) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        platform::SessionEnd sessionEnd;
        Ends ends;
        bool returned = false;
        sessionEnd.SetEnd([&] {
            ++ends.Count;
            ends.LoopLevel = QThread::currentThread()->loopLevel();
            ends.DialogReturned = returned;
        });
        QDialog dialog;
        // The signal comes while the dialog waits for the user; the answer
        // waits for the dialog to be closed by the end, not by the answer.
        const testsupport::ModalAnswer answer =
            testsupport::AnswerModal<QDialog>([signal](QDialog& shown) {
                ASSERT_EQ(::raise(signal), 0);
                EXPECT_TRUE(Within([&shown] { return !shown.isVisible(); })) << signal;
            });
        const int result = dialog.exec();
        returned = true;
        EXPECT_TRUE(answer.Answered()) << signal;
        EXPECT_FALSE(answer.LeftOpen()) << signal;
        EXPECT_EQ(result, QDialog::Rejected) << signal;
        ASSERT_TRUE(Within([&ends] { return ends.Count > 0; })) << signal;
        EXPECT_TRUE(ends.DialogReturned) << signal;
        EXPECT_LE(ends.LoopLevel, 1) << signal;
        EXPECT_TRUE(sessionEnd.Requested()) << signal;

        // A second signal asks for nothing more.
        ASSERT_EQ(::raise(signal), 0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(ends.Count, 1) << signal;
    }
}

TEST(SessionEnd, NestedDialogsAllCloseBeforeTheEnd) {
    platform::SessionEnd sessionEnd;
    int ends = 0;
    int boxResult = -1;
    bool outerReturned = false;
    sessionEnd.SetEnd([&] {
        EXPECT_TRUE(outerReturned);
        ++ends;
    });
    QDialog dialog;
    const testsupport::ModalAnswer outer =
        testsupport::AnswerModal<QDialog>([&boxResult](QDialog& shown) {
            // A box that a button of the dialog opens.
            QMessageBox box(QMessageBox::Question, QStringLiteral("Nested"),
                            QStringLiteral("Keep it?"), QMessageBox::Yes | QMessageBox::No, &shown);
            const testsupport::ModalAnswer inner =
                testsupport::AnswerModal<QMessageBox>([](QMessageBox& nested) {
                    ASSERT_EQ(::raise(SIGTERM), 0);
                    EXPECT_TRUE(Within([&nested] { return !nested.isVisible(); }));
                });
            boxResult = box.exec();
            EXPECT_FALSE(inner.LeftOpen());
            // The dialog under the box was closed as well.
            EXPECT_FALSE(shown.isVisible());
        });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    outerReturned = true;
    EXPECT_FALSE(outer.LeftOpen());
    EXPECT_NE(boxResult, QMessageBox::Yes);
    EXPECT_TRUE(Within([&ends] { return ends == 1; }));
}

TEST(SessionEnd, AnEndAskedForEarlyRunsOnceThereIsOne) {
    platform::SessionEnd sessionEnd;
    ASSERT_EQ(::raise(SIGHUP), 0);
    EXPECT_TRUE(Within([&sessionEnd] { return sessionEnd.Requested(); }));
    int ends = 0;
    sessionEnd.SetEnd([&ends] { ++ends; });
    EXPECT_TRUE(Within([&ends] { return ends == 1; }));
    sessionEnd.Request();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(ends, 1);
}

TEST(SessionEnd, TheSignalsGetTheirDefaultActionsBackWhenItGoes) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        {
            const platform::SessionEnd sessionEnd;
            struct sigaction watched {};
            ASSERT_EQ(::sigaction(signal, nullptr, &watched), 0);
            EXPECT_NE(watched.sa_handler, SIG_DFL) << signal;
        }
        struct sigaction after {};
        ASSERT_EQ(::sigaction(signal, nullptr, &after), 0);
        EXPECT_EQ(after.sa_handler, SIG_DFL) << signal;
    }
}

} // namespace
