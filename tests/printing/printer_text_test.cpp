/*
 * Checks the printing text helpers against tables of inputs and expected results: copying,
 * cutting, splitting profile values, joining device and port, loading numbered strings and filling
 * in formats. Several of them work to a byte limit, and their rows sit at and around it. The
 * default device rows combine the field splitting with the rule that an empty text is an absent
 * one.
 */
#include "printing/entry_text.h"
#include "printing/printer_text.h"
#include "printing/profile_fields.h"
#include "printing/string_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using printing::Text;

TEST(CopyRule, EmptyGivesAbsentAndHeldTextsAreCopied) {
    EXPECT_EQ(printing::CopyText(std::string_view()), std::nullopt);
    EXPECT_EQ(printing::CopyText(""), std::nullopt);
    // An absent text goes out as empty and comes back as absent, so the round trip loses nothing.
    EXPECT_EQ(printing::CopyText(printing::TextOrEmpty(Text{})), std::nullopt);
    EXPECT_EQ(printing::CopyText("LPT1:"), Text{"LPT1:"});
    EXPECT_EQ(printing::TextOrEmpty(Text{}), "");
}

TEST(CutText, NeverSplitsACharacter) {
    // "Büro" is B, two bytes for ü, r, o.
    const std::string office = "B\xC3\xBCro";
    EXPECT_EQ(printing::CutText(office, 10), office);
    // The five bytes are B at 0, ü at 1 and 2, r at 3 and o at 4. A limit of 3 ends right after ü,
    // while a limit of 2 falls inside it, so the cut moves back to 1.
    EXPECT_EQ(printing::CutText(office, 3), "B\xC3\xBC");
    EXPECT_EQ(printing::CutText(office, 2), "B");
    EXPECT_EQ(printing::CutText(office, 1), "B");
    EXPECT_EQ(printing::CutText(office, 0), "");
}

struct FieldsCase {
    const char* Value;
    std::vector<std::string> Fields;
};

// Four calls of NextField on each value.
const FieldsCase fieldsCases[] = {
    {"HPPCL,LPT1:,LPT2:", {"HPPCL", "LPT1:", "LPT2:", ""}},
    {"HPPCL, LPT1:", {"HPPCL", "LPT1:", "", ""}},
    {" HPPCL,LPT1:", {" HPPCL", "LPT1:", "", ""}},
    {"HPPCL ,LPT1: ", {"HPPCL ", "LPT1: ", "", ""}},
    {"HPPCL,,LPT1:", {"HPPCL", "", "LPT1:", ""}},
    {"HPPCL", {"HPPCL", "", "", ""}},
    {"HPPCL,   ", {"HPPCL", "", "", ""}},
    {"", {"", "", "", ""}},
};

TEST(NextField, SplitsAtCommasAndSkipsSpacesAfterThem) {
    for (const FieldsCase& row : fieldsCases) {
        // NextField moves the cursor past the field it returns, so repeated calls walk through the
        // value. Once the value is used up, further calls give empty fields.
        std::string_view cursor = row.Value;
        std::vector<std::string> fields;
        for (int i = 0; i < 4; ++i) {
            fields.emplace_back(printing::NextField(cursor));
        }
        EXPECT_EQ(fields, row.Fields) << row.Value;
    }
}

struct DefaultCase {
    std::string Value;
    Text Device, Driver, Port;
};

TEST(ReadDefaultDevice, TakesThreeFieldsByTheCopyRule) {
    const std::string longName(90, 'N');
    // With 90 N's the cut falls inside the device name, so driver and port are absent. In the last
    // row 70 N's, a comma, CUPS and a comma take 76 bytes, which leaves 3 of the 79 for the port:
    // "ipp".
    const DefaultCase cases[] = {
        {"HP LaserJet III,HPPCL5A,LPT1:", "HP LaserJet III", "HPPCL5A", "LPT1:"},
        {"PDF File,PDF,FILE:", "PDF File", "PDF", "FILE:"},
        {"HP LaserJet III,HPPCL5A", "HP LaserJet III", "HPPCL5A", {}},
        {"HP LaserJet III,,LPT1:", "HP LaserJet III", {}, "LPT1:"},
        {"HP LaserJet III", "HP LaserJet III", {}, {}},
        {"", {}, {}, {}},
        // Only 79 bytes of the value are read: the rest is lost.
        {longName + ",CUPS,ipp://host/q", std::string(79, 'N'), {}, {}},
        {std::string(70, 'N') + ",CUPS,ipp://host/q", std::string(70, 'N'), "CUPS", "ipp"},
    };
    for (const DefaultCase& row : cases) {
        const printing::DeviceTriple triple = printing::ReadDefaultDevice(row.Value);
        EXPECT_EQ(triple.Device, row.Device) << row.Value;
        EXPECT_EQ(triple.Driver, row.Driver) << row.Value;
        EXPECT_EQ(triple.Port, row.Port) << row.Value;
    }
}

struct EntryCase {
    std::string Device, Port, Text;
};

TEST(MakeEntryText, JoinsDeviceAndPortWithinEightyBytes) {
    // A device of 70 bytes and " on " take 74, leaving 6 for the port. Two bytes are kept for the
    // port as long as the device has at most 78: at 75 " on " loses its last blank, and at 78 it
    // is gone. At 79 one byte of the port is left, and from 80 on the device fills the text alone.
    const EntryCase cases[] = {
        {"HP LaserJet III", "LPT1:", "HP LaserJet III on LPT1:"},
        {"HP LaserJet", "", "HP LaserJet on "},
        {"", "", " on "},
        // The port gives way first...
        {std::string(70, 'D'), "LPT1:LPT1:", std::string(70, 'D') + " on LPT1:L"},
        // ...and " on " only for a device longer than 74 bytes.
        {std::string(74, 'D'), "LPT1:", std::string(74, 'D') + " on LP"},
        {std::string(75, 'D'), "LPT1:", std::string(75, 'D') + " onLP"},
        {std::string(78, 'D'), "LPT1:", std::string(78, 'D') + "LP"},
        {std::string(79, 'D'), "LPT1:", std::string(79, 'D') + "L"},
        {std::string(100, 'D'), "LPT1:", std::string(80, 'D')},
    };
    for (const EntryCase& row : cases) {
        const std::string text = printing::MakeEntryText(80, row.Device, row.Port);
        EXPECT_EQ(text, row.Text) << row.Device.size();
        EXPECT_LE(text.size(), 80u);
    }
}

TEST(StringTable, LoadsIntoTheBufferLessItsZero) {
    EXPECT_EQ(printing::LoadString(32512, 80), " on ");
    EXPECT_EQ(printing::LoadString(32519, 80), "Print Error");
    EXPECT_EQ(printing::LoadString(32517, 40), "Printing aborted in Print Manager.");
    // The capacity counts the closing zero, so 9 leaves room for just the 8 letters of "Printing".
    EXPECT_EQ(printing::LoadString(32516, 9), "Printing");
    EXPECT_EQ(printing::LoadString(32512, 1), "");
    EXPECT_EQ(printing::LoadString(1, 80), "");
}

TEST(FormatText, FillsInArgumentsAndCutsToCapacity) {
    // The argument brings its own full stop, so together with the format's the text ends in two.
    EXPECT_EQ(printing::FormatText("'%s' not printed. %s.", {"Menu", "Printing canceled."}, 81),
              "'Menu' not printed. Printing canceled..");
    EXPECT_EQ(printing::FormatText("on the %s Printer", {"HP"}, 81), "on the HP Printer");
    // A doubled percent sign gives one, and a %s with no argument left is replaced by nothing.
    EXPECT_EQ(printing::FormatText("100%% %s", {}, 81), "100% ");
    // The capacity here counts text alone, unlike LoadString's: 7 bytes of "on the " and 74 x's
    // make 81.
    EXPECT_EQ(printing::FormatText("on the %s Printer", {std::string(100, 'x')}, 81),
              "on the " + std::string(74, 'x'));
}

} // namespace
