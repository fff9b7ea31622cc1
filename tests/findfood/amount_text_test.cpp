// The amount field's text and the exact decimals of a serving's label.
#include "findfood/amount_text.h"

#include <gtest/gtest.h>

namespace {

using findfood::Decimal;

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
            ASSERT_TRUE(read.has_value()) << '"' << c.text << '"';
            EXPECT_EQ(*read, c.read) << '"' << c.text << '"';
        }
    }
}

TEST(AmountText, MultipliesExactlyAndRefusesWhatDoesNotFit) {
    struct Case {
        Decimal a, b;
        const char* product; // nullptr: more than 18 digits
    };
    const Case cases[] = {
        {{2, 0}, {5, 1}, "1"},         // 2 x 0.5
        {{15, 1}, {67, 2}, "1.005"},   // 1.5 x 0.67
        {{3, 0}, {100, 0}, "300"},     // 3 x 100 g
        {{1, 3}, {1, 3}, "0.000001"},  // 0.001 x 0.001
        {{0, 0}, {999999999, 0}, "0"}, // nothing of anything
        {{999999999, 0}, {999999999, 0}, "999999998000000001"},
        {{999999999, 0}, {999999999999, 0}, nullptr},
    };
    for (const Case& c : cases) {
        const auto product = findfood::Multiply(c.a, c.b);
        if (c.product == nullptr) {
            EXPECT_FALSE(product.has_value());
        } else {
            ASSERT_TRUE(product.has_value()) << c.product;
            EXPECT_EQ(findfood::DecimalText(*product), c.product);
        }
    }
}

} // namespace
