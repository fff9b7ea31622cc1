// The PDF driver: files written where the port says, or where the user
// says, safely; and the device context's pages, measures and abort.
#include "platform/printer/pdf_file_driver.h"

#include "modal_answer.h"
#include "platform/printer/load_printer_driver.h"
#include "platform/printer/printer_driver.h"
#include "platform/window/file_dialog.h"
#include "print_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sys/stat.h>

namespace platform {
namespace {

using testsupport::FilesIn;
using testsupport::PdfInfo;
using testsupport::PdfText;
using testsupport::PrintOnePage;

// A folder for the output and, through TMPDIR, for the drivers' own
// temporary files, so that leftovers show.
class PdfDriver : public ::testing::Test {
protected:
    // TMPDIR points at temp_ before the driver is loaded, so temporary files made by the driver or
    // its contexts land where TearDown can count them.
    void SetUp() override {
        ASSERT_TRUE(out_.isValid());
        ASSERT_TRUE(temp_.isValid());
        oldTemp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp_.path().toLocal8Bit());
        driver_ = LoadPrinterDriver("PDF");
        ASSERT_NE(driver_, nullptr);
    }
    // Runs after the test body's own contexts are destroyed, so a temporary file still here has
    // outlived its context. The fixture's folders still exist at this point, as members are
    // destroyed later.
    void TearDown() override {
        EXPECT_EQ(FilesIn(temp_.path()), QStringList()) << "temporary files left behind";
        qputenv("TMPDIR", oldTemp_);
    }

    QString Out(const QString& name) const { return out_.path() + "/" + name; }
    // The port is either the full path of the file to write or "FILE:", which makes the driver ask
    // for a name.
    std::unique_ptr<DeviceContext> Dc(const QString& port,
                                      const DriverSettings* settings = nullptr) {
        return driver_->CreateDC("PDF File", port.toStdString(), settings);
    }

    QTemporaryDir out_;
    QTemporaryDir temp_;
    QByteArray oldTemp_;
    // Declared last and so destroyed first, while both temporary folders still exist.
    std::unique_ptr<PrinterDriver> driver_;
};

TEST(LoadPrinterDriver, KnowsCupsAndPdfOnly) {
    EXPECT_NE(LoadPrinterDriver("CUPS"), nullptr);
    EXPECT_NE(LoadPrinterDriver("PDF"), nullptr);
    // Names must match exactly: another case, an empty name or a space at either end gives null
    // instead of a near match.
    for (const char* name : {"cups", "pdf", "HPPCL", "", " PDF", "PDF "}) {
        EXPECT_EQ(LoadPrinterDriver(name), nullptr) << '"' << name << '"';
    }
}

TEST_F(PdfDriver, WritesTheDocumentAtThePortPath) {
    std::unique_ptr<DeviceContext> dc = Dc(Out("week.pdf"));
    int abortCalls = 0;
    // Answering true lets the print go on, and the count shows that the procedure was asked at
    // least once, even for a single page.
    dc->SetAbortProc([&] {
        ++abortCalls;
        return true;
    });
    EXPECT_GT(PrintOnePage(*dc, "Menu", "Monday Lunch"), 0);
    dc.reset();
    EXPECT_GE(abortCalls, 1);
    EXPECT_EQ(FilesIn(out_.path()), QStringList{"week.pdf"});
    EXPECT_TRUE(PdfText(Out("week.pdf")).contains("Monday Lunch"));
    EXPECT_EQ(PdfInfo(Out("week.pdf"), "Title"), "Menu");
    EXPECT_EQ(PdfInfo(Out("week.pdf"), "Pages"), "1");
}

// The new contents must arrive without changing the file's mode. Under a umask of 022 a newly
// created file would usually get 0644, so 0640 shows that the old mode was carried over. The mask
// 07777 drops the file type bits that stat also puts in st_mode.
TEST_F(PdfDriver, ReplacesAnOldFileAndKeepsItsPermissions) {
    ASSERT_TRUE(testsupport::WriteFile(Out("week.pdf"), "old contents"));
    ASSERT_EQ(::chmod(QFile::encodeName(Out("week.pdf")).constData(), 0640), 0);
    EXPECT_GT(PrintOnePage(*Dc(Out("week.pdf")), "Menu", "Fresh page"), 0);
    EXPECT_TRUE(PdfText(Out("week.pdf")).contains("Fresh page"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(Out("week.pdf")).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// NewFrame ends the page just drawn. After the third call no drawing follows, so EndDoc must close
// the document at 3 pages, not add an empty fourth.
TEST_F(PdfDriver, EachFrameIsOnePageWithoutABlankOneAtTheEnd) {
    std::unique_ptr<DeviceContext> dc = Dc(Out("pages.pdf"));
    ASSERT_GT(dc->StartDoc("Pages"), 0);
    for (const char* text : {"First sheet", "Second sheet", "Third sheet"}) {
        testsupport::DrawLine(*dc, text);
        ASSERT_GT(dc->NewFrame(), 0);
    }
    ASSERT_GT(dc->EndDoc(), 0);
    EXPECT_EQ(PdfInfo(Out("pages.pdf"), "Pages"), "3");
    EXPECT_TRUE(PdfText(Out("pages.pdf"), 2, 2).contains("Second sheet"));
    EXPECT_FALSE(PdfText(Out("pages.pdf"), 2, 2).contains("First sheet"));
    EXPECT_TRUE(PdfText(Out("pages.pdf"), 3, 3).contains("Third sheet"));
}

TEST_F(PdfDriver, ThePrintableAreaIsMeasuredAt300Dpi) {
    struct Case {
        QPageSize::PageSizeId Paper;
        QPageLayout::Orientation Orientation;
        double Margin; // mm on every side
        int Width;
        int Height;
        const char* PageSize; // as pdfinfo reports it
    };
    // Width and height are the sheet less its margins, in dots. Letter is 8.5 x 11 inches, or 2550
    // x 3300 dots; 6.35 mm is a quarter inch, or 75 dots a side, which leaves 2400 x 3150. A4
    // without margins is 595 / 72 * 300 = 2479 by 842 / 72 * 300 = 3508, fractions dropped.
    const Case cases[] = {
        {QPageSize::Letter, QPageLayout::Portrait, 6.35, 2400, 3150, "612 x 792 pts (letter)"},
        {QPageSize::Letter, QPageLayout::Landscape, 6.35, 3150, 2400, "792 x 612 pts (letter)"},
        // Qt measures a sheet in whole points: A4 is 595 x 842, A5 420 x 595.
        {QPageSize::A4, QPageLayout::Portrait, 0, 2479, 3508, "595 x 842 pts (A4)"},
        {QPageSize::A5, QPageLayout::Landscape, 0, 2479, 1750, "595 x 420 pts (A5)"},
    };
    for (const Case& c : cases) {
        DriverSettings settings;
        settings.PaperSize = QPageSize(c.Paper);
        settings.Orientation = c.Orientation;
        settings.Margins = QMarginsF(c.Margin, c.Margin, c.Margin, c.Margin);
        std::unique_ptr<DeviceContext> dc = Dc(Out("size.pdf"), &settings);
        EXPECT_EQ(dc->DeviceCaps(DeviceContext::HorzRes), c.Width) << c.Width;
        EXPECT_EQ(dc->DeviceCaps(DeviceContext::VertRes), c.Height) << c.Height;
        EXPECT_EQ(dc->DeviceCaps(0), 0);
        EXPECT_EQ(dc->DeviceCaps(12), 0);
        ASSERT_GT(PrintOnePage(*dc, "Size", "Measured"), 0);
        // The PDF page keeps the whole sheet: margins shrink the measures above but not this size.
        EXPECT_EQ(PdfInfo(Out("size.pdf"), "Page size").toStdString(), c.PageSize);
    }
}

TEST_F(PdfDriver, FileAsksForTheNameAndAddsPdfToABareOne) {
    struct Case {
        const char* Typed;
        const char* Written;
    };
    const Case cases[] = {{"week", "week.pdf"}, {"menu.out", "menu.out"}};
    for (const Case& c : cases) {
        // The name is given in advance, so "FILE:" takes it without a dialog to answer. "week" has
        // no suffix and gains .pdf, while "menu.out" keeps the one it has.
        SetNextFileName(Out(c.Typed));
        EXPECT_GT(PrintOnePage(*Dc("FILE:"), "Menu", "Asked for"), 0) << c.Typed;
        EXPECT_TRUE(PdfText(Out(c.Written)).contains("Asked for")) << c.Typed;
    }
    EXPECT_EQ(FilesIn(out_.path()), (QStringList{"menu.out", "week.pdf"}));
}

// Two prints go through the real file dialog, with another kind of file chosen in between. The
// first print types a path in "saved". The second must open in that folder although the last file
// chosen was in "menus".
TEST_F(PdfDriver, FileSuggestsTheDocumentsNameInTheFolderOfTheLastPdfSaved) {
    ASSERT_TRUE(QDir(out_.path()).mkpath("saved"));
    ASSERT_TRUE(QDir(out_.path()).mkpath("menus"));
    // The first Print to File of a run offers the name alone.
    QString offered;
    {
        const testsupport::ModalAnswer answer =
            testsupport::AnswerModal<QFileDialog>([&](QFileDialog& dialog) {
                // "fileNameEdit" is the object name of the name field in Qt's own file dialog; a
                // native dialog has no such child widget.
                auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(edit, nullptr);
                offered = edit->text();
                edit->setText(Out("saved/first.pdf"));
                QTest::keyClick(edit, Qt::Key_Return);
            });
        EXPECT_GT(PrintOnePage(*Dc("FILE:"), "Menu", "First"), 0);
    }
    EXPECT_EQ(offered, "Menu.pdf");
    EXPECT_TRUE(PdfText(Out("saved/first.pdf")).contains("First"));

    // A menu file chosen elsewhere since does not move the PDFs' folder.
    SetNextFileName(Out("menus/week.mnu"));
    // This call uses up the name set just above, so the next print has to show its dialog again.
    ASSERT_TRUE(AskFileName(nullptr, "File Open", "*.mnu", ".mnu"));

    QString shownFolder;
    {
        const testsupport::ModalAnswer answer =
            testsupport::AnswerModal<QFileDialog>([&](QFileDialog& dialog) {
                auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(edit, nullptr);
                offered = edit->text();
                shownFolder = dialog.directory().absolutePath();
                // Return accepts the offered name untouched, so the file must appear as Menu.pdf
                // in the folder shown.
                QTest::keyClick(edit, Qt::Key_Return);
            });
        EXPECT_GT(PrintOnePage(*Dc("FILE:"), "Menu", "Second"), 0);
    }
    EXPECT_EQ(offered, "Menu.pdf");
    EXPECT_EQ(shownFolder, QDir(Out("saved")).absolutePath());
    EXPECT_TRUE(PdfText(Out("saved/Menu.pdf")).contains("Second"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PdfDriver, CancellingTheFileDialogPrintsNothingAndReportsNothing) {
    // A null name stands for a cancelled dialog.
    SetNextFileName(QString());
    std::unique_ptr<DeviceContext> dc = Dc("FILE:");
    const int result = dc->StartDoc("Menu");
    EXPECT_LE(result, 0);
    // The result is still a failure, but its SpoolerNotReported bit is clear, so a caller testing
    // that bit has no error to show to a user who cancelled. It equals SpoolerAppAbort passed
    // through Reported.
    EXPECT_EQ(result & SpoolerNotReported, 0) << result;
    EXPECT_EQ(result, Reported(SpoolerAppAbort));
    dc.reset();
    EXPECT_EQ(FilesIn(out_.path()), QStringList());
}

TEST_F(PdfDriver, AFileThatCannotBeWrittenIsAnErrorAndLeavesNothing) {
    ASSERT_TRUE(testsupport::WriteFile(Out("locked.pdf"), "keep me"));
    // The system lets root write to a 0444 file, so when the test runs as root the refusal has to
    // come from the driver itself.
    ASSERT_EQ(::chmod(QFile::encodeName(Out("locked.pdf")).constData(), 0444), 0);
    const QString cases[] = {
        Out("missing/week.pdf"), // no such folder
        Out("locked.pdf"),       // write-protected, for root too
        out_.path(),             // a folder where the file should be
    };
    for (const QString& port : cases) {
        EXPECT_EQ(PrintOnePage(*Dc(port), "Menu", "Nowhere"), SpoolerError) << port.toStdString();
    }
    // The listing shows that no partial file was left beside the target, and the contents show
    // that the locked file was not touched.
    EXPECT_EQ(FilesIn(out_.path()), QStringList{"locked.pdf"});
    EXPECT_EQ(testsupport::ReadFile(Out("locked.pdf")), "keep me");
}

// StartDoc succeeds, and the refusal takes effect when NewFrame asks the procedure. Unlike the
// cancelled dialog, this abort keeps the SpoolerNotReported bit.
TEST_F(PdfDriver, AStopFromTheAbortProcAbandonsTheDocument) {
    std::unique_ptr<DeviceContext> dc = Dc(Out("stopped.pdf"));
    dc->SetAbortProc([] { return false; });
    ASSERT_GT(dc->StartDoc("Menu"), 0);
    testsupport::DrawLine(*dc, "Never");
    EXPECT_EQ(dc->NewFrame(), SpoolerAppAbort);
    EXPECT_NE(SpoolerAppAbort & SpoolerNotReported, 0);
    // The job is over: a late end does not write the file.
    EXPECT_EQ(dc->EndDoc(), SpoolerError);
    dc.reset();
    EXPECT_EQ(FilesIn(out_.path()), QStringList());
}

// A context needs StartDoc first, then its frames, then EndDoc. The two early calls fail without
// spoiling the context, since StartDoc still succeeds after them, and a second StartDoc is refused
// while a document is open.
TEST_F(PdfDriver, DocumentCallsOutOfOrderAreErrors) {
    std::unique_ptr<DeviceContext> dc = Dc(Out("order.pdf"));
    EXPECT_EQ(dc->NewFrame(), SpoolerError);
    EXPECT_EQ(dc->EndDoc(), SpoolerError);
    ASSERT_GT(dc->StartDoc("Menu"), 0);
    EXPECT_EQ(dc->StartDoc("Again"), SpoolerError);
    // A context dropped in the middle of a document leaves no file.
    dc.reset();
    EXPECT_EQ(FilesIn(out_.path()), QStringList());
}

} // namespace
} // namespace platform
