// The PDF driver on a disk with no room left.
#include "full_folder.h"
#include "platform/printer/load_printer_driver.h"
#include "platform/printer/printer_driver.h"
#include "print_test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace platform {
namespace {

using testsupport::FilesIn;
using testsupport::FullFolder;
using testsupport::PrintOnePage;

// Prints the same page twice with the full folder and a roomy one swapping roles as target and
// TMPDIR. Either way the print must give SpoolerOutOfDisk and leave nothing new in either folder.
// The test is skipped where no full folder can be had.
TEST(FullDisk, AFileOrATemporaryFolderWithoutRoomIsOutOfDiskSpace) {
    FullFolder full;
    if (!full.WhyNot().empty()) {
        GTEST_SKIP() << full.WhyNot();
    }
    const QString fullPath = QFile::decodeName(full.Path().c_str());
    const QStringList onlyTheFiller{QString::fromStdString(FullFolder::FillerName())};
    QTemporaryDir roomy;
    ASSERT_TRUE(roomy.isValid());
    const QByteArray oldTemp = qgetenv("TMPDIR");
    struct Case {
        QString Target;
        QString Temporary;
    };
    const Case cases[] = {
        {fullPath + "/week.pdf", roomy.path()}, // the file itself
        {roomy.path() + "/week.pdf", fullPath}, // the page drawn first
    };
    for (const Case& c : cases) {
        // TMPDIR is set before the driver is loaded and the context created, so both see this
        // case's folder.
        qputenv("TMPDIR", c.Temporary.toLocal8Bit());
        std::unique_ptr<DeviceContext> dc =
            LoadPrinterDriver("PDF")->CreateDC("PDF File", c.Target.toStdString(), nullptr);
        EXPECT_EQ(PrintOnePage(*dc, "Menu", "No room"), SpoolerOutOfDisk) << c.Target.toStdString();
        // The context goes first, so the listings show what remains after its own cleanup.
        dc.reset();
        EXPECT_EQ(FilesIn(fullPath), onlyTheFiller);
        EXPECT_EQ(FilesIn(roomy.path()), QStringList());
    }
    qputenv("TMPDIR", oldTemp);
}

} // namespace
} // namespace platform
