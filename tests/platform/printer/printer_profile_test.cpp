// The profile's fields and the fallback when no CUPS scheduler answers.
#include "platform/printer/printer_profile.h"

#include "platform/printer/load_printer_driver.h"
#include "platform/printer/printer_driver.h"

#include <QTemporaryDir>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

TEST(ProfileField, CommasAndPercentSignsAreEncodedAndComeBack) {
    struct Case {
        const char* Text;
        const char* Field;
    };
    const Case cases[] = {
        {"Office", "Office"},
        {"a,b", "a%2Cb"},
        {"100%", "100%25"},
        {",,", "%2C%2C"},
        {"%2C", "%252C"},
        {"socket://host:9100/?x=1,2", "socket://host:9100/?x=1%2C2"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeProfileField(c.Text), c.Field) << c.Text;
        EXPECT_EQ(DecodeProfileField(c.Field), c.Text) << c.Field;
        EXPECT_EQ(EncodeProfileField(c.Text).find(','), std::string::npos) << c.Text;
    }
    // Other percent sequences, lower case and a sequence cut short at the
    // end stay as they are or decode the same way.
    EXPECT_EQ(DecodeProfileField("a%41b"), "a%41b");
    EXPECT_EQ(DecodeProfileField("a%2cb"), "a,b");
    EXPECT_EQ(DecodeProfileField("cut%2"), "cut%2");
    EXPECT_EQ(DecodeProfileField("cut%"), "cut%");
}

TEST(ProfileField, UserInformationIsDroppedFromDeviceUris) {
    struct Case {
        const char* Uri;
        const char* Shown;
    };
    const Case cases[] = {
        {"ipp://alice:secret@printhost:631/printers/q", "ipp://printhost:631/printers/q"},
        {"lpd://alice@printhost/queue", "lpd://printhost/queue"},
        {"smb://dom;bob:p@ss@server/share", "smb://server/share"},
        {"ipps://u:p@host", "ipps://host"},
        // Passwords that hold what would end the user information in a
        // well-formed URI: all of it up to the last '@' goes.
        {"smb://bob:pa/ss@server/q", "smb://server/q"},
        {"ipp://bob:a?b@host/printers/q", "ipp://host/printers/q"},
        {"ipp://bob:a#b@host/printers/q", "ipp://host/printers/q"},
        {"ipp://bob:a:b:c@host:631/q", "ipp://host:631/q"},
        {"lpd://bob:p%40ss%2Fx@host/q", "lpd://host/q"},
        {"smb://bob:/?#@:%25@server/q", "smb://server/q"},
        {"ipp://bob:pw@@host/q", "ipp://host/q"},
        {"ipp://bob:pw@", "ipp://"},
        // An '@' in a path or query shows less than it could: the safe side.
        {"ipp://host/printers/a@b", "ipp://b"},
        {"usb://HP/LaserJet?serial=X@1", "usb://1"},
        {"socket://10.0.0.2:9100", "socket://10.0.0.2:9100"},
        {"hp:/usb/Deskjet", "hp:/usb/Deskjet"},
        {"file:/tmp/out", "file:/tmp/out"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithoutUserInfo(c.Uri), c.Shown) << c.Uri;
    }
}

// CUPS_SERVER naming a socket nobody listens on, for one test.
class NoScheduler : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        const QByteArray socket = (folder_.path() + "/nobody.sock").toLocal8Bit();
        ::setenv("CUPS_SERVER", socket.constData(), 1);
        cupsSetServer(nullptr);
    }
    void TearDown() override {
        ::unsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }

    QTemporaryDir folder_;
};

TEST_F(NoScheduler, TheProfileHoldsOnlyThePdfFileDeviceAsTheDefault) {
    const PrinterProfile profile = ReadPrinterProfile();
    EXPECT_EQ(profile.DefaultDevice, "PDF File,PDF,FILE:");
    ASSERT_EQ(profile.Devices.size(), 1u);
    EXPECT_EQ(profile.Devices[0].first, "PDF File");
    EXPECT_EQ(profile.Devices[0].second, "PDF,FILE:");
}

TEST_F(NoScheduler, TheCupsDriverFallsBackAndFailsAtTheDocumentsStart) {
    std::unique_ptr<PrinterDriver> driver = LoadPrinterDriver("CUPS");
    ASSERT_NE(driver, nullptr);
    DriverSettings settings;
    settings.Copies = 7;
    driver->FillSettings("Office", "ipp://host/printers/Office", settings);
    EXPECT_EQ(settings.Copies, 1);
    EXPECT_EQ(settings.Orientation, QPageLayout::Portrait);

    std::unique_ptr<DeviceContext> dc =
        driver->CreateDC("Office", "ipp://host/printers/Office", &settings);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->StartDoc("Menu"), SpoolerError);
}

} // namespace
} // namespace platform
