/*
 * Runs whole print jobs on the fake printer system and compares the exact sequence of calls it
 * logged, from creating the device context to deleting it. The spooler's answers to STARTDOC,
 * NEWFRAME and ENDDOC are set in the fake's script before Print is called, and a table pairs such
 * answers with the calls, message and result they must lead to. The recorded messages and the
 * parent window's enabled state show what the user is left with. The fake and the recorder outlive
 * a single job, so tests that run several empty the log or count from a base.
 */
#include "print_job_fixture.h"
#include "resources/printing_dialogs.h"

#include <QLabel>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Page1 has the form RecordingPrintout writes: page, size, band and flags, here with a band
// covering the whole 2400x3200 page. The call lists further down copy these strings during static
// initialization, which follows the order of definition within a file, so the strings must stay
// above them.
const std::string Create = "create HP LaserJet III|LPT1: copies=1";
const std::string DeleteDC = "DeleteDC HP LaserJet III|LPT1:";
const std::string Page1 = "PrintPage 1 2400x3200 0,0,2400,3200 3";

TEST_F(PrintJobFixture, OnePageGoesThroughInOrder) {
    MakePrinter();
    RecordingPrintout printout(system);
    // Starts true, so the later check for false also proves that the hook ran.
    bool parentEnabled = true;
    printout.During = [&](int) {
        parentEnabled = owner.isEnabled();
        // The dialog goes before the device context does.
        QObject::connect(AbortDialog(), &QObject::destroyed,
                         [&] { system.Log.push_back("dialog closed"); });
    };
    EXPECT_TRUE(printer->Print(&owner, &printout));
    EXPECT_EQ(system.Log, (Log{Create, "SETABORTPROC", "STARTDOC Menu", Page1, "NEWFRAME",
                               "HasNextPage", "ENDDOC", "dialog closed", DeleteDC}));
    EXPECT_FALSE(parentEnabled);
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_EQ(AbortDialog(), nullptr);
    EXPECT_TRUE(messages.Messages().empty());
    // A positive Error means success; zero and negative values are failures.
    EXPECT_GT(printer->Error(), 0);
    EXPECT_FALSE(printer->UserAbort());
}

TEST_F(PrintJobFixture, PagesFollowWhileTheyGoThrough) {
    MakePrinter();
    RecordingPrintout printout(system, 3);
    EXPECT_TRUE(printer->Print(&owner, &printout));
    EXPECT_EQ(printingtest::CallsStartingWith(system.Log, "PrintPage"),
              (Log{Page1, "PrintPage 2 2400x3200 0,0,2400,3200 3",
                   "PrintPage 3 2400x3200 0,0,2400,3200 3"}));
    EXPECT_EQ(printingtest::CallsStartingWith(system.Log, "NEWFRAME").size(), 3u);
    // HasNextPage is asked after the last page too. It answers true for 1 < 3 and 2 < 3, then
    // false for 3 < 3, which ends the job.
    EXPECT_EQ(printingtest::CallsStartingWith(system.Log, "HasNextPage").size(), 3u);

    // A page that fails ends the job: no more pages, and nobody asks.
    system.Script.NewFrame = platform::Reported(platform::SpoolerError);
    // The log still holds the first job and is compared as a whole below. The second job begins
    // again at page 1 and stops at NEWFRAME, so neither HasNextPage nor ENDDOC is called, yet the
    // device context is deleted.
    system.Log.clear();
    EXPECT_FALSE(printer->Print(&owner, &printout));
    EXPECT_EQ(system.Log,
              (Log{Create, "SETABORTPROC", "STARTDOC Menu", Page1, "NEWFRAME", DeleteDC}));
}

// Which one thing a job lacks. Normal lacks nothing, so there the outcome depends on the spooler's
// answers alone.
enum class Setup { Normal, NoPrintout, NoParent, NoDriver, NoDC, NoDialog };

/// The Printer whose "Print" dialog cannot be made.
class NoDialogPrinter : public printing::Printer {
public:
    using Printer::Printer;
    // Returning null makes Print give up after the device context exists, which is why that case
    // expects Create and DeleteDC with no spooler call between them.
    std::unique_ptr<printing::PrintAbortDialog> MakeAbortDialog(QWidget*,
                                                                const printing::Text&) override {
        return nullptr;
    }
};

// One job: what is missing, what the spooler answers, and what must come of it.
struct FailureCase {
    const char* Name;
    Setup How;
    // The fake's answers to the three calls. Above zero is success. Codes from -1 to -5 fail with
    // a message of their own, while 0 and codes wrapped in Reported fail without one.
    int StartDoc, NewFrame, EndDoc;
    Log Calls;
    /// The failure message, or empty for none.
    std::string Message;
    bool Printed;
};

// A document that did not start is not ended: no page, no ENDDOC, just the device context deleted.
const Log failedStart{Create, "SETABORTPROC", "STARTDOC Menu", DeleteDC};
// After a failed page the printout is not asked for another one and ENDDOC is not called.
const Log failedPage{Create, "SETABORTPROC", "STARTDOC Menu", Page1, "NEWFRAME", DeleteDC};
const Log ended{Create,     "SETABORTPROC", "STARTDOC Menu", Page1,
                "NEWFRAME", "HasNextPage",  "ENDDOC",        DeleteDC};

// Answers after the failing call are left at 1 and have no effect. In "NEWFRAME canceled", for
// example, 1 lets the document start and -2 fails its page, so the last 1 for ENDDOC is not used.
const FailureCase failureCases[] = {
    {"no printout", Setup::NoPrintout, 1, 1, 1, {}, "", false},
    {"no parent window", Setup::NoParent, 1, 1, 1, {}, "", false},
    {"driver does not load", Setup::NoDriver, 1, 1, 1, {}, "", false},
    {"no device context", Setup::NoDC, 1, 1, 1, {Create}, "", false},
    {"no Print dialog", Setup::NoDialog, 1, 1, 1, {Create, DeleteDC}, "", false},
    {"STARTDOC out of memory", Setup::Normal, -5, 1, 1, failedStart,
     "'Menu' not printed. Out of memory.", false},
    {"STARTDOC out of disk", Setup::Normal, -4, 1, 1, failedStart,
     "'Menu' not printed. Out of disk space.", false},
    {"STARTDOC aborted in the spooler", Setup::Normal, -3, 1, 1, failedStart,
     "'Menu' not printed. Printing aborted in Print Manager..", false},
    {"STARTDOC canceled", Setup::Normal, -2, 1, 1, failedStart,
     "'Menu' not printed. Printing canceled..", false},
    {"STARTDOC error", Setup::Normal, -1, 1, 1, failedStart,
     "'Menu' not printed. Error encountered during print..", false},
    {"STARTDOC 0", Setup::Normal, 0, 1, 1, failedStart, "", false},
    {"STARTDOC failure already reported", Setup::Normal, platform::Reported(-4), 1, 1, failedStart,
     "", false},
    {"NEWFRAME canceled", Setup::Normal, 1, -2, 1, failedPage,
     "'Menu' not printed. Printing canceled..", false},
    {"NEWFRAME out of disk, already reported", Setup::Normal, 1, platform::Reported(-4), 1,
     failedPage, "", false},
    {"NEWFRAME 0", Setup::Normal, 1, 0, 1, failedPage, "", false},
    // Ending the document delivers it; its failure is a failure of the job.
    {"ENDDOC error", Setup::Normal, 1, 1, -1, ended,
     "'Menu' not printed. Error encountered during print..", false},
    {"ENDDOC out of disk", Setup::Normal, 1, 1, -4, ended, "'Menu' not printed. Out of disk space.",
     false},
    {"ENDDOC aborted in the spooler", Setup::Normal, 1, 1, -3, ended,
     "'Menu' not printed. Printing aborted in Print Manager..", false},
    {"ENDDOC 0", Setup::Normal, 1, 1, 0, ended, "", false},
    // A spooler's job number may be any positive number.
    {"large job numbers", Setup::Normal, 70000, 70000, 70000, ended, "", true},
};

TEST_F(PrintJobFixture, EveryFailureEndsTheJobAsItShould) {
    for (const FailureCase& row : failureCases) {
        SCOPED_TRACE(row.Name);
        // A fresh fake drops the script, log and failure switches of the row before. It also drops
        // the profile and drivers, so SetUp has to run again before the row's own changes are
        // made.
        system = printingtest::FakePrinterSystem();
        SetUp();
        // With no drivers the job fails before a device context is asked for, so that row expects
        // an empty log.
        system.Drivers = row.How == Setup::NoDriver ? std::set<std::string>{} : system.Drivers;
        system.FailCreateDC = row.How == Setup::NoDC;
        system.Script.StartDoc = row.StartDoc;
        system.Script.NewFrame = row.NewFrame;
        system.Script.EndDoc = row.EndDoc;
        printer = row.How == Setup::NoDialog ? std::make_unique<NoDialogPrinter>(system)
                                             : std::make_unique<printing::Printer>(system);
        // Emptied after the printer is made, so that the log holds the calls of Print alone.
        system.Log.clear();
        // The recorder runs on through all rows, so a new message shows as one more than this
        // count.
        const std::size_t shown = messages.Messages().size();

        RecordingPrintout printout(system);
        const bool printed = printer->Print(row.How == Setup::NoParent ? nullptr : &owner,
                                            row.How == Setup::NoPrintout ? nullptr : &printout);

        EXPECT_EQ(printed, row.Printed);
        EXPECT_EQ(system.Log, row.Calls);
        // Holds for every row: whichever step fails, the parent must take input again and the
        // dialog must be gone.
        EXPECT_TRUE(owner.isEnabled());
        EXPECT_EQ(AbortDialog(), nullptr);
        if (row.Message.empty()) {
            EXPECT_EQ(messages.Messages().size(), shown);
            continue;
        }
        ASSERT_EQ(messages.Messages().size(), shown + 1);
        const platform::Message& message = messages.Messages().back();
        EXPECT_EQ(message.Text.toStdString(), row.Message);
        EXPECT_EQ(message.Caption, "Print Error");
        EXPECT_EQ(message.Icon, platform::MessageIcon::Stop);
        EXPECT_EQ(message.Owner, nullptr);
    }
}

TEST_F(PrintJobFixture, AnAbsentTitleStartsAnUnnamedDocument) {
    MakePrinter();
    RecordingPrintout printout(system, 1, "");
    ASSERT_EQ(printout.Title(), std::nullopt);
    // The first job fails at STARTDOC, before a page is printed, so this value is replaced only in
    // the second job. There the empty line shows that the hook ran and that a missing title is
    // shown as nothing.
    std::string titleLine = "unset";
    printout.During = [&](int) { titleLine = AbortDialog()->LineText(resources::IdAbortTitle); };
    system.Script.StartDoc = -2;
    EXPECT_FALSE(printer->Print(&owner, &printout));
    EXPECT_EQ(printingtest::CallsStartingWith(system.Log, "STARTDOC"), (Log{"STARTDOC "}));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"'' not printed. Printing canceled.."}));

    system.Script.StartDoc = 1;
    EXPECT_TRUE(printer->Print(&owner, &printout));
    EXPECT_EQ(titleLine, "");
}

TEST_F(PrintJobFixture, TheBaseHasOnePageAndPrintsWholePages) {
    // Overrides PrintPage alone, so the values checked below come from the base class.
    struct Plain : printing::Printout {
        using Printout::Printout;
        void PrintPage(platform::DeviceContext&, std::uint16_t, printing::PageSize,
                       printing::BandRect&, std::uint16_t) override {}
    };
    Plain plain("Menu");
    EXPECT_EQ(plain.Title(), printing::Text{"Menu"});
    EXPECT_FALSE(plain.Banding());
    EXPECT_TRUE(plain.ForceAllBands());
    EXPECT_FALSE(plain.HasNextPage());
}

} // namespace
