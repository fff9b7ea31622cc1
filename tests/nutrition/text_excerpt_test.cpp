/*
 * Checks that Excerpt returns the first line of a text up to a given number of characters and adds
 * an ellipsis when something was left out.
 */
#include "nutrition/text_excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace nutrition {
namespace {

TEST(Excerpt, QuotesALineAtMostAndSaysWhereItCut) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t most;
        std::string excerpt;
    };
    // The ellipsis comes on top of the limit, so five letters and the sign are six characters.
    // Bytes that are no UTF-8 count one by one.
    const Case cases[] = {
        {"short", "Soup", 5, "Soup"},
        {"exactly the most", "Soups", 5, "Soups"},
        {"one more", "Soupss", 5, "Soups\u2026"},
        {"a line break first", "So\nup", 5, "So\u2026"},
        {"a carriage return", "So\rup", 5, "So\u2026"},
        {"empty", "", 5, ""},
        // Characters, not bytes: "é" is two bytes and is never split.
        {"two-byte letters", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 5,
         "\u00e9\u00e9\u00e9\u00e9\u00e9\u2026"},
        {"a three-byte sign at the cut", "abcd\u20ac\u20ac", 5, "abcd\u20ac\u2026"},
        {"bytes that are no UTF-8", "\xff\xfe\xfd\xfc\xfb\xfa", 5, "\xff\xfe\xfd\xfc\xfb\u2026"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Excerpt(c.text, c.most), c.excerpt) << c.what;
    }
}

TEST(Excerpt, AHugeKeyCostsALine) {
    const std::string key(10 * 1024 * 1024, 'k');
    // Without a second argument the limit is ExcerptLength, however long the text is.
    const std::string excerpt = Excerpt(key);
    EXPECT_EQ(excerpt, std::string(ExcerptLength, 'k') + "\u2026");
}

} // namespace
} // namespace nutrition
