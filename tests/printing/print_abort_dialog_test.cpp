/*
 * Runs print jobs against a fake printer system and acts on the job's dialog while the job is
 * under way. Print returns only when the job is over, so the job tests put their clicks and checks
 * in the printout's During hook, which runs inside PrintPage. What the job made of them is read
 * afterwards from Print's result, UserAbort, the recorded messages and the calls in the fake's
 * log. Two tests build the dialog directly, without a job, to check how its lines are written.
 */
#include "platform/window/control_id.h"
#include "print_job_fixture.h"
#include "resources/printing_dialogs.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

QPushButton* CancelOf(printing::PrintAbortDialog* dialog) {
    return platform::FindControlAs<QPushButton>(dialog, resources::IdAbortCancel);
}

/// The four lines as they stand in the dialog, top to bottom.
std::vector<std::string> Lines(printing::PrintAbortDialog* dialog) {
    // findChildren follows the object tree, which need not match the order on screen, so the
    // labels are sorted by their y position before the texts are taken.
    std::vector<QLabel*> labels;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        labels.push_back(label);
    }
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    std::vector<std::string> lines;
    for (QLabel* label : labels) {
        lines.push_back(label->text().toStdString());
    }
    return lines;
}

TEST_F(PrintJobFixture, ThePrintDialogShowsTheJobAndCannotBeClosed) {
    MakePrinter();
    RecordingPrintout printout(system);
    // A failed ASSERT inside the lambda leaves only the lambda, and the hook might not run at all.
    // The flag is set on the last line of the body, so the check after Print shows that the whole
    // body was reached.
    bool checked = false;
    printout.During = [&](int) {
        printing::PrintAbortDialog* dialog = AbortDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->isModal());
        EXPECT_EQ(dialog->windowTitle(), "Print");
        EXPECT_EQ(Lines(dialog),
                  (std::vector<std::string>{"Printing", "Menu", "on the HP LaserJet III Printer",
                                            "connected to LPT1:"}));
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
        }
        // The parent takes no input, the dialog does.
        EXPECT_FALSE(owner.isEnabled());
        EXPECT_TRUE(dialog->isEnabled());
        EXPECT_TRUE(CancelOf(dialog)->isEnabled());
        // No Close on the window, and a close asked for anyway is refused.
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        // close returns false when the dialog ignores the close event. The refused close must not
        // count as a cancel either: UserAbort stays false and the job goes on to succeed.
        EXPECT_FALSE(dialog->close());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(printer->UserAbort());
        checked = true;
    };
    EXPECT_TRUE(printer->Print(&owner, &printout));
    EXPECT_TRUE(checked);
}

TEST_F(PrintJobFixture, LongLinesAreCutAndNeverWrap) {
    // "ü" is two bytes: no line may end in half of one.
    const std::string device = std::string(73, 'D') + "\xC3\xBC" + std::string(40, 'E');
    const std::string port = "ipp://" + std::string(120, 'p');
    printing::PrintAbortDialog dialog(&owner, "Menu", device, port);
    // Lines are cut at 81 bytes. "on the " and the 73 D make 80, so byte 81 would be the first
    // half of "ü"; the cut moves back to 80, and the closing " Printer" is lost with the rest.
    const std::string deviceLine = dialog.LineText(resources::IdAbortDevice);
    EXPECT_EQ(deviceLine, "on the " + std::string(73, 'D'));
    const std::string portLine = dialog.LineText(resources::IdAbortPort);
    EXPECT_EQ(portLine, "connected to ipp://" + std::string(62, 'p'));
    auto* label = platform::FindControlAs<QLabel>(&dialog, resources::IdAbortPort);
    EXPECT_FALSE(label->wordWrap());
    // Shown shortened to the dialog's width, in full on the tool tip.
    EXPECT_LT(label->text().size(), 81);
    EXPECT_EQ(label->toolTip().toStdString(), portLine);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
}

// A comma separates the fields of a profile entry, so a name that contains one carries it as %2C.
// The dialog turns it back into a comma in both the device and the port line.
TEST_F(PrintJobFixture, CommasInNamesShowAsCommas) {
    printing::PrintAbortDialog dialog(&owner, "Menu", "Office%2C 2nd floor", "ipp://h/a%2Cb");
    EXPECT_EQ(dialog.LineText(resources::IdAbortDevice), "on the Office, 2nd floor Printer");
    EXPECT_EQ(dialog.LineText(resources::IdAbortPort), "connected to ipp://h/a,b");
}

// The OnCancel values send the key to the Cancel button; Enter and Esc send it to the dialog
// itself.
enum class Press { CancelButton, Enter, EnterOnCancel, Esc, SpaceOnCancel };

struct PressCase {
    const char* Name;
    Press How;
};

TEST_F(PrintJobFixture, CancelEnterAndEscStopTheJobAndTheDialogStays) {
    const PressCase cases[] = {{"Cancel", Press::CancelButton},
                               {"Enter", Press::Enter},
                               {"Enter with Cancel focused", Press::EnterOnCancel},
                               {"Esc", Press::Esc},
                               {"Space on Cancel", Press::SpaceOnCancel}};
    for (const PressCase& row : cases) {
        SCOPED_TRACE(row.Name);
        MakePrinter();
        RecordingPrintout printout(system);
        // Starts false, so a hook that did not run, or left early at its ASSERT, fails the check
        // after Print.
        bool stayed = false;
        printout.During = [&](int) {
            printing::PrintAbortDialog* dialog = AbortDialog();
            ASSERT_NE(dialog, nullptr);
            switch (row.How) {
            case Press::CancelButton:
                QTest::mouseClick(CancelOf(dialog), Qt::LeftButton);
                break;
            case Press::Enter:
                QTest::keyClick(dialog, Qt::Key_Return);
                break;
            case Press::EnterOnCancel:
                QTest::keyClick(CancelOf(dialog), Qt::Key_Return);
                break;
            case Press::Esc:
                QTest::keyClick(dialog, Qt::Key_Escape);
                break;
            case Press::SpaceOnCancel:
                QTest::keyClick(CancelOf(dialog), Qt::Key_Space);
                break;
            }
            // QTest delivers the click or key before it returns, so the flag can be read at once.
            // The dialog must still be up, because the job is still inside PrintPage.
            EXPECT_TRUE(printer->UserAbort());
            stayed = dialog->isVisible() && AbortDialog() == dialog;
        };
        // The recorder is not emptied between rows, so the count before the job is the base: one
        // message more for the canceled job, and none for the job after it.
        const std::size_t shown = messages.Messages().size();
        EXPECT_FALSE(printer->Print(&owner, &printout));
        EXPECT_TRUE(stayed);
        EXPECT_FALSE(printer->UserAbort());
        // Ending the page asked the abort procedure, which said stop.
        EXPECT_EQ(printingtest::CallsStartingWith(system.Log, "ENDDOC"), Log{});
        ASSERT_EQ(messages.Messages().size(), shown + 1);
        EXPECT_EQ(messages.Messages().back().Text, "'Menu' not printed. Printing canceled..");

        // The next job starts afresh and goes through.
        RecordingPrintout next(system);
        // Starts true, so the check fails unless the second job's page ran and found the flag
        // cleared.
        bool abortAtStart = true;
        next.During = [&](int) { abortAtStart = printer->UserAbort(); };
        EXPECT_TRUE(printer->Print(&owner, &next));
        EXPECT_FALSE(abortAtStart);
        EXPECT_EQ(messages.Messages().size(), shown + 1);
    }
}

TEST_F(PrintJobFixture, ACancelThatTheSpoolerDoesNotSeeStillSendsThePage) {
    // NEWFRAME in the fake no longer consults the abort procedure, so the page counts as accepted
    // and the job runs on to ENDDOC. Print still returns false because of the cancel, but Error
    // stays positive and no message appears.
    system.Script.NewFrameAsksAbort = false;
    MakePrinter();
    RecordingPrintout printout(system);
    printout.During = [&](int) { QTest::mouseClick(CancelOf(AbortDialog()), Qt::LeftButton); };
    EXPECT_FALSE(printer->Print(&owner, &printout));
    EXPECT_EQ(printingtest::CallsStartingWith(system.Log, "ENDDOC"), Log{"ENDDOC"});
    EXPECT_GT(printer->Error(), 0);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_FALSE(printer->UserAbort());
}

TEST_F(PrintJobFixture, WaitingEventsGetThroughBeforeEveryPage) {
    MakePrinter();
    RecordingPrintout printout(system, 2);
    // Gets one entry for each page printed. Page 1 reads the flag before it queues the click and
    // so finds false; page 2 finds true.
    std::vector<bool> abortAtPage;
    printout.During = [&](int page) {
        abortAtPage.push_back(printer->UserAbort());
        if (page == 1) {
            // A click that is still waiting when the page ends: the abort
            // procedure before the next page lets it through.
            QTimer::singleShot(0, [this] { CancelOf(AbortDialog())->click(); });
        }
    };
    // With the asking left on, NEWFRAME could pick up the waiting click after page 1 and end the
    // job before page 2 is printed.
    system.Script.NewFrameAsksAbort = false;
    EXPECT_FALSE(printer->Print(&owner, &printout));
    EXPECT_EQ(abortAtPage, (std::vector<bool>{false, true}));
}

TEST_F(PrintJobFixture, ACancelWhileTheJobIsSpooledAbandonsIt) {
    system.Script.EndDocAsksAbort = true;
    // The hook queues the click instead of making it, so it takes effect only if events are
    // processed while the document is being ended. This cancel is seen by the spooler, so the job
    // fails with a message, unlike the unseen cancel further up.
    system.Script.WhileSpooling = [this] {
        QTimer::singleShot(0, [this] { CancelOf(AbortDialog())->click(); });
    };
    MakePrinter();
    RecordingPrintout printout(system);
    EXPECT_FALSE(printer->Print(&owner, &printout));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"'Menu' not printed. Printing canceled.."}));
}

} // namespace
