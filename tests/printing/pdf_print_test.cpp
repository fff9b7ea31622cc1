// Jobs through the program's own PDF driver: real files, read back.
#include "gui_test_support.h"
#include "platform/printer/load_printer_driver.h"
#include "platform/window/file_dialog.h"
#include "printing/printer.h"
#include "printing/printout.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

/// The machine's drivers with a profile of the test's own.
class RealDrivers final : public printing::PrinterSystem {
public:
    explicit RealDrivers(std::string defaultDevice) : default_(std::move(defaultDevice)) {}
    // The device list stays empty, so the printer has to be found from the default device string
    // alone.
    platform::PrinterProfile ReadProfile() const override { return {default_, {}}; }
    std::unique_ptr<platform::PrinterDriver> LoadDriver(std::string_view name) override {
        return platform::LoadPrinterDriver(name);
    }

private:
    std::string default_;
};

/// One page with a line of text near its top left.
class TextPrintout final : public printing::Printout {
public:
    TextPrintout() : Printout("Menu") {}
    void PrintPage(platform::DeviceContext& dc, std::uint16_t, printing::PageSize size,
                   printing::BandRect&, std::uint16_t) override {
        // Kept so that a test can check the page size once the job is over.
        Size = size;
        QPainter& painter = dc.Painter();
        QFont font(QStringLiteral("DejaVu Sans"));
        // At 300 pixels an inch, 60 pixels is a fifth of an inch, about 14 points.
        font.setPixelSize(60);
        painter.setFont(font);
        painter.drawText(200, 300, QStringLiteral("Gramwise test page"));
    }
    printing::PageSize Size;
};

// The "-" sends the text to standard output instead of a file. If pdftotext cannot start or cannot
// read the file, the result is an empty string, and the caller's search for the page's text fails.
std::string TextOf(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished();
    return process.readAllStandardOutput().toStdString();
}

class PdfPrintTest : public ::testing::Test {
protected:
    void SetUp() override { owner.show(); }
    bool PrintOn(const std::string& port) {
        // The string is device, driver and port, parted by commas. The tests vary the port alone:
        // a file's path, or FILE: to be asked for one.
        RealDrivers system("PDF File,PDF," + port);
        printing::Printer printer(system);
        // EXPECT and not ASSERT, which would need a function that returns nothing.
        EXPECT_EQ(printer.Status(), printing::PrinterReady);
        return printer.Print(&owner, &printout);
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    QWidget owner;
    TextPrintout printout;
    testsupport::MessageRecorder messages;
};

TEST_F(PdfPrintTest, ThePageLandsInTheFileThatThePortNames) {
    const QString path = Path("week.pdf");
    EXPECT_TRUE(PrintOn(path.toStdString()));
    EXPECT_NE(TextOf(path).find("Gramwise test page"), std::string::npos);
    // 300 pixels an inch on the paper's printable area.
    EXPECT_GT(printout.Size.X, 2000);
    EXPECT_GT(printout.Size.Y, printout.Size.X);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(PdfPrintTest, AFileThatCannotBeWrittenIsReportedWhenTheDocumentEnds) {
    const QString path = Path("no such folder/week.pdf");
    EXPECT_FALSE(PrintOn(path.toStdString()));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(messages.Texts().size(), 1u);
    // Searching backwards from position 0 can match at the start alone, so this checks the
    // beginning and leaves the reason after it open.
    EXPECT_EQ(messages.Texts().front().rfind("'Menu' not printed. ", 0), 0u)
        << messages.Texts().front();
    EXPECT_EQ(messages.Messages().front().Caption, "Print Error");
}

TEST_F(PdfPrintTest, FileAsksForTheNameAndItsCancelPrintsNothing) {
    platform::SetNextFileName(QString());
    EXPECT_FALSE(PrintOn("FILE:"));
    // A cancelled name fails the job as an unwritable file does, but without a message box.
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // The name is given without an extension and the page is then read from typed.pdf, so the job
    // has to add the extension.
    platform::SetNextFileName(Path("typed"));
    EXPECT_TRUE(PrintOn("FILE:"));
    EXPECT_NE(TextOf(Path("typed.pdf")).find("Gramwise test page"), std::string::npos);
}

} // namespace
