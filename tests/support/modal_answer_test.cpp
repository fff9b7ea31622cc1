// The helper that answers modal dialogs: it answers the one expected, also
// over another, and when the expected one does not come it fails the test
// saying why and leaves no modal open.
#include "modal_answer.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {
namespace {

using namespace std::chrono_literals;

// The answer is armed before exec(), because exec() blocks until the dialog ends. The poll timer
// fires inside that event loop, finds the dialog by class and title, and runs the lambda, whose
// accept() ends the loop.
TEST(ModalAnswer, AnswersTheExpectedDialogWhileItsExecRuns) {
    QDialog dialog;
    dialog.setWindowTitle("Expected");
    bool sawItModal = false;
    ModalAnswer answer = AnswerModalTitled<QDialog>("Expected", [&](QDialog& shown) {
        sawItModal = &shown == &dialog && QApplication::activeModalWidget() == &dialog;
        shown.accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(sawItModal);
    EXPECT_TRUE(answer.Answered());
    EXPECT_FALSE(answer.LeftOpen());
}

// The empty answer leaves the dialog visible, so Look() sets the left-open flag and rejects it.
// That rejection is what lets exec() return here, and it explains the Rejected result although the
// answer did run.
TEST(ModalAnswer, ADialogTheAnswerLeavesOpenIsClosedAndSaidSo) {
    QDialog dialog;
    ModalAnswer answer = AnswerModal<QDialog>([](QDialog&) {});
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(answer.Answered());
    EXPECT_TRUE(answer.LeftOpen());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ModalAnswer, AnswersAMessageBoxOverTheDialogThatOpensIt) {
    QDialog dialog;
    dialog.setWindowTitle("Outer");
    auto* button = new QPushButton("Ask", &dialog);
    QMessageBox::StandardButton asked = QMessageBox::NoButton;
    // question() runs its own event loop inside the click, so click() does not return until the
    // box has been answered.
    QObject::connect(button, &QPushButton::clicked,
                     [&] { asked = QMessageBox::question(&dialog, "Inner", "Sure?"); });
    std::vector<std::string> steps;
    ModalAnswer outer = AnswerModalTitled<QDialog>("Outer", [&](QDialog& shown) {
        steps.push_back("outer");
        // The inner answer must be armed before the click that opens the box. At this moment the
        // outer dialog is the active modal, so the inner answer remembers it as the one below and
        // passes over it until the box appears. The outer answer has already stopped its poll and
        // cannot take the box for its own.
        ModalAnswer inner = AnswerModalTitled<QMessageBox>("Inner", [&](QMessageBox& box) {
            steps.push_back(
                "inner over " +
                QApplication::activeModalWidget()->parentWidget()->windowTitle().toStdString());
            box.button(QMessageBox::No)->click();
        });
        button->click();
        steps.push_back("outer again");
        shown.accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(asked, QMessageBox::No);
    // The order shows the nesting: the inner answer runs entirely within button->click(), and only
    // then does the outer answer go on to accept its dialog.
    EXPECT_EQ(steps, (std::vector<std::string>{"outer", "inner over Outer", "outer again"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The ways an expected modal fails to come: Run plays the command under test
// with the answer armed as a test would, and says how its modal ended (the
// checks are made outside, where no failure is intercepted).
struct MissingCase {
    const char* Label;
    // Takes the deadline so that the test can use a short one in place of the long default.
    std::function<int(std::chrono::milliseconds deadline)> Run;
    int Result;      // what Run gives: the exec() result, or 0 without a modal
    std::string Why; // what the failure says
};

TEST(ModalAnswer, AnExpectedModalThatDoesNotComeFailsTheTestAndLeavesNoneOpen) {
    // The answer's timers call back through its own address and it cannot be copied, so it is
    // returned as a temporary that is built directly in the caller's variable.
    const auto expectFileDialog = [](std::chrono::milliseconds deadline) {
        return ModalAnswer(
            ModalOfClass<QFileDialog>(), [](QWidget&) {}, deadline);
    };
    const MissingCase cases[] = {
        {"the command ends without a modal",
         [&](std::chrono::milliseconds deadline) {
             // No event loop runs here, so neither timer can fire. The failure comes from the
             // destructor, which finds the answer still waiting when the scope ends.
             const ModalAnswer answer = expectFileDialog(deadline);
             return 0;
         },
         0, "a QFileDialog never came up"},
        {"another modal comes instead",
         [&](std::chrono::milliseconds deadline) {
             // The first poll that sees the box finds the wrong class, records the failure and
             // rejects the box. The state is then Failed, so the destructor adds no second
             // failure.
             const ModalAnswer answer = expectFileDialog(deadline);
             QMessageBox surprise(QMessageBox::Warning, "Surprise", "Not the file dialog",
                                  QMessageBox::Ok);
             return surprise.exec();
         },
         QDialog::Rejected,
         "expected a QFileDialog, but a QMessageBox titled 'Surprise' saying 'Not the file "
         "dialog' came up instead; closing it"},
        {"the command waits in a modal that was up before",
         [&](std::chrono::milliseconds deadline) {
             QDialog waiting;
             waiting.setWindowTitle("Waiting");
             // The dialog must be modal and shown before the answer is armed, or it would not be
             // recorded as the modal below. Each poll then skips it, and only the deadline timer
             // reports the failure and closes it, which ends exec().
             waiting.setModal(true);
             waiting.show();
             // Armed over the waiting dialog, as an answer arms one for a box
             // that its dialog would open.
             const ModalAnswer answer = expectFileDialog(deadline);
             return waiting.exec();
         },
         QDialog::Rejected,
         "a QFileDialog did not come up within 200 ms; closing a QDialog titled 'Waiting', "
         "which was up"},
    };
    for (const MissingCase& c : cases) {
        ::testing::TestPartResultArray failures;
        int result = -1;
        QElapsedTimer clock;
        clock.start();
        {
            // Failures raised on this thread go into the array only while this block lasts. The
            // answer inside Run is destroyed before the block ends, so a failure from its
            // destructor is caught too.
            const ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &failures);
            result = c.Run(200ms);
        }
        const qint64 elapsed = clock.elapsed();
        EXPECT_EQ(result, c.Result) << c.Label;
        // Exactly one failure is expected, however many timers and destructors had a chance to
        // report. The assertion also guards the reads of element 0 below.
        ASSERT_EQ(failures.size(), 1) << c.Label;
        EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed()) << c.Label;
        const std::string_view message = failures.GetTestPartResult(0).message();
        // Only the end is compared, since gtest puts text of its own ahead of the streamed
        // message.
        EXPECT_TRUE(message.ends_with(c.Why)) << c.Label << ": " << message;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.Label;
        // Of the three texts only the last contains "within"; the other two cases end without
        // waiting for the deadline, so their elapsed time is not checked.
        if (c.Why.find("within") != std::string::npos) {
            // It waited for the whole deadline before giving up.
            EXPECT_GE(elapsed, 200) << c.Label;
        }
    }
}

TEST(ExpectNoModal, AModalThatComesFailsTheTestAndIsClosed) {
    ::testing::TestPartResultArray failures;
    // Starts at a value exec() does not give here, so the later check also proves that the dialog
    // ran and was closed.
    int result = -1;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        ExpectNoModal([&] {
            QDialog unexpected;
            unexpected.setWindowTitle("Unexpected");
            result = unexpected.exec();
        });
        // A command that opens nothing must add no failure, so the count below stays at one from
        // the first call.
        ExpectNoModal([] {});
    }
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_EQ(failures.size(), 1);
    const std::string_view message = failures.GetTestPartResult(0).message();
    EXPECT_TRUE(message.ends_with(
        "expected no modal, but a QDialog titled 'Unexpected' came up; closing it"))
        << message;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(NoModalExpected, ArmedInAnAnswerItWatchesWhatComesAfterThatDialogCloses) {
    // The run without a later box is the control: it shows that closing the first dialog does not
    // itself count as an unexpected modal.
    for (const bool boxAfter : {false, true}) {
        ::testing::TestPartResultArray failures;
        int firstResult = -1;
        int laterResult = -1;
        {
            const ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &failures);
            // Declared outside the answer and before both dialogs, so the watch can be made inside
            // the answer and still be alive when the later dialog runs. It ends before the
            // reporter does.
            std::optional<NoModalExpected> after;
            QDialog first;
            first.setWindowTitle("First");
            const ModalAnswer answer = AnswerModalTitled<QDialog>("First", [&](QDialog& shown) {
                // Made while the first dialog is active, the watch takes that dialog as the one
                // below and ignores it while it closes. The later dialog is a different widget, so
                // the next poll reports and rejects it.
                after.emplace();
                shown.accept();
            });
            firstResult = first.exec();
            if (boxAfter) {
                QDialog later;
                later.setWindowTitle("Later");
                laterResult = later.exec();
            }
        }
        EXPECT_EQ(firstResult, QDialog::Accepted) << boxAfter;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << boxAfter;
        if (!boxAfter) {
            EXPECT_EQ(failures.size(), 0);
            // Without a later box there is no result to compare and no failure to read, so the
            // checks below would not hold.
            continue;
        }
        EXPECT_EQ(laterResult, QDialog::Rejected);
        ASSERT_EQ(failures.size(), 1);
        const std::string_view message = failures.GetTestPartResult(0).message();
        EXPECT_TRUE(message.ends_with(
            "expected no modal, but a QDialog titled 'Later' came up; closing it"))
            << message;
    }
}

} // namespace
} // namespace testsupport
