/*
 * Drives a Printer against a fake print system, then checks the printer's own state and the calls
 * the fake wrote to its log. The fixture names a default device and two loadable drivers. A test
 * that needs another setup changes it before building its Printer, because the constructor already
 * reads the default device and loads its driver. Where only later calls matter the log is cleared
 * first, and the load counter tells a kept driver from a reloaded one.
 */
#include "fake_printer_system.h"
#include "printing/printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using printing::Text;
using printingtest::CallsStartingWith;

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The default holds device, driver and port in one value, while an entry of Devices has
        // the device as its key and only driver and port as its value.
        system.Profile.DefaultDevice = "HP LaserJet III,HPPCL5A,LPT1:";
        system.Profile.Devices = {{"HP LaserJet III", "HPPCL5A,LPT1:"}, {"Epson", "EPSON9,LPT2:"}};
        // A driver whose name is not in this list fails to load, which is how a test gets an
        // invalid printer.
        system.Drivers = {"HPPCL5A", "EPSON9"};
    }

    printingtest::FakePrinterSystem system;
};

TEST_F(PrinterTest, StartsOnTheDefaultPrinterWithItsDriversSettings) {
    const printing::Printer printer(system);
    EXPECT_EQ(printer.Device(), Text{"HP LaserJet III"});
    EXPECT_EQ(printer.Driver(), Text{"HPPCL5A"});
    EXPECT_EQ(printer.Port(), Text{"LPT1:"});
    EXPECT_EQ(printer.Status(), printing::PrinterReady);
    EXPECT_EQ(printer.Error(), 0);
    ASSERT_NE(printer.DevSettings(), nullptr);
    EXPECT_EQ(printer.DevSettingsSize(), 64);
    // The whole log is compared, so building the printer must load the driver once, then fetch its
    // settings once, and do nothing else.
    EXPECT_EQ(system.Log, (std::vector<std::string>{"load HPPCL5A", "fill HP LaserJet III|LPT1:"}));
}

struct InvalidCase {
    const char* DefaultDevice;
    Text Device, Driver, Port;
};

TEST_F(PrinterTest, ADriverThatDoesNotLoadLeavesThePrinterInvalid) {
    const InvalidCase cases[] = {
        {"Plotter,PLOTTER,COM1:", "Plotter", "PLOTTER", "COM1:"},
        {"HP LaserJet III,,LPT1:", "HP LaserJet III", {}, "LPT1:"},
        {"", {}, {}, {}},
    };
    system.Drivers = {"HPPCL5A"};
    for (const InvalidCase& row : cases) {
        system.Profile.DefaultDevice = row.DefaultDevice;
        printing::Printer printer(system);
        EXPECT_EQ(printer.Device(), row.Device) << row.DefaultDevice;
        EXPECT_EQ(printer.Driver(), row.Driver) << row.DefaultDevice;
        EXPECT_EQ(printer.Status(), printing::PrinterInvalid) << row.DefaultDevice;
        EXPECT_FALSE(printer.HasDriverModule());
        EXPECT_EQ(printer.CreatePrinterDC(), nullptr);
        // The log runs on from row to row, so it is emptied here to make the check cover this
        // ConfigureDevice call alone.
        system.Log.clear();
        printer.ConfigureDevice(nullptr);
        EXPECT_TRUE(CallsStartingWith(system.Log, "edit").empty());
    }
    // A space before a driver's name is part of the name: no such module.
    printing::Printer printer(system);
    // An invalid printer is not stuck: the second SetDevice differs by one space, loads the driver
    // and makes it ready.
    printer.SetDevice("HP LaserJet", " HPPCL5A", "LPT1:");
    EXPECT_EQ(printer.Status(), printing::PrinterInvalid);
    printer.SetDevice("HP LaserJet", "HPPCL5A", "LPT1:");
    EXPECT_EQ(printer.Status(), printing::PrinterReady);
}

TEST_F(PrinterTest, TheSameTripleKeepsDriverAndEditedSettings) {
    printing::Printer printer(system);
    // Edit plays the user's change in the driver's dialog. Fresh settings have Copies at 1, so a 3
    // marks settings that were edited and kept.
    system.Edit = [](platform::DriverSettings& settings) { settings.Copies = 3; };
    printer.ConfigureDevice(nullptr);
    ASSERT_EQ(printer.DevSettings()->Copies, 3);
    const int loads = system.Loads;

    printer.SetDevice("HP LaserJet III", "HPPCL5A", "LPT1:");
    EXPECT_EQ(system.Loads, loads);
    EXPECT_EQ(printer.DevSettings()->Copies, 3);

    // Case counts, and an absent text never matches: each reloads and
    // starts again from the driver's current settings.
    struct Switch {
        Text Device, Driver, Port;
    };
    // The rows run on one printer, so each is compared with the triple left by the row before. The
    // all-absent row falls back to the profile's default and still reloads.
    const Switch reloads[] = {
        {"hp laserjet iii", "HPPCL5A", "LPT1:"},
        {"HP LaserJet III", "HPPCL5A", {}},
        {{}, {}, {}},
        {"Epson", "EPSON9", "LPT2:"},
    };
    for (const Switch& row : reloads) {
        // Sets Copies to 3 again before each switch, so that a 1 afterwards proves the settings
        // were fetched anew.
        printer.ConfigureDevice(nullptr);
        const int before = system.Loads;
        printer.SetDevice(row.Device, row.Driver, row.Port);
        EXPECT_EQ(system.Loads, before + 1);
        EXPECT_EQ(printer.DevSettings()->Copies, 1);
    }
}

TEST_F(PrinterTest, AnAbsentDeviceTakesTheProfilesDefault) {
    printing::Printer printer(system);
    printer.SetDevice("Epson", "EPSON9", "LPT2:");
    ASSERT_EQ(printer.Device(), Text{"Epson"});
    // Without a device the driver and port passed along are ignored as well: the whole triple
    // comes from the profile, and EPSON9 and LPT2: are dropped.
    printer.SetDevice(std::nullopt, "EPSON9", "LPT2:");
    EXPECT_EQ(printer.Device(), Text{"HP LaserJet III"});
    EXPECT_EQ(printer.Driver(), Text{"HPPCL5A"});
    EXPECT_EQ(printer.Port(), Text{"LPT1:"});
    // Empty texts are absent texts.
    printer.SetDevice("Epson", "EPSON9", "");
    EXPECT_EQ(printer.Port(), std::nullopt);
    // The status depends on the driver having loaded, so a printer without a port is still ready.
    EXPECT_EQ(printer.Status(), printing::PrinterReady);
}

TEST_F(PrinterTest, ClearDeviceDropsEverything) {
    printing::Printer printer(system);
    printer.ClearDevice();
    EXPECT_EQ(printer.Status(), printing::PrinterNoDevice);
    EXPECT_EQ(printer.Device(), std::nullopt);
    EXPECT_EQ(printer.Driver(), std::nullopt);
    EXPECT_EQ(printer.Port(), std::nullopt);
    EXPECT_EQ(printer.DevSettings(), nullptr);
    EXPECT_FALSE(printer.HasDriverModule());
    system.Log.clear();
    EXPECT_EQ(printer.CreatePrinterDC(), nullptr);
    printer.ConfigureDevice(nullptr);
    EXPECT_TRUE(system.Log.empty());
}

TEST_F(PrinterTest, DeviceContextsCarryTheHeldSettings) {
    printing::Printer printer(system);
    system.Edit = [](platform::DriverSettings& settings) { settings.Copies = 2; };
    printer.ConfigureDevice(nullptr);
    system.Log.clear();
    EXPECT_NE(printer.CreatePrinterDC(), nullptr);
    // The returned context is a temporary that owns its handle, so it is deleted at the end of the
    // statement above and both entries are already in the log.
    EXPECT_EQ(system.Log, (std::vector<std::string>{"create HP LaserJet III|LPT1: copies=2",
                                                    "DeleteDC HP LaserJet III|LPT1:"}));
}

TEST_F(PrinterTest, ADriverWithoutASettingsBlockPrintsWithItsOwn) {
    // Has to be set before the printer is built, since the constructor asks the driver for its
    // settings.
    system.SettingsSize = 0;
    printing::Printer printer(system);
    EXPECT_EQ(printer.Status(), printing::PrinterReady);
    EXPECT_EQ(printer.DevSettings(), nullptr);
    printer.ConfigureDevice(nullptr);
    EXPECT_TRUE(CallsStartingWith(system.Log, "edit").empty());
    EXPECT_NE(printer.CreatePrinterDC(), nullptr);
    EXPECT_EQ(CallsStartingWith(system.Log, "create"),
              (std::vector<std::string>{"create HP LaserJet III|LPT1: copies=none"}));
}

} // namespace
