// A food's name: its padded key, the name as shown, the food list's order,
// and the blanks trimmed off names and numbers.
#include "nutrition/blanks.h"
#include "nutrition/food_name.h"
#include "nutrition/whole_division.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace nutrition {
namespace {

using namespace std::string_view_literals;

// The resize does two jobs: it fills a short name with blanks and cuts a longer one, so the result
// is exactly FoodName::Length bytes either way. Padded("Q") is a Q followed by blanks.
std::string Padded(std::string_view name) {
    std::string padded(name);
    padded.resize(FoodName::Length, ' ');
    return padded;
}

TEST(FoodName, TypedTextStopsAtAZeroAndAt33Characters) {
    struct Case {
        std::string_view Typed;
        std::string_view Key;
        std::string_view Shown;
    };
    // Blanks in front are part of the name and stay; only those at the end are padding. The last
    // row is 34 characters long, so its second exclamation mark is dropped. The sv suffix keeps
    // the bytes after the zero in the literal; a plain literal would become a view that ends
    // there, and the row would test nothing.
    const Case cases[] = {
        {"Apple, raw", "Apple, raw                       ", "Apple, raw"},
        {"", "                                 ", ""},
        {"  indented  ", "  indented                       ", "  indented"},
        {"Apple\0pie"sv, "Apple                            ", "Apple"},
        {"Thirty-four characters long, yes!!", "Thirty-four characters long, yes!",
         "Thirty-four characters long, yes!"},
    };
    for (const Case& c : cases) {
        const FoodName name(c.Typed);
        EXPECT_EQ(name.Key(), c.Key) << c.Typed;
        EXPECT_EQ(name.Shown(), c.Shown) << c.Typed;
        // Typed text loses everything from its first zero, so Unpadded and Shown agree here. They
        // part only for held names, as the next test shows.
        EXPECT_EQ(name.Unpadded(), c.Shown) << c.Typed;
    }
    EXPECT_EQ(FoodName().Key(), Padded(""));
}

TEST(FoodName, AHeldNameKeepsItsZeroBytesButShowsUpToTheFirst) {
    const std::string_view held = "Apple\0pie                        "sv;
    const FoodName name = FoodName::Held(held);
    EXPECT_EQ(name.Key(), held);
    EXPECT_EQ(name.Shown(), "Apple");
    // Unpadded takes off only the blanks at the end, so the zero and the letters after it remain,
    // while Shown stops at that zero.
    EXPECT_EQ(name.Unpadded(), "Apple\0pie"sv);
    // Both names show as Apple, yet their bytes differ, and equality goes by the bytes.
    EXPECT_NE(name, FoodName("Apple"));
}

TEST(FoodName, ComparesByTheFoodListsRule) {
    struct Case {
        std::string_view A;
        std::string_view B;
        int Order;
    };
    // Each literal with an accented letter is split after its escape, because the c of clair is a
    // hex digit and would be read as part of it. Apple sorts before Apples since its padding blank
    // is less than S.
    const Case cases[] = {
        {"apple", "APPLE", 0},
        {"Apple", "Apple   ", 0},
        {"Apple", "Apples", -1},
        {"Zebra", "apple", 1},
        // Only a-z fold: an accented capital stays apart from its small letter.
        {"\xC9"
         "clair",
         "\xE9"
         "clair",
         -1},
        // Unsigned bytes: an accented letter sorts after every plain one.
        {"\xE9", "z", 1},
        // [ sorts after a as well as after Z, since a folds to A.
        {"[", "a", 1},
        {"[", "Z", 1},
    };
    for (const Case& c : cases) {
        const FoodName a(c.A);
        const FoodName b(c.B);
        EXPECT_EQ(a.Compare(b), c.Order) << c.A << " , " << c.B;
        // Swapping the names must flip the sign, or a search by halving could go the wrong way.
        EXPECT_EQ(b.Compare(a), -c.Order) << c.B << " , " << c.A;
        EXPECT_EQ(a.SameFoodAs(b), c.Order == 0) << c.A << " , " << c.B;
        // Folded keys must be equal exactly when Compare gives 0, so that either may decide
        // whether two names are the same food.
        EXPECT_EQ(a.Folded() == b.Folded(), c.Order == 0) << c.A << " , " << c.B;
    }
    EXPECT_EQ(std::string_view(FoodName("aBc[").Folded().data(), 4), "ABC[");
}

TEST(FoodName, EqualityIsOfTheBytesCaseIncluded) {
    EXPECT_EQ(FoodName("Apple"), FoodName("Apple"));
    // Held pads a short name too, or its bytes would differ from those of the typed one.
    EXPECT_EQ(FoodName("Apple"), FoodName::Held("Apple"));
    EXPECT_NE(FoodName("Apple"), FoodName("APPLE"));
    EXPECT_TRUE(FoodName("Apple").SameFoodAs(FoodName("APPLE")));
}

TEST(FoodName, AKeyEndsAtItsZeroWhichCountsAsACharacter) {
    const std::string name = Padded("Q");
    // After the Q the name has a blank and the key its ending zero; the blank is greater, so the
    // name sorts after the key. The padded key on the next line has blanks there as well and
    // compares equal.
    EXPECT_EQ(CompareNameWithKey(name, "Q"), 1);
    EXPECT_EQ(CompareNameWithKey(name, Padded("q")), 0);
    EXPECT_EQ(CompareNameWithKey(name, "R"), -1);
    EXPECT_EQ(CompareNameWithKey(Padded("Pear"), "pear\0junk"sv), 1);
    // Past 33 characters nothing counts.
    EXPECT_EQ(CompareNameWithKey(Padded("x"), Padded("x") + "zzz"), 0);
}

TEST(Blanks, TrimTakesBlanksOffTheEndsOnly) {
    struct Case {
        std::string_view Text;
        std::string_view End;
        std::string_view Both;
    };
    // Without a second argument only blanks are trimmed, so a tab stays and also shields whatever
    // lies behind it. Blanks between characters are kept.
    const Case cases[] = {
        {"  95  ", "  95", "95"}, {"95", "95", "95"},     {"     ", "", ""}, {"", "", ""},
        {" 1 5 ", " 1 5", "1 5"}, {"\t7 ", "\t7", "\t7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimEnd(c.Text), c.End) << '"' << c.Text << '"';
        EXPECT_EQ(Trim(c.Text), c.Both) << '"' << c.Text << '"';
    }
    // The second argument lists the characters to trim, in whatever mixture they stand at the
    // ends.
    EXPECT_EQ(Trim(" \t52\t ", " \t"), "52");
    EXPECT_EQ(Trim("\ta\t \t", " \t"), "a");
}

TEST(WholeDivision, RoundsToTheNearestAndHalvesAwayFromZero) {
    struct Case {
        std::int64_t Numerator;
        std::int64_t Divisor;
        std::int64_t Quotient;
    };
    // The rows sit on both sides of each half: 3/7 goes to 0 and 4/7 to 1, while 7/2 is 3.5 and
    // goes to 4, or to -4 when negative. The last numerator needs 62 bits, more than a double
    // holds exactly, so a division through floating point would lose its final 1.
    const Case cases[] = {
        {0, 7, 0},
        {3, 7, 0},
        {4, 7, 1},
        {-3, 7, 0},
        {-4, 7, -1},
        {7, 2, 4},
        {-7, 2, -4},
        {5, 2, 3},
        {-5, 2, -3},
        {14, 7, 2},
        {149, 100, 1},
        {150, 100, 2},
        {-150, 100, -2},
        {229369, 7, 32767}, // seven days at the largest calories
        {-229376, 7, -32768},
        {(std::int64_t{1} << 61) + 1, 2, (std::int64_t{1} << 60) + 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DivideHalfAway(c.Numerator, c.Divisor), c.Quotient)
            << c.Numerator << " / " << c.Divisor;
    }
}

} // namespace
} // namespace nutrition
