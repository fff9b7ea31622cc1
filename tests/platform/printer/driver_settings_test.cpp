// The drivers' settings blocks: what they start from and the settings
// dialog writing back what the user accepts.
#include "modal_answer.h"
#include "platform/printer/load_printer_driver.h"
#include "platform/printer/printer_driver.h"

#include <QComboBox>
#include <QDialog>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Each test loads the PDF driver by name and lets FillSettings write a DriverSettings block. The
// first test looks at the block it gets, the second hands it to EditSettings, which shows the
// settings dialog. The dialog's answer is set up before EditSettings is called, and the block is
// compared once that call returns.
TEST(PdfDriverSettings, StartFromTheLocalePaperPortraitOneCopy) {
    std::unique_ptr<PrinterDriver> driver = LoadPrinterDriver("PDF");
    EXPECT_EQ(driver->SettingsSize(), sizeof(DriverSettings));
    DriverSettings settings;
    // These values differ from the expected 1 and Portrait, so the checks fail if FillSettings
    // leaves a field as it was.
    settings.Copies = 9;
    settings.Orientation = QPageLayout::Landscape;
    driver->FillSettings("PDF File", "FILE:", settings);
    EXPECT_EQ(settings.Copies, 1);
    EXPECT_EQ(settings.Orientation, QPageLayout::Portrait);
    EXPECT_TRUE(settings.PaperSize.id() == QPageSize::A4 ||
                settings.PaperSize.id() == QPageSize::Letter);
    EXPECT_EQ(settings.Margins, QMarginsF(6.35, 6.35, 6.35, 6.35));
}

TEST(PdfDriverSettings, TheDialogWritesBackWhatIsAcceptedOnly) {
    std::unique_ptr<PrinterDriver> driver = LoadPrinterDriver("PDF");
    DriverSettings start;
    driver->FillSettings("PDF File", "FILE:", start);
    // The locale may already have given Letter, and then choosing Letter in the dialog would
    // change nothing, so the start is pinned to A4.
    start.PaperSize = QPageSize(QPageSize::A4);

    for (const bool accept : {true, false}) {
        DriverSettings settings = start;
        const testsupport::ModalAnswer answer =
            testsupport::AnswerModalTitled<QDialog>("PDF File Settings", [&](QDialog& dialog) {
                auto* paper = dialog.findChild<QComboBox*>("paper");
                auto* orientation = dialog.findChild<QComboBox*>("orientation");
                auto* copies = dialog.findChild<QSpinBox*>("copies");
                // A failed assertion returns from this callback, not from the test, and then
                // neither accept nor reject is reached.
                ASSERT_TRUE(paper && orientation && copies);
                EXPECT_EQ(paper->currentText(), QPageSize(QPageSize::A4).name());
                EXPECT_EQ(orientation->currentIndex(), 0);
                EXPECT_EQ(copies->value(), 1);
                paper->setCurrentIndex(paper->findText(QPageSize(QPageSize::Letter).name()));
                orientation->setCurrentIndex(1);
                copies->setValue(3);
                accept ? dialog.accept() : dialog.reject();
            });
        driver->EditSettings(nullptr, "PDF File", "FILE:", settings);
        EXPECT_FALSE(answer.LeftOpen());
        if (accept) {
            EXPECT_EQ(settings.PaperSize.id(), QPageSize::Letter);
            EXPECT_EQ(settings.Orientation, QPageLayout::Landscape);
            EXPECT_EQ(settings.Copies, 3);
            EXPECT_EQ(settings.Margins, start.Margins);
        } else {
            // The same three edits were made before the reject, so equality shows that none leaked
            // into the block.
            EXPECT_EQ(settings, start);
        }
    }
}

} // namespace
} // namespace platform
