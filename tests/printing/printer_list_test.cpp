/*
 * Builds printer lists from the devices section of a profile and checks the rows they offer. An
 * entry pairs a device name with "driver,port,port...", and ListPrinters turns each port it reads
 * into a row "device on port", sorted by text, with the driver, device and port kept beside it.
 * Further tests pin down the size limits on values and names, and the two lookups: by the start of
 * a row and by its full text.
 */
#include "printing/printer_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Devices = std::vector<std::pair<std::string, std::string>>;

/// A row as "text = driver|device|port".
std::vector<std::string> Rows(const printing::PrinterList& list) {
    // Texts and entries are read with the same index, so an entry that lost its place during
    // sorting or merging shows up as a wrong row.
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < list.EntryTexts().size(); ++i) {
        const printing::PrinterEntry& entry = list.Entries()[i];
        rows.push_back(list.EntryTexts()[i] + " = " +
                       std::string(printing::TextOrEmpty(entry.Driver)) + "|" +
                       std::string(printing::TextOrEmpty(entry.Device)) + "|" +
                       std::string(printing::TextOrEmpty(entry.Port)));
    }
    return rows;
}

// Section holds pairs of device name and value; Rows is what the function of that name must
// return.
struct ListCase {
    const char* Name;
    Devices Section;
    std::vector<std::string> Rows;
};

// Sorting looks at the whole row text, not at the device name. "HP LaserJet on LPT1:" therefore
// comes before "HP on LPT1:", as "L" is a smaller byte than "o", and "Zeta" comes before "alpha"
// because capitals are smaller than small letters.
const ListCase listCases[] = {
    {"two ports give two rows with one driver",
     {{"HP LaserJet", "HPPCL,LPT1:,LPT2:"}},
     {"HP LaserJet on LPT1: = HPPCL|HP LaserJet|LPT1:",
      "HP LaserJet on LPT2: = HPPCL|HP LaserJet|LPT2:"}},
    {"a space after a comma is skipped",
     {{"HP LaserJet", "HPPCL, LPT1:"}},
     {"HP LaserJet on LPT1: = HPPCL|HP LaserJet|LPT1:"}},
    {"a space before the driver stays part of it",
     {{"HP LaserJet", " HPPCL,LPT1:"}},
     {"HP LaserJet on LPT1: =  HPPCL|HP LaserJet|LPT1:"}},
    {"an empty field ends the ports", {{"HP LaserJet", "HPPCL,,LPT1:"}}, {}},
    {"a driver without a port lists nothing", {{"HP LaserJet", "HPPCL"}}, {}},
    {"rows are in byte-wise order, shorter first at a common start",
     {{"alpha", "A,LPT1:"}, {"HP", "B,LPT1:"}, {"Zeta", "C,LPT1:"}, {"HP LaserJet", "D,LPT1:"}},
     {"HP LaserJet on LPT1: = D|HP LaserJet|LPT1:", "HP on LPT1: = B|HP|LPT1:",
      "Zeta on LPT1: = C|Zeta|LPT1:", "alpha on LPT1: = A|alpha|LPT1:"}},
    {"a port listed twice is one row whose entry stays beside it",
     {{"HP", "A,LPT1:,LPT1:,COM1:"}, {"Epson", "E,LPT1:"}},
     {"Epson on LPT1: = E|Epson|LPT1:", "HP on COM1: = A|HP|COM1:", "HP on LPT1: = A|HP|LPT1:"}},
    {"the CUPS profile's own rows",
     {{"Office", "CUPS,ipp://printer.local/ipp/print"}, {"PDF File", "PDF,FILE:"}},
     {"Office on ipp://printer.local/ipp/print = CUPS|Office|ipp://printer.local/ipp/print",
      "PDF File on FILE: = PDF|PDF File|FILE:"}},
};

TEST(ListPrinters, ProfileExamples) {
    for (const ListCase& row : listCases) {
        EXPECT_EQ(Rows(printing::ListPrinters({"", row.Section})), row.Rows) << row.Name;
    }
}

TEST(ListPrinters, AValuePastEightyBytesLosesItsLastPorts) {
    const std::string longPort = "ipp://" + std::string(61, 'h') + "/queue"; // 73 bytes
    // 79 bytes of the value are read: the driver, its comma, the port and
    // the comma after it.
    const auto list = printing::ListPrinters({"", {{"P", "CUPS," + longPort + ",LPT1:"}}});
    // "CUPS," is 5 bytes and the port 73, so the comma after it is byte 79 and LPT1: is not read.
    // The empty field left after that comma ends the ports and adds no row.
    ASSERT_EQ(list.EntryTexts().size(), 1u);
    EXPECT_EQ(*list.Entries()[0].Port, longPort);
    // With a longer port the limit falls inside it: 79 less the 5 bytes of "CUPS," leaves 74,
    // which is the 73 bytes of longPort and one slash. The shortened port is still listed.
    const auto cut = printing::ListPrinters({"", {{"P", "CUPS," + longPort + "/and/more"}}});
    EXPECT_EQ(*cut.Entries()[0].Port, (longPort + "/and/more").substr(0, 74));
}

TEST(ListPrinters, DeviceNamesPastTheirBufferAreNotListed) {
    Devices section;
    // Each name takes 100 bytes and its zero: forty fit in 4096 bytes with
    // the list's closing zero, the forty-first does not.
    for (int i = 0; i < 41; ++i) {
        // The three digits in front keep the names distinct and in order after padding, and let
        // the lookups below find one name by its number.
        std::string name = std::to_string(100 + i);
        name.resize(100, 'x');
        section.emplace_back(name, "CUPS,LPT1:");
    }
    const auto list = printing::ListPrinters({"", section});
    EXPECT_EQ(list.EntryTexts().size(), 40u);
    // These check whether a row was found at all, not which one. "140" is the forty-first name and
    // "139" the fortieth.
    EXPECT_FALSE(list.FirstBeginningWith("140"));
    EXPECT_TRUE(list.FirstBeginningWith("139"));
}

// Row is the index expected for the held text, or nullopt where no row begins with it.
struct SelectCase {
    const char* Held;
    std::optional<std::size_t> Row;
};

TEST(PrinterList, FirstRowBeginningWithTheHeldTextIgnoringCase) {
    const auto list = printing::ListPrinters(
        {"", {{"HP LaserJet", "HPPCL,LPT1:,LPT2:"}, {"HP LaserJet III", "HPPCL5A,LPT1:"}}});
    ASSERT_EQ(list.EntryTexts(),
              (std::vector<std::string>{
                  "HP LaserJet III on LPT1:", "HP LaserJet on LPT1:", "HP LaserJet on LPT2:"}));
    // The held text must be the start of a row. "HP" begins all three and gives the first; " on "
    // occurs inside them but begins none; the text ending in "x" is longer than the row it
    // resembles.
    const SelectCase cases[] = {
        {"HP LaserJet III on LPT1:", 0},
        {"hp laserjet on LPT1", 1},
        {"HP LASERJET ON lpt2:", 2},
        {"HP LaserJet on LPT1:x", std::nullopt},
        {"HP", 0},
        {" on ", std::nullopt},
    };
    for (const SelectCase& row : cases) {
        EXPECT_EQ(list.FirstBeginningWith(row.Held), row.Row) << row.Held;
    }
    // Find wants the whole text with matching case, so the second lookup fails where
    // FirstBeginningWith would succeed.
    EXPECT_EQ(list.Find("HP LaserJet on LPT2:"), 2u);
    EXPECT_EQ(list.Find("hp laserjet on LPT2:"), std::nullopt);
}

} // namespace
