/*
 * Tables pair texts with the pieces expected from two splitters that treat a separator at the end
 * differently: a final tab leaves an empty last piece, a final line feed does not.
 */
#include "nutrition/text_split.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using Pieces = std::vector<std::string_view>;

TEST(TextSplit, KeepsEveryPieceBetweenSeparators) {
    struct Case {
        std::string_view Text;
        Pieces Expected;
    };
    const Case cases[] = {
        {"a\tb\tc", {"a", "b", "c"}},
        {"a\tb\t", {"a", "b", ""}},
        {"\t\t", {"", "", ""}},
        {"", {""}},
        {"one", {"one"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nutrition::SplitAt(c.Text, '\t'), c.Expected) << c.Text;
    }
}

TEST(TextSplit, LinesLoseTheirLineFeedAndOneCarriageReturn) {
    struct Case {
        std::string_view Text;
        Pieces Expected;
    };
    // At most one carriage return goes from each line's end, even without a line feed after it, so
    // "a\r\r\nb\r" gives "a\r" and "b".
    const Case cases[] = {
        {"a\r\n\nb", {"a", "", "b"}},
        {"a\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"\n", {""}},
        {"", {}},
        {"a\r\r\nb\r", {"a\r", "b"}},
        {"a\rb", {"a\rb"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nutrition::LinesOf(c.Text), c.Expected) << c.Text;
    }
}

} // namespace
