/*
 * Opens the printer selection dialog on a fake printer system and works it with clicks and keys as
 * a user would. The dialog acts on the printer it was made from: OK switches the printer to the
 * selected row, Setup does so at once and edits the driver settings, and Cancel has to bring back
 * the printer held before. The tests read the result from the printer, the dialog's result code
 * and the fake's log and load count. Changes to the profile are made before Open, which creates
 * the printer and then its dialog.
 */
#include "fake_printer_system.h"
#include "modal_answer.h"
#include "platform/window/control_id.h"
#include "printing/printer.h"
#include "printing/printer_setup_dialog.h"
#include "resources/printing_dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using printing::Text;

// The three devices give four rows, because one has two ports. In list order they are HP LaserJet
// III, HP LaserJet on LPT1: and on LPT2:, and PDF File, so PDF File is index 3.
class SelectPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        system.Profile.DefaultDevice = "HP LaserJet III,HPPCL5A,LPT1:";
        system.Profile.Devices = {{"HP LaserJet III", "HPPCL5A,LPT1:"},
                                  {"HP LaserJet", "HPPCL,LPT1:,LPT2:"},
                                  {"PDF File", "PDF,FILE:"}};
        system.Drivers = {"HPPCL5A", "HPPCL", "PDF"};
        owner.resize(400, 300);
        owner.show();
    }

    /// A printer on the default device and its dialog, shown.
    void Open() {
        printer = std::make_unique<printing::Printer>(system);
        dialog = printer->MakeSetupDialog(&owner);
        dialog->show();
        // A failed ASSERT returns from Open but not from the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    QComboBox* Box() const { return dialog->PrinterBox(); }

    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < Box()->count(); ++i) {
            rows.push_back(Box()->itemText(i).toStdString());
        }
        return rows;
    }

    // The click is handled before this returns, so a test can check its effect on the next line.
    void Click(int id) {
        QTest::mouseClick(platform::FindControlAs<QPushButton>(dialog.get(), id), Qt::LeftButton);
    }

    void Choose(const char* row) {
        // findText gives -1 for a text that is not listed. Stopping there matters, because
        // setCurrentIndex(-1) would quietly clear the selection.
        const int index = Box()->findText(QString::fromUtf8(row));
        ASSERT_GE(index, 0) << row;
        Box()->setCurrentIndex(index);
    }

    // Members are destroyed from the last to the first. The dialog is a child of owner and is also
    // held by a unique_ptr, so it must stay below owner: if owner went first, it would delete the
    // dialog and the pointer would delete it again.
    printingtest::FakePrinterSystem system;
    QWidget owner;
    std::unique_ptr<printing::Printer> printer;
    std::unique_ptr<printing::PrinterSetupDialog> dialog;
};

TEST_F(SelectPrinterTest, ListsEveryPortInByteOrderAndSelectsTheHeldPrinter) {
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Select Printer");
    EXPECT_FALSE(Box()->isEditable());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"HP LaserJet III on LPT1:", "HP LaserJet on LPT1:",
                                                "HP LaserJet on LPT2:", "PDF File on FILE:"}));
    EXPECT_EQ(Box()->currentText(), "HP LaserJet III on LPT1:");
    EXPECT_EQ(dialog->Selection(), "HP LaserJet III on LPT1:");
}

// Row is an index into the list; -1 is the combo box's value for no selection.
struct InitialCase {
    const char* DefaultDevice;
    int Row;
};

TEST_F(SelectPrinterTest, TheFirstRowBeginningWithTheHeldTextIsSelected) {
    // Device and port of the default are joined the way a row is. "hp laserjet,HPPCL,LPT1" becomes
    // "hp laserjet on LPT1", which begins row 1, while a port with an extra "x" is longer than the
    // row and selects nothing.
    const InitialCase cases[] = {
        {"HP LaserJet III,HPPCL5A,LPT1:", 0},
        // Case does not count, and the held text need only begin the row.
        {"hp laserjet,HPPCL,LPT1", 1},
        {"HP LaserJet,HPPCL,LPT2:", 2},
        {"HP LaserJet,HPPCL,LPT1:x", -1},
        {"Plotter,PLOT,COM1:", -1},
        {"", -1},
    };
    for (const InitialCase& row : cases) {
        system.Profile.DefaultDevice = row.DefaultDevice;
        Open();
        EXPECT_EQ(Box()->currentIndex(), row.Row) << row.DefaultDevice;
    }
}

TEST_F(SelectPrinterTest, NamesShowTheirCommas) {
    system.Profile.Devices = {{"Office%2C 2nd floor", "CUPS,ipp://host/printers/office"}};
    system.Profile.DefaultDevice = "Office%2C 2nd floor,CUPS,ipp://host/printers/office";
    // The printer also needs a driver that loads, and SetUp does not list this one.
    system.Drivers.insert("CUPS");
    Open();
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"Office, 2nd floor on ipp://host/printers/office"}));
    EXPECT_EQ(Box()->currentIndex(), 0);
    Click(resources::IdPrinterOk);
    // The printer keeps the name as the profile writes it, for its driver.
    EXPECT_EQ(printer->Device(), Text{"Office%2C 2nd floor"});
}

TEST_F(SelectPrinterTest, OkSwitchesToTheSelectedRow) {
    Open();
    Choose("HP LaserJet on LPT2:");
    Click(resources::IdPrinterOk);
    EXPECT_FALSE(dialog->isVisible());
    // The result is 1 after OK and 2 after Cancel, Esc or a close.
    EXPECT_EQ(dialog->result(), 1);
    EXPECT_EQ(printer->Device(), Text{"HP LaserJet"});
    EXPECT_EQ(printer->Driver(), Text{"HPPCL"});
    EXPECT_EQ(printer->Port(), Text{"LPT2:"});
    EXPECT_EQ(printer->Status(), printing::PrinterReady);
    EXPECT_EQ(dialog->Selection(), "HP LaserJet on LPT2:");
}

TEST_F(SelectPrinterTest, EnterIsOk) {
    Open();
    Choose("PDF File on FILE:");
    // The key goes to the list, not to the button, so this also checks that the list lets Enter
    // through to the dialog.
    QTest::keyClick(Box(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(printer->Device(), Text{"PDF File"});
}

TEST_F(SelectPrinterTest, SetupOnTheHeldRowThenCancelKeepsTheSettings) {
    Open();
    system.Edit = [](platform::DriverSettings& settings) { settings.Copies = 5; };
    // Taken after Open, because making the printer may load a driver itself. An equal count at the
    // end shows that neither Setup nor Cancel loaded one again for the row already held.
    const int loads = system.Loads;
    Click(resources::IdPrinterSetup);
    EXPECT_EQ(printingtest::CallsStartingWith(system.Log, "edit"),
              (std::vector<std::string>{"edit HP LaserJet III|LPT1:"}));
    EXPECT_TRUE(dialog->isVisible());
    Click(resources::IdPrinterCancel);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), 2);
    EXPECT_EQ(system.Loads, loads);
    ASSERT_NE(printer->DevSettings(), nullptr);
    // Cancel undoes a change of printer, not settings edited for the printer already held, so the
    // 5 copies remain.
    EXPECT_EQ(printer->DevSettings()->Copies, 5);
    // The next device context prints with them.
    system.Log.clear();
    printer->CreatePrinterDC();
    EXPECT_EQ(printingtest::CallsStartingWith(system.Log, "create"),
              (std::vector<std::string>{"create HP LaserJet III|LPT1: copies=5"}));
}

TEST_F(SelectPrinterTest, SetupOnAnotherRowThenCancelReloadsTheHeldPrinter) {
    Open();
    system.Edit = [](platform::DriverSettings& settings) { settings.Copies = 5; };
    Choose("HP LaserJet on LPT2:");
    Click(resources::IdPrinterSetup);
    // Setup switches the printer to the selected row right away, before OK, which is why Cancel
    // has something to undo here.
    EXPECT_EQ(printer->Port(), Text{"LPT2:"});
    EXPECT_EQ(printer->DevSettings()->Copies, 5);
    Click(resources::IdPrinterCancel);
    EXPECT_EQ(printer->Device(), Text{"HP LaserJet III"});
    EXPECT_EQ(printer->Driver(), Text{"HPPCL5A"});
    EXPECT_EQ(printer->Port(), Text{"LPT1:"});
    // The held printer comes back with its driver's own settings: the 5 copies were set for the
    // other row and are gone.
    EXPECT_EQ(printer->DevSettings()->Copies, 1);
}

TEST_F(SelectPrinterTest, EscAndCloseCancelLikeTheButton) {
    for (const bool byClose : {false, true}) {
        Open();
        Choose("HP LaserJet on LPT2:");
        // Setup moves the printer to the other row first. Without it the last check would pass
        // even if Esc or close restored nothing.
        Click(resources::IdPrinterSetup);
        if (byClose) {
            dialog->close();
        } else {
            QTest::keyClick(Box(), Qt::Key_Escape);
        }
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), 2);
        EXPECT_EQ(printer->Device(), Text{"HP LaserJet III"}) << byClose;
    }
}

TEST_F(SelectPrinterTest, CancelWithoutAHeldDriverLeavesNoDevice) {
    // The driver field is empty, so the printer starts out invalid and Cancel has nothing complete
    // to go back to. It ends with no device instead of keeping the row that Setup switched to.
    system.Profile.DefaultDevice = "HP LaserJet III,,LPT1:";
    Open();
    ASSERT_EQ(printer->Status(), printing::PrinterInvalid);
    Choose("HP LaserJet on LPT1:");
    Click(resources::IdPrinterSetup);
    ASSERT_EQ(printer->Status(), printing::PrinterReady);
    Click(resources::IdPrinterCancel);
    EXPECT_EQ(printer->Status(), printing::PrinterNoDevice);
    EXPECT_EQ(printer->Device(), std::nullopt);
}

TEST_F(SelectPrinterTest, WithNoRowSelectedOkAndSetupLeaveThePrinterAsItIs) {
    // This device is missing from the list, but its driver loads, so the printer is ready although
    // no row is selected.
    system.Profile.DefaultDevice = "Plotter,HPPCL,COM1:";
    Open();
    ASSERT_EQ(Box()->currentIndex(), -1);
    // If Setup ran the driver's dialog, this would change the copies; the value 1 at the end shows
    // that it did not.
    system.Edit = [](platform::DriverSettings& settings) { settings.Copies = 5; };
    const int loads = system.Loads;
    Click(resources::IdPrinterSetup);
    EXPECT_TRUE(dialog->isVisible());
    Click(resources::IdPrinterOk);
    EXPECT_EQ(dialog->result(), 1);
    EXPECT_EQ(system.Loads, loads);
    EXPECT_TRUE(printingtest::CallsStartingWith(system.Log, "edit").empty());
    EXPECT_EQ(printer->Device(), Text{"Plotter"});
    EXPECT_EQ(printer->Port(), Text{"COM1:"});
    EXPECT_EQ(printer->Status(), printing::PrinterReady);
    EXPECT_EQ(printer->DevSettings()->Copies, 1);
}

TEST_F(SelectPrinterTest, AnEmptyDevicesSectionListsNothing) {
    system.Profile.Devices.clear();
    Open();
    EXPECT_EQ(Box()->count(), 0);
    // With no rows there is no selection, so OK closes the dialog and the printer stays on its
    // default device.
    Click(resources::IdPrinterOk);
    EXPECT_EQ(printer->Device(), Text{"HP LaserJet III"});
    EXPECT_EQ(printer->Status(), printing::PrinterReady);
}

TEST_F(SelectPrinterTest, SelectPrinterRunsTheDialogModally) {
    printing::Printer modalPrinter(system);
    // The answer has to be set up before SelectPrinter is called, since that call returns only
    // after the dialog has closed. The function picks row 3, "PDF File on FILE:", and presses OK
    // from inside the modal loop.
    const testsupport::ModalAnswer answer = testsupport::AnswerModal<printing::PrinterSetupDialog>(
        [&](printing::PrinterSetupDialog& shown) {
            EXPECT_EQ(shown.parentWidget(), &owner);
            shown.PrinterBox()->setCurrentIndex(3);
            QTest::mouseClick(platform::FindControlAs<QPushButton>(&shown, resources::IdPrinterOk),
                              Qt::LeftButton);
        });
    modalPrinter.SelectPrinter(&owner);
    EXPECT_TRUE(answer.Answered());
    // Shows that the click on OK itself ended the dialog.
    EXPECT_FALSE(answer.LeftOpen());
    EXPECT_EQ(modalPrinter.Device(), Text{"PDF File"});
    EXPECT_EQ(modalPrinter.Driver(), Text{"PDF"});
    EXPECT_EQ(modalPrinter.Port(), Text{"FILE:"});
}

TEST_F(SelectPrinterTest, TheLabelsMnemonicGoesToTheList) {
    Open();
    auto* label = dialog->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), Box());
    // Focus is moved away from the list first, so that finding it there afterwards is the work of
    // Alt+P and not left over from opening.
    platform::FindControlAs<QPushButton>(dialog.get(), resources::IdPrinterCancel)->setFocus();
    QTest::keyClick(dialog.get(), Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(Box()->hasFocus());
}

} // namespace
