// The amount field's text and the decimals a name shows.
#include "findfood/amount_text.h"

#include <gtest/gtest.h>

namespace {

// Accepted text comes back in one normal form, so equal amounts give equal text: "007" reads as
// "7" and ".5" as "0.5". Zero is refused like bad input. The rows with nine digits in all pass and
// those with ten do not, wherever the point stands.
TEST(AmountText, ReadsPlainDecimalsAndRefusesEverythingElse) {
    struct Case {
        const char* text;
        const char* read; // nullptr: refused
    };
    const Case cases[] = {
        {"1", "1"},
        {"2.5", "2.5"},
        {".5", "0.5"},
        {"2.", "2"},
        {"0.250", "0.25"},
        {"  3\t", "3"},
        {"007", "7"},
        {"123456789", "123456789"},
        {"1234.56789", "1234.56789"},
        {"0.00000001", "0.00000001"},
        {"", nullptr},
        {" ", nullptr},
        {".", nullptr},
        {"0", nullptr},
        {"0.000", nullptr},
        {"-1", nullptr},
        {"+1", nullptr},
        {"1e2", nullptr},
        {"1,5", nullptr},
        {"1.2.3", nullptr},
        {"1 2", nullptr},
        {"1234567890", nullptr}, // ten digits
        {"0.123456789", nullptr},
        {"\xc2\xbd", nullptr}, // a half sign
    };
    for (const Case& c : cases) {
        const auto read = findfood::ReadAmount(c.text);
        if (c.read == nullptr) {
            EXPECT_FALSE(read.has_value()) << '"' << c.text << '"';
        } else {
            // Stops here when nothing was read, because the next line dereferences the optional.
            ASSERT_TRUE(read.has_value()) << '"' << c.text << '"';
            EXPECT_EQ(*read, c.read) << '"' << c.text << '"';
        }
    }
}

TEST(AmountText, PlainDecimalsDropTrailingZerosAfterRoundingOnce) {
    struct Case {
        nutrition::WideInt numerator, denominator;
        // The most decimals the text may have, not a fixed width: 3/1 at six places is "3".
        int places;
        const char* text;
    };
    // 4/100 rounds to 0.0 at one place and then loses the point too, giving "0". Zeros before the
    // point stay, as in "300".
    const Case cases[] = {
        {1, 2, 6, "0.5"},      {3, 1, 6, "3"},         {1005, 1000, 6, "1.005"},
        {1, 3, 6, "0.333333"}, {2, 3, 6, "0.666667"},  {5, 100, 1, "0.1"}, // a half goes up
        {4, 100, 1, "0"},      {2840, 100, 1, "28.4"}, {300, 1, 1, "300"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findfood::PlainDecimal({c.numerator, c.denominator}, c.places), c.text) << c.text;
    }
}

} // namespace
