#include "exchange/name_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace exchange;

TEST(NameText, Latin1BecomesUtf8AndBack) {
    const std::string latin1 = "Cr\xE8me br\xFBl\xE9"
                               "e \xB5g";
    const std::string utf8 = "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                             "e \xC2\xB5g";
    EXPECT_EQ(Latin1ToUtf8(latin1), utf8);
    ASSERT_TRUE(Utf8ToLatin1(utf8).has_value());
    EXPECT_EQ(*Utf8ToLatin1(utf8), latin1);
}

TEST(NameText, CharactersBeyondOneByteAreRefused) {
    EXPECT_FALSE(Utf8ToLatin1("Euro \xE2\x82\xAC").has_value());      // U+20AC
    EXPECT_FALSE(Utf8ToLatin1("Smile \xF0\x9F\x98\x80").has_value()); // U+1F600
    EXPECT_FALSE(Utf8ToLatin1("\xC5\x81\xC3\xB3"
                              "d\xC5\xBA")
                     .has_value()); // Lodz in Polish
}

struct Utf8Case {
    const char* Text;
    bool Valid;
};

const Utf8Case Utf8Cases[] = {
    {"plain", true},
    {"\xC3\xA9", true},
    {"\xE2\x82\xAC", true},
    {"\xF0\x9F\x98\x80", true},
    {"\xE9t\xE9", false},        // Latin-1 bytes
    {"\xC3", false},             // cut short
    {"\xC0\xAF", false},         // overlong slash
    {"\xED\xA0\x80", false},     // a surrogate
    {"\xF4\x90\x80\x80", false}, // past U+10FFFF
    {"\x80", false},             // a lone continuation byte
};

TEST(NameText, TellsUtf8FromOtherBytes) {
    for (const Utf8Case& c : Utf8Cases) {
        EXPECT_EQ(IsUtf8(c.Text), c.Valid) << c.Text;
    }
}

struct GuardCase {
    const char* Name;
    const char* Guarded;
};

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
