#include "reference/search_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using reference::MatchExpression;
using reference::MatchName;
using reference::NameMatch;
using reference::SplitWords;
using Words = std::vector<std::string>;

TEST(SplitWords, SplitsAsTheNameIndexDoes) {
    struct Case {
        std::string Text;
        Words Expected;
    };
    const Case cases[] = {
        {"", {}},
        {"   \t\n", {}},
        {"Cheese, cheddar", {"cheese", "cheddar"}},
        {"CHEDD chee", {"chedd", "chee"}},
        {"McDonald's", {"mcdonald", "s"}},
        {"2% milk", {"2", "milk"}},
        {"\"a\" * - OR NEAR(b c)", {"a", "or", "near", "b", "c"}},
        {"fat-free\r\nyogurt", {"fat", "free", "yogurt"}},
        {"\"\"\"", {}},
        {"***", {}},
        {"Kiwifruit, ZESPRI SunGold", {"kiwifruit", "zespri", "sungold"}},
        // Letters outside ASCII stay in their word (unchanged: SQLite folds
        // them); Latin-1 and general punctuation separate words.
        {"cr\xc3\xa8me br\xc3\xbbl\xc3\xa9", {"cr\xc3\xa8me", "br\xc3\xbbl\xc3\xa9"}},
        {"a\xc2\xa0"
         "b\xe2\x80\x94"
         "c\xc2\xbd",
         {"a", "b", "c\xc2\xbd"}},
        // Bytes that are not UTF-8 separate words and never reach SQLite.
        {"ab\xff"
         "cd\xc3",
         {"ab", "cd"}},
        {std::string("nul\0byte", 8), {"nul", "byte"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitWords(c.Text), c.Expected) << c.Text;
    }
}

TEST(MatchExpression, QuotesEveryWordAndNeverPassesSyntax) {
    struct Case {
        Words In;
        bool Whole;
        std::string Expected;
    };
    const Case cases[] = {
        {{}, false, ""},
        {{"chedd", "chee"}, false, R"("chedd"* "chee"*)"},
        {{"chedd", "chee"}, true, R"("chedd" "chee")"},
        {{"or", "near", "and", "not"}, false, R"("and"* "near"* "not"* "or"*)"},
        {{"milk", "milk", "milk"}, true, R"("milk")"},
        // SplitWords never yields a quote, but a word with one stays one
        // quoted string.
        {{"a\"b"}, false, R"("a""b"*)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchExpression(c.In, c.Whole), c.Expected);
    }
}

TEST(MatchName, WordsStartWordsOfTheNameInAnyOrder) {
    struct Case {
        const char* Name;
        const char* Text;
        NameMatch Expected;
    };
    const Case cases[] = {
        {"Cheese, cheddar", "chedd chee", NameMatch::Prefixes},
        {"Cheese, cheddar", "cheddar cheese", NameMatch::WholeWords},
        {"Cheese, cheddar", "CHEESE", NameMatch::WholeWords},
        {"Cheese, cheddar", "cheese ched", NameMatch::Prefixes},
        {"Cheese, cheddar", "heese", NameMatch::None},
        {"Cheese, cheddar", "cheese swiss", NameMatch::None},
        {"Cheese, cheddar", "cheeses", NameMatch::None},
        // Two words may start the same word of the name.
        {"Cheese, cheddar", "c ch che", NameMatch::Prefixes},
        {"Milk, 2% fat", "2 milk", NameMatch::WholeWords},
        {"Bananas, raw", "banana", NameMatch::Prefixes},
        {"Bananas, raw", "", NameMatch::None},
        {"Pie, apple                       ", "pie", NameMatch::WholeWords},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchName(c.Name, SplitWords(c.Text)), c.Expected) << c.Name << " / " << c.Text;
    }
}

} // namespace
