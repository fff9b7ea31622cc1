/*
 * Checks how food names pass between the program's Latin-1 and the cells of a table file.
 * ReadCellText takes a cell in UTF-8 or Windows-1252 and gives either its Latin-1 form or the
 * character or byte that prevents one. The other tests cover showing a cell, guarding a name
 * against being read as a formula, and trimming.
 */
#include "exchange/name_text.h"

#include "nutrition/name_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace exchange;
using nutrition::Latin1ToUtf8;

TEST(NameText, Latin1BecomesUtf8AndBack) {
    const std::string latin1 = "Cr\xE8me br\xFBl\xE9"
                               "e \xB5g";
    const std::string utf8 = "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                             "e \xC2\xB5g";
    EXPECT_EQ(Latin1ToUtf8(latin1), utf8);
    const CellText back = ReadCellText(utf8);
    ASSERT_TRUE(back.Latin1.has_value());
    EXPECT_EQ(*back.Latin1, latin1);
    // The same letters written by a spreadsheet in Windows-1252.
    ASSERT_TRUE(ReadCellText(latin1).Latin1.has_value());
    // A lone E8 followed by a plain letter is not valid UTF-8, so the cell is read byte by byte;
    // from A0 up, Windows-1252 and Latin-1 agree.
    EXPECT_EQ(*ReadCellText(latin1).Latin1, latin1);
}

// Just one of Character and UndefinedByte is set in a row; the other stays 0.
struct CellCase {
    const char* Text;
    std::uint32_t Character;
    std::uint8_t UndefinedByte;
};

// The first character that does not fit is the one named: the third cell also ends in U+017A, but
// 0x141 is expected.
const CellCase RefusedCells[] = {
    {"Euro \xE2\x82\xAC", 0x20AC, 0},       // UTF-8
    {"Smile \xF0\x9F\x98\x80", 0x1F600, 0}, // UTF-8
    {"\xC5\x81\xC3\xB3"
     "d\xC5\xBA",
     0x141, 0},                       // Lodz in Polish, UTF-8
    {"Euro \x80 caf\xE9", 0x20AC, 0}, // Windows-1252
    {"\x8C"
     "uvre \xE9",
     0x152, 0}, // Windows-1252 ligature OE
    {"caf\xE9 \x81", 0, 0x81},
    {"\x8D\xE9", 0, 0x8D},
    {"\xE9\x8F", 0, 0x8F},
    {"\xE9\x90", 0, 0x90},
    {"\xE9\x9D", 0, 0x9D},
};

TEST(NameText, CharactersBeyondOneByteAndUndefinedBytesAreNamed) {
    for (const CellCase& c : RefusedCells) {
        const CellText text = ReadCellText(c.Text);
        EXPECT_FALSE(text.Latin1.has_value()) << c.Text;
        EXPECT_EQ(text.Character, c.Character) << c.Text;
        EXPECT_EQ(text.UndefinedByte, c.UndefinedByte) << c.Text;
    }
}

TEST(NameText, CellsAreShownInTheirOwnEncoding) {
    EXPECT_EQ(CellForDisplay("Caf\xC3\xA9"), "Caf\xC3\xA9");
    EXPECT_EQ(CellForDisplay("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(CellForDisplay("a\x81"
                             "b"),
              "a\xEF\xBF\xBD"
              "b");
}

struct GuardCase {
    const char* Name;
    const char* Guarded;
};

// A name that already starts with an apostrophe and a formula sign gets a second apostrophe;
// otherwise unguarding '=x would lose the user's own.
const GuardCase GuardCases[] = {
    {"=SUM(A1)", "'=SUM(A1)"},
    {"+5 shake", "'+5 shake"},
    {"-fat milk", "'-fat milk"},
    {"@home bar", "'@home bar"},
    {"'=x", "''=x"},
    {"Apple", "Apple"},
    {"'quoted", "'quoted"},
    {"", ""},
    {"a=b", "a=b"},
};

TEST(NameText, FormulaGuardRoundTrips) {
    for (const GuardCase& c : GuardCases) {
        EXPECT_EQ(GuardFormula(c.Name), c.Guarded) << c.Name;
        EXPECT_EQ(UnguardFormula(c.Guarded), c.Name) << c.Guarded;
    }
}

TEST(NameText, TrimsSpacesAndTabsOnly) {
    EXPECT_EQ(TrimBlanks(" \t52 \t"), "52");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks("a b"), "a b");
    EXPECT_EQ(TrimBlanks("\n5"), "\n5");
}

} // namespace
