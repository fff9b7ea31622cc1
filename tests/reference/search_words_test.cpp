/*
 * Pins down how typed text becomes words, how the words become a full-text query, and how food
 * names are judged against them. SplitWords comes first: the name tests pass typed text through it
 * and hand over the resulting lower-case words, while the name itself goes in raw. MatchName
 * grades a name as no match, a match by word beginnings or a match by whole words, and
 * NameLeadsWith looks at the name's first word alone. Besides the tables of cases, MatchName is
 * compared with a slow, simple version on generated names.
 */
#include "reference/search_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using reference::Latin1NameLeadsWith;
using reference::MatchExpression;
using reference::MatchName;
using reference::NameLeadsWith;
using reference::NameMatch;
using reference::SplitWords;
using Words = std::vector<std::string>;

TEST(SplitWords, SplitsAsTheNameIndexDoes) {
    struct Case {
        std::string Text;
        Words Expected;
    };
    // Some literals are broken in two because a hex escape swallows every hex digit after it: \xa0
    // followed directly by b would be read as one number. The no-break space and the dash split
    // their text, while the sign after c is no punctuation and stays in the word. The last case
    // gives its length, 8, since a plain C string would end at the NUL.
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
        // Nor do overlong forms and encoded surrogates, which are not UTF-8.
        {"ab\xe0\x81\x81"
         "cd\xed\xa0\x80"
         "ef",
         {"ab", "cd", "ef"}},
        {std::string("nul\0byte", 8), {"nul", "byte"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitWords(c.Text), c.Expected) << c.Text;
    }
}

TEST(MatchExpression, QuotesEveryWordAndNeverPassesSyntax) {
    struct Case {
        Words In;
        std::string Expected;
    };
    // The expected words are sorted and free of repeats, so typing order does not change the
    // query. No words give an empty expression. A quote inside a word is doubled, which is how
    // SQLite keeps it within the string: a"b becomes "a""b".
    const Case cases[] = {
        {{}, ""},
        {{"chedd", "chee"}, R"("chedd"* "chee"*)"},
        {{"or", "near", "and", "not"}, R"("and"* "near"* "not"* "or"*)"},
        {{"milk", "milk", "milk"}, R"("milk"*)"},
        // SplitWords never yields a quote, but a word with one stays one
        // quoted string.
        {{"a\"b"}, R"("a""b"*)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchExpression(c.In), c.Expected);
    }
}

TEST(MatchName, WordsStartWordsOfTheNameInAnyOrder) {
    struct Case {
        const char* Name;
        const char* Text;
        NameMatch Expected;
    };
    // WholeWords needs every typed word to equal a word of the name. In "cheese ched" the first
    // does but the second only starts "cheddar", so the grade drops to Prefixes. One word that
    // starts nothing, such as "swiss", makes it None whatever the others do.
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
        // Outside ASCII: the letters belong to their word, as in the index.
        {"Cr\xc3\xa8me fra\xc3\xae"
         "che",
         "cr", NameMatch::Prefixes},
        {"Cr\xc3\xa8me fra\xc3\xae"
         "che",
         "cr\xc3\xa8me", NameMatch::WholeWords},
        {"Fra\xc3\xae"
         "che cr\xc3\xa8me",
         "fra", NameMatch::Prefixes},
        {"Cream fra\xc3\xae"
         "che",
         "cream", NameMatch::WholeWords},
        {"Cream fra\xc3\xae"
         "che",
         "fra cream", NameMatch::Prefixes},
        {"Cream\xe2\x80\x94"
         "fresh",
         "fresh cream", NameMatch::WholeWords},
        {"Cream\xc3\xa8", "cream", NameMatch::Prefixes},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchName(c.Name, SplitWords(c.Text)), c.Expected) << c.Name << " / " << c.Text;
    }
}

} // namespace

namespace {

/// The plain way: the name's words from SplitWords, each typed word looked
/// for among them.
NameMatch SlowMatch(std::string_view name, const Words& words) {
    const auto tokens = SplitWords(name);
    bool allWhole = true;
    for (const auto& word : words) {
        bool prefix = false;
        bool whole = false;
        for (const auto& token : tokens) {
            // A word equal to the token also starts it, so whole never holds without prefix.
            prefix = prefix || token.starts_with(word);
            whole = whole || token == word;
        }
        if (!prefix) {
            return NameMatch::None;
        }
        allWhole = allWhole && whole;
    }
    // With no words the loop leaves allWhole true, so the empty case has to be asked first or it
    // would count as WholeWords.
    return words.empty() ? NameMatch::None : allWhole ? NameMatch::WholeWords : NameMatch::Prefixes;
}

TEST(MatchName, AgreesWithThePlainWayOnRandomNames) {
    // Few letters, so that words meet often; separators, a letter and a
    // dash outside ASCII, and a stray byte.
    const std::vector<std::string> pieces = {
        "a", "b", "A", "1", " ", ",", "-", "\xc3\xa9", "\xe2\x80\x94", "\xff"};
    // A fixed seed gives the same names on every run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    const auto next = [&] {
        // Unsigned arithmetic wraps at 32 bits by definition. The low bits of such a generator
        // repeat after short cycles, so the index is taken from the upper half.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % pieces.size();
    };
    int matched = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string name;
        std::string text;
        for (int i = 0; i < 12; ++i) {
            name += pieces[next()];
        }
        for (int i = 0; i < 4; ++i) {
            text += pieces[next()];
        }
        // Four pieces may all be separators or stray bytes; then there are no words and both
        // versions must answer None.
        const auto words = SplitWords(text);
        const auto expected = SlowMatch(name, words);
        matched += expected != NameMatch::None ? 1 : 0;
        ASSERT_EQ(MatchName(name, words), expected) << name << " / " << text;
    }
    // Both outcomes were really met.
    EXPECT_GT(matched, 2000);
    EXPECT_LT(matched, 18000);
}

} // namespace

namespace {

TEST(NameLeadsWith, TheNamesFirstWordIsAWordTypedOrItsPlural) {
    struct Case {
        const char* Name;
        const char* Text;
        bool Expected;
    };
    // Any typed word may fit, not just the first: "raw banana" leads "Bananas". What is left of
    // the name's word must be nothing or a plural ending, "s" in Bananas and "es" in Peaches, so
    // "cake" in Cheesecake and "anas" after "ban" are refused. Separators before the first word
    // are skipped.
    const Case cases[] = {
        {"Bananas, raw", "banana", true},
        {"Bananas, raw", "raw banana", true},
        {"Peaches, canned", "PEACH", true},
        {"Cheese, cheddar", "cheese", true},
        {"Cheesecake, commercially prepared", "cheese", false},
        {"Babyfood, banana, strained", "banana", false},
        {"Bananas, raw", "ban", false},
        {"Bananas, raw", "bananass", false},
        {"  ,Bananas", "banana", true},
        {"", "banana", false},
        {"Bananas, raw", "", false},
        {"Cr\xc3\xa8mes fra\xc3\xae"
         "ches",
         "cr\xc3\xa8me", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameLeadsWith(c.Name, SplitWords(c.Text)), c.Expected)
            << '"' << c.Name << "\" for \"" << c.Text << '"';
    }
    // The user's names are single bytes: "Crèmes" in Latin-1.
    EXPECT_TRUE(Latin1NameLeadsWith("Cr\350mes", SplitWords("cr\xc3\xa8me")));
    // Octal 350 is 232, the single Latin-1 byte for the letter that UTF-8 writes as c3 a8, so the
    // two spellings must be brought together before comparing. Here the word does occur, but
    // second, and the answer is still false.
    EXPECT_FALSE(Latin1NameLeadsWith("Sauce, cr\350me", SplitWords("cr\xc3\xa8me")));
}

} // namespace
