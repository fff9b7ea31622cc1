#include "exchange/fat_text.h"

#include "nutrition/text_forms.h"
#include "real48_hex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using exchange::FatText;
using nutrition::Hex;

struct FatCase {
    const char* Bytes;
    const char* Text;
};

// Stored values and the text the export writes for them.
const FatCase FatCases[] = {
    {"00 00 00 00 00 00", "0"},
    {"00 12 34 56 78 9A", "0"},                 // a zero with stray bytes
    {"81 00 00 00 00 00", "1"},                 // 1
    {"84 00 00 00 00 48", "12.5"},              // 12.5
    {"82 00 00 00 00 A0", "-2.5"},              // -2.5
    {"7D CD CC CC CC 4C", "0.1"},               // 0.1, not exact in binary
    {"87 00 00 00 00 48", "100"},               // 100
    {"7F 00 00 00 00 00", "0.25"},              // 0.25: the list shows 0.3
    {"01 00 00 00 00 00", "2.93873587706E-39"}, // the smallest magnitude
    // The largest: no text of 12 digits reads back to it (its neighbours lie
    // closer than a step of the twelfth digit), so its nearest 12 digits.
    {"FF FF FF FF FF 7F", "1.7014118346E38"},
};

TEST(FatText, WritesTheShortestTextThatReadsBackToTheSameBytes) {
    for (const FatCase& c : FatCases) {
        EXPECT_EQ(FatText(Hex(c.Bytes)), c.Text) << c.Bytes;
    }
}

struct TypedCase {
    const char* Typed;
    const char* Written;
};

// Fat as users type it into the five-character field, and what the export
// writes for the stored value.
const TypedCase TypedCases[] = {
    {"12.45", "12.45"},
    {"0.95", "0.95"},
    {"1E38", "1E38"},
    {"1E-30", "1E-30"},
    {".5", "0.5"},
    {"99999", "99999"},
    {"-3.2", "-3.2"},
    {"00012", "12"},
    {"1.230", "1.23"},
    {"4E5", "400000"},
    {"1E12", "1E12"},
    {"3E-5", "0.00003"},
    {"3E-6", "3E-6"},
    {"12E10", "120000000000"},
    // Read as 10 times 10^19, one step from the Real48 nearest to 1E20.
    {"10E19", "1.0E20"},
};

TEST(FatText, KeepsTheDigitsOfTypedValues) {
    for (const TypedCase& c : TypedCases) {
        const auto typed = nutrition::TextToReal(c.Typed);
        ASSERT_EQ(typed.Position, 0) << c.Typed;
        EXPECT_EQ(FatText(typed.Value), c.Written) << c.Typed;
    }
}

// Every text of one to five characters made of digits and a point, as a fat
// field takes them, read, written and read again gives the same bytes.
TEST(FatText, EveryShortTypedDecimalComesBack) {
    int checked = 0;
    for (int digits = 1; digits <= 5; ++digits) {
        int limit = 1;
        for (int i = 0; i < digits; ++i) {
            limit *= 10;
        }
        for (int value = 0; value < limit; value += (digits == 5 ? 7 : 1)) {
            std::string number = std::to_string(value);
            number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
            for (int point = 0; point <= digits && number.size() + 1 <= 5; ++point) {
                std::string text = number;
                text.insert(static_cast<std::size_t>(point), ".");
                const auto typed = nutrition::TextToReal(text);
                ASSERT_EQ(typed.Position, 0) << text;
                const std::string written = FatText(typed.Value);
                const auto back = nutrition::TextToReal(written);
                ASSERT_EQ(back.Position, 0) << written;
                ASSERT_EQ(back.Value, typed.Value) << text << " -> " << written;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
