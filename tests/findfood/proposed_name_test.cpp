// The name Find Food proposes: the rule the help describes, case by case.
#include "findfood/proposed_name.h"

#include <gtest/gtest.h>

namespace {

TEST(ProposedName, KeepsWholePartsOfTheFoodAndAShortServing) {
    struct Case {
        const char* longName;
        const char* shortName;
        const char* serving;
        const char* name;
    };
    const Case cases[] = {
        // Everything fits.
        {"Butter, salted", "BUTTER,WITH SALT", "1 tbsp", "Butter, salted, 1 tbsp"},
        // The food keeps its first comma parts that fit beside the serving.
        {"Beverages, coffee, brewed, prepared with tap water", "", "1 cup",
         "Beverages, coffee, brewed, 1 cup"},
        {"Cheese, cheddar, sharp, sliced", "", "1 oz", "Cheese, cheddar, sharp, 1 oz"},
        // A first part too long for the room keeps its whole words.
        {"Babyfood juice treats fruit medley toddler, frozen", "", "1 piece",
         "Babyfood juice treats, 1 piece"},
        // A first word too long keeps its first characters.
        {"Supercalifragilisticexpialidociousness, raw", "", "100 g",
         "Supercalifragilisticexpial, 100 g"},
        // A serving longer than 16 characters: its first comma part...
        {"Apples, raw, with skin", "", "1 cup, quartered or chopped",
         "Apples, raw, with skin, 1 cup"},
        // ...and then its whole words.
        {"Pie, pecan", "", "1 piece one eighth of pie", "Pie, pecan, 1 piece one"},
        // No long name: the short name in words.
        {"", "CHEESE,CHEDDAR", "1 cup", "Cheese, cheddar, 1 cup"},
        // Nothing of the serving: the food alone.
        {"Eggs, whole, raw, fresh, large, grade A, cage free", "", "",
         "Eggs, whole, raw, fresh, large"},
        // Typographic quotes and characters outside Latin-1 in single bytes.
        {"Kiwi, \xe2\x80\x98Gold3\xe2\x80\x99", "", "1 fruit", "Kiwi, 'Gold3', 1 fruit"},
        // Parts after one that does not fit are left out too.
        {"Kiwifruit, ZESPRI SunGold, raw", "", "1 fruit", "Kiwifruit, 1 fruit"},
        {"Caf\xc3\xa9 latte \xe2\x80\x94 \xe6\xbc\xa2", "", "1 cup", "Caf\xe9 latte - ?, 1 cup"},
        // Bytes that are not UTF-8 (a stray continuation, a cut sequence, an
        // overlong blank, an encoded surrogate) are one '?' each.
        {"Tea \x80 \xe2\x80 \xc0\xa0 \xed\xa0\x80", "", "1 cup", "Tea ? ?? ?? ???, 1 cup"},
    };
    for (const Case& c : cases) {
        const std::string name = findfood::ProposeName(c.longName, c.shortName, c.serving);
        EXPECT_EQ(name, c.name) << c.longName << " / " << c.serving;
        EXPECT_LE(name.size(), findfood::NameLimit) << name;
    }
}

TEST(ProposedName, NeverLongerThanTheFoodListTakes) {
    // The source's longest names and measures, and texts made to be awkward.
    const std::string longest(200, 'x');
    const std::string words = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk";
    const std::string commas = "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z,a,b,c";
    for (const std::string& food : {longest, words, commas, std::string(",,, ,"), std::string()}) {
        for (const std::string& serving :
             {std::string("1 cup"), longest, words, commas, std::string("")}) {
            const std::string name = findfood::ProposeName(food, "", serving);
            EXPECT_LE(name.size(), findfood::NameLimit) << food << " / " << serving;
            EXPECT_FALSE(name.empty() && !(food + serving).empty() &&
                         food.find_first_not_of(", ") != std::string::npos)
                << food << " / " << serving;
        }
    }
}

TEST(ProposedName, ShortNamesReadAsWords) {
    EXPECT_EQ(findfood::ShortNameAsWords("BUTTER,WITH SALT"), "Butter, with salt");
    EXPECT_EQ(findfood::ShortNameAsWords("  MILK,RED FAT,FLUID,2% MILKFAT "),
              "Milk, red fat, fluid, 2% milkfat");
    EXPECT_EQ(findfood::ShortNameAsWords(""), "");
}

} // namespace
