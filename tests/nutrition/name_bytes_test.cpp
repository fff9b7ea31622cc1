// Names between their single bytes and UTF-8, checked against bytes written
// out by hand.
#include "nutrition/name_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace nutrition;

// Valid is the answer expected from both IsUtf8 and the WellFormed flag of Utf8ToLatin1, which
// must agree.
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

TEST(NameBytes, TellsUtf8FromOtherBytes) {
    for (const Utf8Case& c : Utf8Cases) {
        EXPECT_EQ(IsUtf8(c.Text), c.Valid) << c.Text;
        // WellFormed speaks of the encoding alone: the three-byte and four-byte rows are well
        // formed although their characters have no Latin-1 byte.
        EXPECT_EQ(Utf8ToLatin1(c.Text).WellFormed, c.Valid) << c.Text;
    }
}

TEST(NameBytes, EveryByteGoesToUtf8AndBack) {
    std::string all;
    // The counter is an int because an unsigned char would wrap at 255 and never end the loop.
    // Zero is added last, to show that the length and not a terminator ends the text.
    for (int byte = 1; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    all.push_back('\0');
    const std::string utf8 = Latin1ToUtf8(all);
    // 127 one-byte characters (and the zero), 128 of two bytes.
    ASSERT_EQ(utf8.size(), 128u + 2 * 128u);
    // Byte b stands at index b - 1 up to 0x7F, so the first two-byte character, 0x80, starts at
    // index 0x7F.
    EXPECT_EQ(utf8.substr(0x7F - 1, 1), "\x7F");
    EXPECT_EQ(utf8.substr(0x7F, 2), "\xC2\x80");
    // The explicit length keeps the final zero in the expected string.
    EXPECT_EQ(utf8.substr(utf8.size() - 3, 3), std::string("\xC3\xBF\0", 3));
    const Utf8Reading back = Utf8ToLatin1(utf8);
    ASSERT_TRUE(back.Latin1.has_value());
    EXPECT_EQ(*back.Latin1, all);
    std::string appended = "kept ";
    AppendLatin1AsUtf8(appended, "Cr\xE8me");
    EXPECT_EQ(appended, "kept Cr\xC3\xA8me");
}

struct BeyondCase {
    const char* Text;
    std::uint32_t Beyond;
};

TEST(NameBytes, NamesTheFirstCharacterBeyondOneByte) {
    // The second row has two characters beyond 0xFF, and the first of them, 0x100, must be the one
    // reported.
    const BeyondCase cases[] = {
        {"Euro \xE2\x82\xAC", 0x20AC},
        {"\xC4\x80 then \xE2\x82\xAC", 0x100},
        {"Smile \xF0\x9F\x98\x80", 0x1F600},
    };
    for (const BeyondCase& c : cases) {
        const Utf8Reading reading = Utf8ToLatin1(c.Text);
        EXPECT_TRUE(reading.WellFormed) << c.Text;
        EXPECT_FALSE(reading.Latin1.has_value()) << c.Text;
        EXPECT_EQ(reading.Beyond, c.Beyond) << c.Text;
    }
    // Broken further on, a text is not UTF-8 at all, whatever came before.
    const Utf8Reading broken = Utf8ToLatin1("\xE2\x82\xAC \xE9");
    // The euro sign comes first, but the lone 0xE9 at the end spoils the whole text, so Beyond
    // stays 0 instead of naming the euro sign.
    EXPECT_FALSE(broken.WellFormed);
    EXPECT_FALSE(broken.Latin1.has_value());
    EXPECT_EQ(broken.Beyond, 0u);
}

// The values sit at the edges of the lengths: 0x7FF is the last of two bytes, 0x800 the first of
// three, 0x10000 the first of four and 0x10FFFF the last code point there is.
TEST(NameBytes, CodePointsTakeOneToFourBytes) {
    EXPECT_EQ(CodePointToUtf8(0x41), "A");
    EXPECT_EQ(CodePointToUtf8(0xE9), "\xC3\xA9");
    EXPECT_EQ(CodePointToUtf8(0x7FF), "\xDF\xBF");
    EXPECT_EQ(CodePointToUtf8(0x800), "\xE0\xA0\x80");
    EXPECT_EQ(CodePointToUtf8(0xFFFD), "\xEF\xBF\xBD");
    EXPECT_EQ(CodePointToUtf8(0x10000), "\xF0\x90\x80\x80");
    EXPECT_EQ(CodePointToUtf8(0x10FFFF), "\xF4\x8F\xBF\xBF");
}

} // namespace
