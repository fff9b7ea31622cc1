/*
 * Drives the Print Menu and Printer Setup commands through the main window and checks what reaches
 * a fake printer system. Each test calls Start, then dispatches commands whose modal dialogs are
 * answered by callbacks armed beforehand. The fake is shared state: its profile and scripted
 * results go in before a command runs, and its call log is read afterwards. The log keeps growing
 * through a test, so later checks also see the calls of earlier commands.
 */
#include "fake_printer_system.h"
#include "modal_answer.h"
#include "planner/menu_printing.h"
#include "planner/menu_title_dialog.h"
#include "planner_fixture.h"
#include "printing/printer_setup_dialog.h"
#include "resources/command_ids.h"
#include "resources/menu_title_dialog.h"
#include "resources/printing_dialogs.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

/// The real program's Print Menu and Printer Setup over the tests' own
/// printers: "HP LaserJet III" on LPT1: by default, and "Epson" on LPT2:.
class MenuPrintingTest : public PlannerFixture {
protected:
    void SetUp() override {
        // The default is one string of name, driver and port, while the device list pairs each
        // name with driver and port; the setup dialog shows the second device as "Epson on LPT2:".
        system.Profile.DefaultDevice = "HP LaserJet III,HPPCL5A,LPT1:";
        system.Profile.Devices = {{"HP LaserJet III", "HPPCL5A,LPT1:"}, {"Epson", "EPSON9,LPT2:"}};
        system.Drivers = {"HPPCL5A", "EPSON9"};
    }

    void Attach(mainwin::MainWindow& mainWindow) override {
        // This override replaces the base one, so the meal planner is attached by calling the base
        // explicitly.
        PlannerFixture::Attach(mainWindow);
        planner::AttachMenuPrinting(mainWindow, system);
    }

    planner::MenuPrinting& Printing() const {
        auto* printing = window->findChild<planner::MenuPrinting*>();
        EXPECT_NE(printing, nullptr);
        return *printing;
    }

    /// Runs command; act answers the modal dialog that it opens.
    template <typename Dialog>
    void RunAnswering(int command, const std::function<void(Dialog&)>& act) {
        // The answer has to be armed first, because Dispatch does not return until the modal
        // dialog has closed; the object stays alive across that call.
        const testsupport::ModalAnswer answer = testsupport::AnswerModal<Dialog>(act);
        window->Dispatch(command);
    }

    /// Print Menu with title typed in the title dialog and Ok, or Cancel.
    void PrintMenu(const QString& title, bool ok = true) {
        RunAnswering<planner::MenuTitleDialog>(resources::CmPrintMenu,
                                               [&](planner::MenuTitleDialog& dialog) {
                                                   dialog.Field().setText(title);
                                                   ok ? dialog.accept() : dialog.reject();
                                               });
    }

    /// Printer Setup, choosing row; edit says what the driver's own dialog
    /// does when "&Setup" is pressed (null: not pressed).
    void SetUpPrinter(const QString& row,
                      std::function<void(platform::DriverSettings&)> edit = nullptr) {
        RunAnswering<printing::PrinterSetupDialog>(
            resources::CmPrinterSetup, [&](printing::PrinterSetupDialog& dialog) {
                // findText gives -1 for a text that is not in the box, which would clear the
                // selection, so row must match an entry exactly.
                dialog.PrinterBox()->setCurrentIndex(dialog.PrinterBox()->findText(row));
                if (edit) {
                    // click() runs its handlers before it returns, so the edit must be in place by
                    // then.
                    system.Edit = edit;
                    platform::FindControlAs<QPushButton>(&dialog, resources::IdPrinterSetup)
                        ->click();
                }
                dialog.accept();
            });
    }

    printingtest::FakePrinterSystem system;
};

TEST_F(MenuPrintingTest, PrintMenuPrintsTheWeekOnTheDefaultPrinter) {
    nutrition::WeeklyMenu week{};
    // Monday Lunch, its stored percent fat stale: printing recomputes it.
    week[5] = MealOf({"Apple"}, 1, 300, 10);
    Start({testsupport::Food("Apple", 300, 10)}, week);
    PrintMenu("Our Week");

    EXPECT_EQ(Printing().MenuTitle(), "Our Week");
    // Comparing the complete log pins the order of the calls and also catches extra ones. The
    // document is named Menu, not by the title typed.
    EXPECT_EQ(system.Log,
              (Log{"load HPPCL5A", "fill HP LaserJet III|LPT1:",
                   "create HP LaserJet III|LPT1: copies=1", "SETABORTPROC", "STARTDOC Menu",
                   "NEWFRAME", "ENDDOC", "DeleteDC HP LaserJet III|LPT1:"}));
    // The page was drawn on the printer's whole printable area: the frame
    // runs 100 pixels inside its edges.
    ASSERT_EQ(system.DrawnExtents.size(), 1u);
    const QRect drawn = system.DrawnExtents.front();
    // An inset of 100 on both sides with the right edge at 2300 means a printable width of 2400.
    EXPECT_NEAR(drawn.left(), 100, 8);
    EXPECT_NEAR(drawn.right(), 2300, 8);
    EXPECT_NEAR(drawn.bottom(), 3200 - 150, 8);
    // Slot counts from 1, so Slot(6) is week[5]. The value is a fraction, 10 * 9 / 300 = 0.3, read
    // from the program's own menu, so printing must have stored its result there.
    EXPECT_NEAR(Slot(6).PercentFat.ToDouble(), 10.0 * 9 / 300, 1e-9);
    EXPECT_EQ(Printing().CurrentPrinter(), nullptr);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(MenuPrintingTest, CancelInTheTitleDialogPrintsNothingAndKeepsTheChosenPrinter) {
    Start({});
    PrintMenu("Ignored", false);
    // With no printer chosen, Cancel must leave the log wholly empty: not even the driver is
    // loaded.
    EXPECT_TRUE(system.Log.empty());
    EXPECT_EQ(Printing().CurrentPrinter(), nullptr);

    SetUpPrinter("Epson on LPT2:");
    printing::Printer* chosen = Printing().CurrentPrinter();
    ASSERT_NE(chosen, nullptr);
    PrintMenu("Ignored", false);
    // The pointers are compared, so the same printer object must survive, not an equal
    // replacement.
    EXPECT_EQ(Printing().CurrentPrinter(), chosen);
    EXPECT_TRUE(printingtest::CallsStartingWith(system.Log, "create").empty());

    PrintMenu("Printed");
    // The log still holds everything since Start, so a single create entry also proves that the
    // cancelled attempts made none.
    EXPECT_EQ(printingtest::CallsStartingWith(system.Log, "create"),
              (Log{"create Epson|LPT2: copies=1"}));
}

TEST_F(MenuPrintingTest, PrinterSetupServesTheNextPrintOnly) {
    Start({});
    SetUpPrinter("Epson on LPT2:", [](platform::DriverSettings& settings) { settings.Copies = 4; });
    PrintMenu("First");
    PrintMenu("Second");
    // The four copies set in the driver's dialog go with the Epson and its one print; the second
    // print falls back to the default printer and one copy.
    EXPECT_EQ(printingtest::CallsStartingWith(system.Log, "create"),
              (Log{"create Epson|LPT2: copies=4", "create HP LaserJet III|LPT1: copies=1"}));
    EXPECT_EQ(printingtest::CallsStartingWith(system.Log, "ENDDOC").size(), 2u);
    EXPECT_EQ(Printing().MenuTitle(), "Second");
}

TEST_F(MenuPrintingTest, EachPrinterSetupStartsAgainFromTheDefault) {
    Start({});
    SetUpPrinter("Epson on LPT2:");
    // Cancel in the second setup goes back to where that setup began: the
    // default printer, not the one the first setup chose.
    RunAnswering<printing::PrinterSetupDialog>(
        resources::CmPrinterSetup, [](printing::PrinterSetupDialog& dialog) { dialog.reject(); });
    PrintMenu("Printed");
    EXPECT_EQ(printingtest::CallsStartingWith(system.Log, "create"),
              (Log{"create HP LaserJet III|LPT1: copies=1"}));
}

TEST_F(MenuPrintingTest, AFailedPrintIsReportedAndStillDropsThePrinter) {
    Start({});
    SetUpPrinter("Epson on LPT2:");
    system.Script.StartDoc = platform::SpoolerOutOfDisk;
    PrintMenu("Full disk");
    // The message names the document, Menu, and not the title "Full disk".
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"'Menu' not printed. Out of disk space."}));
    EXPECT_EQ(Printing().CurrentPrinter(), nullptr);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(MenuPrintingTest, ACancelledPrintLeavesTheNextOneFree) {
    Start({});
    // Runs in the middle of printing and presses Esc in the visible window titled "Print", as a
    // user cancelling would.
    system.Script.WhileSpooling = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowTitle() == "Print" && widget->isVisible()) {
                QTest::keyClick(widget, Qt::Key_Escape);
            }
        }
    };
    system.Script.EndDocAsksAbort = true;
    PrintMenu("Cancelled");
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"'Menu' not printed. Printing canceled.."}));
    // Without this the second print would be cancelled as well. EndDocAsksAbort stays set, and the
    // second print must get through with it on.
    system.Script.WhileSpooling = nullptr;
    PrintMenu("Printed");
    // Still the one message from the cancelled print: the second adds none.
    EXPECT_EQ(messages.Messages().size(), 1u);
    // The cancelled job reached ENDDOC too, hence two entries.
    EXPECT_EQ(printingtest::CallsStartingWith(system.Log, "ENDDOC").size(), 2u);
}

} // namespace
