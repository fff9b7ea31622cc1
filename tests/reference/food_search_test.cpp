#include "reference/food_search.h"

#include "food_test_support.h"
#include "nutrition/food_list.h"
#include "nutrition_test_support.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

using reference::FoodSearch;
using reference::FoundFood;
using reference::SearchResults;

const char* const ReferenceDb = GRAMWISE_REFERENCE_DB;

std::vector<std::string> NamesOf(const SearchResults& results) {
    std::vector<std::string> names;
    for (const auto& food : results.Foods) {
        names.push_back(food.Name);
    }
    return names;
}

/// How many of the source's foods have, for every word, a word of the long
/// name starting with it: counted from foods.tsv with a regular expression,
/// apart from the index and the model's own matching.
int SourceCount(const std::vector<std::string>& words) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> read;
        std::ifstream foods(std::string(GRAMWISE_USDA_DIR) + "/foods.tsv");
        std::string line;
        std::getline(foods, line); // ndb, group, long_name, ...
        while (std::getline(foods, line)) {
            const auto first = line.find('\t');
            const auto second = line.find('\t', first + 1);
            const auto third = line.find('\t', second + 1);
            read.push_back(line.substr(second + 1, third - second - 1));
        }
        return read;
    }();
    std::vector<std::regex> patterns;
    for (const auto& word : words) {
        patterns.emplace_back("(^|[^A-Za-z0-9])" + word, std::regex::icase);
    }
    int count = 0;
    for (const auto& name : names) {
        bool all = true;
        for (const auto& pattern : patterns) {
            all = all && std::regex_search(name, pattern);
        }
        count += all ? 1 : 0;
    }
    return count;
}

class FoodSearchTest : public testing::Test {
protected:
    FoodSearch search{ReferenceDb};
    nutrition::FoodList none;
};

TEST_F(FoodSearchTest, WholeWordsComeBeforePrefixesThenPlainBeforeBrandedThenName) {
    const auto results = search.Search("cheeseburger", none);
    EXPECT_EQ(results.ReferenceError, "");
    ASSERT_EQ(results.Count, 24);
    const auto names = NamesOf(results);
    // Plain foods by name (a-z folded), then the branded.
    EXPECT_EQ(names[0], "Fast foods, cheeseburger, double, regular patty and bun, with condiments");
    EXPECT_EQ(names[3], "Fast Foods, cheeseburger; double, large patty; with condiments, "
                        "vegetables and mayonnaise");
    EXPECT_EQ(names[19], "Pasta mix, classic cheeseburger macaroni, unprepared");
    EXPECT_EQ(names[20], "BURGER KING, Cheeseburger");
    EXPECT_EQ(names[23], "McDONALD'S, Double Cheeseburger");
    EXPECT_EQ(results.Foods[20].Reference->Branded, true);
    EXPECT_EQ(results.Foods[19].Reference->Branded, false);

    // "cheese" itself: every name with the whole word comes before
    // "Cheeseburger" and "cheesecake", which match by prefix only.
    const auto cheese = search.Search("cheese", none);
    ASSERT_EQ(cheese.Count, SourceCount({"cheese"}));
    const std::regex whole("(^|[^A-Za-z0-9])cheese($|[^A-Za-z0-9])", std::regex::icase);
    bool prefixSeen = false;
    for (const auto& food : cheese.Foods) {
        const bool isWhole = std::regex_search(food.Name, whole);
        EXPECT_FALSE(isWhole && prefixSeen) << food.Name;
        prefixSeen = prefixSeen || !isWhole;
    }
}

TEST_F(FoodSearchTest, WordsMatchAsPrefixesInAnyOrder) {
    const auto forward = search.Search("chedd chee", none);
    const auto backward = search.Search("CHEE  chedd", none);
    EXPECT_EQ(forward.Count, 28);
    EXPECT_EQ(NamesOf(forward), NamesOf(backward));
    EXPECT_EQ(forward.Foods[0].Name, "Cheese product, pasteurized process, cheddar, reduced fat");

    // Whole words narrow the prefixes' 28 to 23, in the same order.
    const auto whole = search.Search("cheddar cheese", none);
    ASSERT_EQ(whole.Foods.size(), 23u);
    EXPECT_EQ(whole.Foods[3].Name, "Cheese, cheddar");

    struct Case {
        const char* Text;
        std::vector<std::string> Words;
    };
    const Case cases[] = {
        {"s", {"s"}},
        {"ch", {"ch"}},
        {"banan", {"banan"}},
        {"milk sk", {"milk", "sk"}},
        {"raw appl", {"raw", "appl"}},
        {"zzzq", {"zzzq"}},
        {"2", {"2"}},
    };
    for (const auto& c : cases) {
        const auto results = search.Search(c.Text, none);
        EXPECT_EQ(results.Count, SourceCount(c.Words)) << c.Text;
        EXPECT_EQ(results.Foods.size(), std::min<std::size_t>(results.Count, 100)) << c.Text;
    }
}

// What a person types most is one food's name: the foods whose names begin
// with it (the source writes most of them in the plural) come before those
// that only hold it, as "Babyfood, banana" or "Bread, banana" do.
TEST_F(FoodSearchTest, NamesBeginningWithTheWordTypedComeFirst) {
    const auto results = search.Search("banana", none);
    ASSERT_EQ(results.Count, SourceCount({"banana"}));
    const auto names = NamesOf(results);
    const auto raw = std::find(names.begin(), names.end(), "Bananas, raw");
    const auto babyfood = std::find_if(names.begin(), names.end(), [](const std::string& name) {
        return name.starts_with("Babyfood, banana");
    });
    ASSERT_NE(raw, names.end());
    ASSERT_NE(babyfood, names.end());
    EXPECT_LT(raw, babyfood);
    // Every name that begins with the word comes before every other.
    const std::regex leading("^bananas?[^A-Za-z0-9]", std::regex::icase);
    bool otherSeen = false;
    for (const auto& name : names) {
        const bool leads = std::regex_search(name, leading);
        EXPECT_FALSE(leads && otherSeen) << name;
        otherSeen = otherSeen || !leads;
    }
    EXPECT_TRUE(otherSeen);

    const auto list = testsupport::ListOf({testsupport::Food("Bread, banana", 196, 6.3),
                                           testsupport::Food("Banana, 1 medium", 105, 0.4)});
    const auto mine = search.Search("banana", list);
    ASSERT_GE(mine.Foods.size(), 2u);
    EXPECT_EQ(mine.Foods[0].Name, "Banana, 1 medium");
    EXPECT_EQ(mine.Foods[1].Name, "Bread, banana");
}

TEST_F(FoodSearchTest, EachResultHasItsGroupAndCalories) {
    const auto results = search.Search("butter salted", none);
    ASSERT_FALSE(results.Foods.empty());
    const FoundFood& butter = results.Foods[0];
    EXPECT_EQ(butter.Name, "Butter, salted");
    EXPECT_EQ(butter.Group, "Dairy and Egg Products");
    ASSERT_NE(butter.Reference, nullptr);
    EXPECT_EQ(butter.Reference->Ndb, "01001");
    EXPECT_EQ(butter.Reference->KcalPer100g, 717);
    // 717 kcal x 5.0 g / 100 = 35.85
    EXPECT_EQ(butter.Reference->FirstMeasure, "1 pat (1\" sq, 1/3\" high)");
    EXPECT_EQ(butter.Reference->KcalPerFirstMeasure, 36);
}

TEST_F(FoodSearchTest, TheUsersFoodsComeFirstWholeWordsBeforePrefixes) {
    const auto list = testsupport::ListOf({testsupport::Food("Cheeseburger, home made", 300, 15),
                                           testsupport::Food("Milk", 90, 0.1),
                                           testsupport::Food("Swiss cheese, 1 oz", 107, 7.8)});
    const auto results = search.Search("cheese", list);
    ASSERT_GE(results.Foods.size(), 3u);
    EXPECT_EQ(results.UserCount, 2);
    EXPECT_EQ(results.Count, 2 + SourceCount({"cheese"}));
    EXPECT_EQ(results.Foods[0].Name, "Swiss cheese, 1 oz");
    EXPECT_EQ(results.Foods[0].ListIndex, 2);
    EXPECT_EQ(results.Foods[0].ServingCalories, 107);
    EXPECT_EQ(results.Foods[0].From, FoundFood::Kind::UserFood);
    EXPECT_EQ(results.Foods[0].Reference, nullptr);
    EXPECT_EQ(results.Foods[1].Name, "Cheeseburger, home made");
    EXPECT_EQ(results.Foods[2].From, FoundFood::Kind::Reference);
}

TEST_F(FoodSearchTest, TheUsersAccentedNamesMatchByTheirWholeWords) {
    // The user's names are single bytes (Latin-1, written in octal: è is
    // \350); what is typed is UTF-8, as this file is.
    const char* const Creme = "Cr\350me br\373l\351e";
    const char* const Pate = "P\342t\351 de campagne";
    const auto list = testsupport::ListOf({testsupport::Food(Creme, 330, 25),
                                           testsupport::Food("Meringue", 60, 0),
                                           testsupport::Food(Pate, 320, 28)});
    struct Case {
        const char* Text;
        std::vector<std::string> Users; // the user's foods found, in order
    };
    const Case cases[] = {
        {"crème", {Creme}},
        {"brûlée crème", {Creme}},
        {"brû", {Creme}},
        {"cr", {Creme}},
        // Pieces between the accented letters are no words of the names.
        {"me", {"Meringue"}},
        {"l", {}},
        {"t", {}},
        {"pâté", {Pate}},
        {"camp pâ", {Pate}},
    };
    for (const auto& c : cases) {
        const auto results = search.Search(c.Text, list);
        ASSERT_EQ(results.UserCount, static_cast<int>(c.Users.size())) << c.Text;
        const auto names = NamesOf(results);
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + results.UserCount),
                  c.Users)
            << c.Text;
    }
}

TEST_F(FoodSearchTest, AFullFoodListFillsTheFirstHundredAndIsCounted) {
    std::vector<nutrition::FoodItem> foods;
    for (int i = 0; i < nutrition::FoodList::MaxCount; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "Food %05d", i);
        foods.push_back(testsupport::Food(name, static_cast<std::int16_t>(i % 1000), 1.0));
    }
    const auto list = testsupport::ListOf(foods);
    ASSERT_EQ(list.Count(), 16380);

    const auto all = search.Search("food", list);
    EXPECT_EQ(all.UserCount, 16380);
    EXPECT_EQ(all.Count, 16380 + SourceCount({"food"}));
    ASSERT_EQ(all.Foods.size(), 100u);
    EXPECT_EQ(all.Foods[0].Name, "Food 00000");
    EXPECT_EQ(all.Foods[99].Name, "Food 00099");

    // "food 1638" matches Food 16380.. by prefix: none (the last is 16379);
    // "food 1637" matches ten, then the reference has no "1637" word.
    const auto few = search.Search("1637 food", list);
    EXPECT_EQ(few.Count, 10);
    ASSERT_EQ(few.Foods.size(), 10u);
    EXPECT_EQ(few.Foods[9].Name, "Food 16379");
    EXPECT_EQ(search.Search("food 1638", list).UserCount, 0);
}

TEST_F(FoodSearchTest, AnyTextSearchesWithoutFailing) {
    std::string tenThousand;
    for (int i = 0; tenThousand.size() < 10000; ++i) {
        tenThousand += "w" + std::to_string(i) + ' ';
    }
    struct Case {
        std::string Text;
        const char* SameAs; // the plain words it must find the same as
    };
    const Case cases[] = {
        {"\"", ""},
        {"\"chee", "chee"},
        {"chee\"dd", "chee dd"},
        {"chee*", "chee"},
        {"*", ""},
        {"-chee", "chee"},
        {"chee -cheddar", "chee cheddar"},
        {"OR", "or"},
        {"milk OR cheese", "milk or cheese"},
        {"NOT cheese", "not cheese"},
        {"cheese AND", "cheese and"},
        {"NEAR(milk cheese)", "near milk cheese"},
        {"NEAR(", "near"},
        {"long_name:milk", "long name milk"},
        {"{long_name}: milk", "long name milk"},
        {"^milk", "milk"},
        {"milk\ncheese", "milk cheese"},
        {"milk\r\n\tskim\v", "milk skim"},
        {"(milk) + [skim]", "milk skim"},
        {"'; DROP TABLE food; --", "drop table food"},
        {"\\\"%_?", ""},
        {std::string(10000, '"'), ""},
        {std::string(10000, '*'), ""},
        {std::string(5000, 'a') + ' ' + std::string(4999, 'b'), "zzzqqq"},
        {tenThousand, "zzzqqq"},
        {std::string(10000, 'm'), "zzzqqq"},
    };
    for (const auto& c : cases) {
        const auto results = search.Search(c.Text, none);
        EXPECT_EQ(results.ReferenceError, "") << c.Text.substr(0, 40);
        const auto plain = search.Search(c.SameAs, none);
        EXPECT_EQ(results.Count, plain.Count) << c.Text.substr(0, 40);
        EXPECT_EQ(NamesOf(results), NamesOf(plain)) << c.Text.substr(0, 40);
    }
    // Every character a keyboard makes, alone and inside a word.
    for (int c = 1; c < 128; ++c) {
        const std::string one(1, static_cast<char>(c));
        EXPECT_EQ(search.Search(one, none).ReferenceError, "") << c;
        EXPECT_EQ(search.Search("mi" + one + "lk", none).ReferenceError, "") << c;
    }
    // Words that only start other words add nothing: milk's 'm' and "mi".
    EXPECT_EQ(search.Search("m mi milk", none).Count, SourceCount({"milk"}));
}

TEST(FoodSearchOpening, NoWordAsksNothingAndAMissingFileIsNamed) {
    const std::string missing = std::string(GRAMWISE_REFERENCE_DB) + ".missing";
    FoodSearch search{missing};
    const auto list = testsupport::ListOf({testsupport::Food("Milk", 90, 0.1)});
    // A text without words is no query: the file is not even looked for.
    for (const char* text : {"", "  ", "\"*\"", "-(:)-", "\n"}) {
        const auto results = search.Search(text, list);
        EXPECT_EQ(results.Count, 0);
        EXPECT_TRUE(results.Foods.empty());
        EXPECT_EQ(results.ReferenceError, "");
        EXPECT_EQ(search.Error(), "");
    }
    const auto results = search.Search("milk", list);
    EXPECT_EQ(results.ReferenceError, missing + ": No such file or directory");
    // The user's foods are found all the same.
    EXPECT_EQ(results.Count, 1);
    ASSERT_EQ(results.Foods.size(), 1u);
    EXPECT_EQ(results.Foods[0].Name, "Milk");
    EXPECT_FALSE(search.Food("01001"));
}

TEST(FoodSearchOpening, ANameIndexNamingFoodsPastTheTableIsRefused) {
    nutrition::testing::TempDirectory dir;
    const auto path = dir.Path() / "reference.db";
    std::filesystem::copy_file(GRAMWISE_REFERENCE_DB, path);
    int foodCount = 0;
    {
        FoodSearch intact{path};
        ASSERT_NE(intact.Reference(), nullptr);
        foodCount = intact.Reference()->FoodCount();
    }
    // The index's rows are its own: rows added to it name places that the
    // food table does not hold (past its end, below zero, and one that
    // would wrap to a real place as an int).
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string sql = "INSERT INTO food_name(rowid, long_name) VALUES (" +
                            std::to_string(foodCount) + ", 'zzqpast'), (" +
                            std::to_string(foodCount + 1000) +
                            ", 'zzqfar'), (-1, 'zzqbelow'), (4294967296, 'zzqwrap butter');";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    FoodSearch search{path};
    const auto list = testsupport::ListOf({testsupport::Food("zzqpast zzqbelow", 10, 0)});
    const std::string damaged =
        path.string() +
        ": the name index of the file is damaged (it names a food the file does not hold)";
    for (const char* text : {"zzqpast", "zzqfar", "zzqbelow", "zzqwrap", "butter", "zzq"}) {
        const auto results = search.Search(text, list);
        EXPECT_EQ(results.ReferenceError, damaged) << text;
        EXPECT_EQ(results.Count, results.UserCount) << text;
        for (const auto& food : results.Foods) {
            EXPECT_EQ(food.From, FoundFood::Kind::UserFood) << text;
        }
    }
    EXPECT_EQ(search.Search("zzqpast", list).UserCount, 1);
    // Words that meet no bad row still search the file.
    const auto milk = search.Search("milk skim", list);
    EXPECT_EQ(milk.ReferenceError, "");
    EXPECT_EQ(milk.Count, SourceCount({"milk", "skim"}));
}

} // namespace
