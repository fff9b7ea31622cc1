#include "nutrition/food_list.h"

#include "nutrition_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace nutrition {
namespace {

using testing::FoodNamed;
using testing::NameOf;
using testing::Padded;

std::vector<std::string> Names(const FoodList& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) {
        names.push_back(NameOf(list.At(i)));
    }
    return names;
}

FoodList Loaded(const std::vector<std::string>& names) {
    FoodList list;
    list.SetLoading(true);
    for (const std::string& name : names) {
        EXPECT_EQ(list.Insert(FoodNamed(name)), FoodList::InsertResult::Inserted);
    }
    list.SetLoading(false);
    return list;
}

TEST(FoodListCompare, OrdersNamesByFoldedUnsignedBytes) {
    struct Case {
        const char* item;
        std::string key; // as passed: padded names are whole items
        int expected;
    };
    const Case cases[] = {
        {"apple", Padded("APPLE"), 0},
        {"zucchini", Padded("Zucchini"), 0},
        {"Apple", Padded("Apple pie"), -1}, // the blank after "Apple" sorts first
        {"Apple pie", Padded("Apple"), 1},
        {"9 grain bread", Padded("Almond"), -1}, // digits before letters
        {"_snack", Padded("zucchini"), 1},       // underscore after every letter
        {"_snack", Padded("ZUCCHINI"), 1},
        {"[x]", Padded("Z"), 1},
        {"\351clair", Padded("zz"), 1},        // bytes above 127 compare unsigned
        {"\351clair", Padded("\311CLAIR"), 1}, // and do not fold
        {"a", Padded("b"), -1},
        // Only the first 33 characters of a key count.
        {"abcdefghijklmnopqrstuvwxyzabcdefg", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGXYZ", 0},
        // A meal entry: 33 characters and its terminating zero.
        {"Bagel", Padded("bagel") + '\0', 0},
        // A short key's terminating zero counts: "Q" compares two positions.
        {"Quince", "Q", 1},
        {"Pear", "Q", -1},
        {"Q", "q", 1},                           // a blank, not a zero, follows Q
        {"Quince", std::string("Q\0ZZZ", 5), 1}, // the key ends at its first zero
    };
    const FoodList list;
    for (const Case& c : cases) {
        EXPECT_EQ(list.Compare(FoodNamed(c.item), c.key), c.expected)
            << "item '" << c.item << "' key '" << c.key << "'";
    }
}

TEST(FoodListCompare, LoadingMakesEveryItemSortBeforeTheKey) {
    FoodList list;
    list.SetLoading(true);
    EXPECT_EQ(list.Compare(FoodNamed("apple"), Padded("apple")), -1);
    EXPECT_EQ(list.Compare(FoodNamed("zebra"), Padded("apple")), -1);
}

TEST(FoodListInsert, KeepsNamesInOrderAndRefusesEqualNames) {
    FoodList list;
    const char* inserts[] = {"Zucchini", "apple", "Apple pie", "_snack", "9 grain bread", "banana"};
    for (const char* name : inserts) {
        EXPECT_EQ(list.Insert(FoodNamed(name)), FoodList::InsertResult::Inserted) << name;
    }
    EXPECT_EQ(list.Insert(FoodNamed("APPLE", 99)), FoodList::InsertResult::Duplicate);
    EXPECT_EQ(list.Insert(FoodNamed("zucchini")), FoodList::InsertResult::Duplicate);

    const std::vector<std::string> expected = {Padded("9 grain bread"), Padded("apple"),
                                               Padded("Apple pie"),     Padded("banana"),
                                               Padded("Zucchini"),      Padded("_snack")};
    EXPECT_EQ(Names(list), expected);
    EXPECT_EQ(list.At(1).Calories, 0) << "the refused APPLE must not replace apple";
}

TEST(FoodListSearch, LetterJumpFindsFirstFoodNotBeforeTheLetter) {
    const FoodList list = Loaded({"apple", "Banana", "peach", "Pear", "radish", "Rye", "yam"});
    struct Case {
        const char* key;
        int index;
    };
    const Case cases[] = {{"A", 0}, {"B", 1}, {"C", 2}, {"P", 2}, {"Q", 4},
                          {"R", 4}, {"S", 6}, {"Y", 6}, {"Z", 7}};
    for (const Case& c : cases) {
        const FoodList::SearchResult result = list.Search(c.key);
        EXPECT_FALSE(result.Found) << c.key;
        EXPECT_EQ(result.Index, c.index) << c.key;
    }
}

TEST(FoodListSearch, FindsWholeNamesAndInsertionPlaces) {
    const FoodList list = Loaded({"apple", "Banana", "peach", "Pear", "radish"});
    struct Case {
        std::string key;
        bool found;
        int index;
    };
    const Case cases[] = {
        {Padded("APPLE"), true, 0},        {Padded("pear"), true, 3},  {Padded("radish"), true, 4},
        {Padded("Apricot"), false, 1},     {Padded("Zest"), false, 5}, {Padded("0"), false, 0},
        {Padded("peach") + '\0', true, 2}, {"peach", false, 2}, // unpadded, the key's zero sorts
                                                                // before the food's blank
    };
    for (const Case& c : cases) {
        const FoodList::SearchResult result = list.Search(c.key);
        EXPECT_EQ(result.Found, c.found) << c.key;
        EXPECT_EQ(result.Index, c.index) << c.key;
    }
}

TEST(FoodListSearch, EmptyListAndLoadingGiveTheEnd) {
    FoodList empty;
    EXPECT_FALSE(empty.Search("A").Found);
    EXPECT_EQ(empty.Search("A").Index, 0);

    FoodList list = Loaded({"apple", "banana"});
    list.SetLoading(true);
    const FoodList::SearchResult result = list.Search(Padded("apple"));
    EXPECT_FALSE(result.Found);
    EXPECT_EQ(result.Index, 2);
}

TEST(FoodListLoading, KeepsFileOrderAndEqualNames) {
    const FoodList list = Loaded({"cherry", "Apple", "apple", "banana", "APPLE"});
    const std::vector<std::string> expected = {Padded("cherry"), Padded("Apple"), Padded("apple"),
                                               Padded("banana"), Padded("APPLE")};
    EXPECT_EQ(Names(list), expected);
    EXPECT_FALSE(list.Loading());
}

TEST(FoodListLoading, SearchMeetsWhicheverEqualNameTheHalvingReachesFirst) {
    // Halving over five items looks at index 2 first: the middle of three
    // equal names, not the first of them.
    const FoodList list = Loaded({"apple", "bean", "Bean", "BEAN", "corn"});
    const FoodList::SearchResult result = list.Search(Padded("bean"));
    EXPECT_TRUE(result.Found);
    EXPECT_EQ(result.Index, 2);
}

TEST(FoodListLoading, AnUnorderedListIsHalvedAsItStands) {
    FoodList list = Loaded({"cherry", "apple", "banana"});
    // "cherry" sits before the middle, so the halving goes right and misses it.
    const FoodList::SearchResult cherry = list.Search(Padded("cherry"));
    EXPECT_FALSE(cherry.Found);
    EXPECT_EQ(cherry.Index, 3);
    EXPECT_TRUE(list.Search(Padded("apple")).Found);

    // So a second "cherry" is let in, at the end.
    EXPECT_EQ(list.Insert(FoodNamed("Cherry")), FoodList::InsertResult::Inserted);
    const std::vector<std::string> expected = {Padded("cherry"), Padded("apple"), Padded("banana"),
                                               Padded("Cherry")};
    EXPECT_EQ(Names(list), expected);
}

TEST(FoodListCapacity, StartsAt1500AndGrowsByFiveWithoutMovingItems) {
    FoodList list;
    EXPECT_EQ(list.Capacity(), 1500);
    char name[16];
    for (int i = 0; i < 1500; ++i) {
        std::snprintf(name, sizeof name, "food %05d", 2 * i + 1);
        ASSERT_EQ(list.Insert(FoodNamed(name)), FoodList::InsertResult::Inserted);
    }
    EXPECT_EQ(list.Capacity(), 1500);
    const FoodItem* const last = &list.At(1499);
    const FoodItem* const first = &list.At(0);

    // The 1501st food goes to the front: every reference moves, no item does.
    ASSERT_EQ(list.Insert(FoodNamed("food 00000")), FoodList::InsertResult::Inserted);
    EXPECT_EQ(list.Capacity(), 1505);
    EXPECT_EQ(&list.At(1), first);
    EXPECT_EQ(&list.At(1500), last);
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "food %05d", 2 * i + 2);
        ASSERT_EQ(list.Insert(FoodNamed(name)), FoodList::InsertResult::Inserted);
    }
    EXPECT_EQ(list.Count(), 1506);
    EXPECT_EQ(list.Capacity(), 1510);
    EXPECT_EQ(&list.At(1505), last);
}

// The list that inserting each food while loading leaves.
FoodList LoadedOneByOne(const std::vector<FoodItem>& foods) {
    FoodList list;
    list.SetLoading(true);
    for (const FoodItem& food : foods) {
        list.Insert(food);
    }
    list.SetLoading(false);
    return list;
}

// A table taken whole ends as inserting its foods one by one while loading
// would leave it: the same foods in the same order, the same room reported.
TEST(FoodListAdopt, EndsAsLoadingEachFoodWould) {
    for (const int count :
         {0, 1, 1500, 1501, 1505, 1506, 3000, FoodList::MaxCount, FoodList::MaxCount + 3}) {
        std::vector<FoodItem> foods;
        for (int i = 0; i < count; ++i) {
            // Out of order and with equal names, as a file may hold them.
            const std::string name = "food " + std::to_string((count - i) / 2);
            foods.push_back(FoodNamed(name, static_cast<std::int16_t>(i)));
        }
        FoodList loaded = LoadedOneByOne(foods);

        FoodList adopted;
        adopted.Adopt(foods);
        ASSERT_EQ(adopted.Count(), loaded.Count()) << count;
        EXPECT_EQ(adopted.Capacity(), loaded.Capacity()) << count;
        EXPECT_FALSE(adopted.Loading());
        for (int i = 0; i < adopted.Count(); ++i) {
            ASSERT_EQ(adopted.At(i), loaded.At(i)) << count << " foods, at " << i;
        }
    }
}

TEST(FoodListAdopt, AdoptedFoodsStayPutAndTheListWorksOnAsEver) {
    FoodList list;
    list.Adopt({FoodNamed("banana"), FoodNamed("cherry")});
    const FoodItem* const banana = &list.At(0);
    EXPECT_EQ(list.Insert(FoodNamed("apple")), FoodList::InsertResult::Inserted);
    EXPECT_EQ(list.Insert(FoodNamed("Banana")), FoodList::InsertResult::Duplicate);
    EXPECT_EQ(&list.At(1), banana);
    list.AtDelete(1);
    EXPECT_EQ(list.Insert(FoodNamed("date")), FoodList::InsertResult::Inserted);
    // A list that holds foods gets copies after its last item.
    list.Adopt({FoodNamed("aardvark")});
    const std::vector<std::string> expected = {Padded("apple"), Padded("cherry"), Padded("date"),
                                               Padded("aardvark")};
    EXPECT_EQ(Names(list), expected);
}

// The first change of an adopted table, whichever it is, leaves the list as
// the same change leaves a list loaded one food at a time.
TEST(FoodListAdopt, TheFirstChangeActsAsOnALoadedList) {
    struct Change {
        const char* What;
        void (*Apply)(FoodList&);
    };
    const Change changes[] = {
        {"insert at the front", [](FoodList& l) { l.Insert(FoodNamed("aaa")); }},
        {"insert at the end", [](FoodList& l) { l.Insert(FoodNamed("zzz")); }},
        {"insert a duplicate", [](FoodList& l) { l.Insert(FoodNamed("FOOD 2")); }},
        {"delete the first", [](FoodList& l) { l.AtDelete(0); }},
        {"delete the last", [](FoodList& l) { l.AtDelete(l.Count() - 1); }},
        {"delete outside", [](FoodList& l) { l.AtDelete(l.Count()); }},
        {"replace", [](FoodList& l) { l.ReplaceAt(2, FoodNamed(NameOf(l.At(2)), 99)); }},
        {"adopt more",
         [](FoodList& l) {
             l.Adopt({FoodNamed("food 9"), FoodNamed("food 0")});
         }},
    };
    // Past the room reported at creation, so the first insert also grows it.
    std::vector<FoodItem> foods;
    for (int i = 0; i < FoodList::InitialCapacity + 1; ++i) {
        foods.push_back(FoodNamed("food " + std::to_string(i + 1), static_cast<std::int16_t>(i)));
    }
    std::sort(foods.begin(), foods.end(),
              [](const FoodItem& a, const FoodItem& b) { return NameOf(a) < NameOf(b); });
    for (const Change& change : changes) {
        FoodList loaded = LoadedOneByOne(foods);
        FoodList adopted;
        adopted.Adopt(foods);

        change.Apply(loaded);
        change.Apply(adopted);
        EXPECT_EQ(Names(adopted), Names(loaded)) << change.What;
        EXPECT_EQ(adopted.Capacity(), loaded.Capacity()) << change.What;
        for (int i = 0; i < adopted.Count(); ++i) {
            ASSERT_EQ(adopted.At(i), loaded.At(i)) << change.What << ", at " << i;
        }
        // And the list works on: a later insert lands in order.
        EXPECT_EQ(adopted.Insert(FoodNamed("food 0a")), loaded.Insert(FoodNamed("food 0a")))
            << change.What;
        EXPECT_EQ(Names(adopted), Names(loaded)) << change.What;
    }
}

TEST(FoodListCapacity, AFullListRefusesAndKeepsEverything) {
    FoodList list;
    list.SetLoading(true);
    char name[16];
    for (int i = 0; i < FoodList::MaxCount; ++i) {
        std::snprintf(name, sizeof name, "food %05d", i);
        ASSERT_EQ(list.Insert(FoodNamed(name, static_cast<std::int16_t>(i))),
                  FoodList::InsertResult::Inserted);
    }
    EXPECT_EQ(list.Insert(FoodNamed("one too many")), FoodList::InsertResult::Full);
    list.SetLoading(false);
    // 1500 and 2976 steps of five reach the limit exactly.
    EXPECT_EQ(list.Capacity(), FoodList::MaxCount);

    struct Case {
        const char* name;
        FoodList::InsertResult result;
    };
    const Case cases[] = {
        {"aaa new", FoodList::InsertResult::Full},
        {"zzz new", FoodList::InsertResult::Full},
        {"FOOD 00042", FoodList::InsertResult::Duplicate},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list.Insert(FoodNamed(c.name)), c.result) << c.name;
    }
    ASSERT_EQ(list.Count(), FoodList::MaxCount);
    for (int i = 0; i < list.Count(); ++i) {
        ASSERT_EQ(list.At(i).Calories, i);
    }
    // Room made by a removal can be used again.
    list.AtDelete(0);
    EXPECT_EQ(list.Insert(FoodNamed("aaa new")), FoodList::InsertResult::Inserted);
    EXPECT_EQ(NameOf(list.At(0)), Padded("aaa new"));
}

TEST(FoodListAtDelete, PlacesOfRemovedFoodsAreReusedWithoutDisturbingOthers) {
    // Random inserts and removals against a plain sorted model; every food
    // carries its own number, so a place given to two foods at once, or a
    // food overwritten in place, shows as a wrong number.
    FoodList list;
    std::vector<std::pair<std::string, int>> model;
    std::mt19937 engine(7);
    char name[16];
    for (int step = 0; step < 20000; ++step) {
        if (model.empty() || engine() % 3 != 0) {
            std::snprintf(name, sizeof name, "FOOD %04u", static_cast<unsigned>(engine() % 3000));
            const auto number = static_cast<std::int16_t>(step % 30000);
            const auto at = std::lower_bound(
                model.begin(), model.end(), Padded(name),
                [](const auto& entry, const std::string& key) { return entry.first < key; });
            const bool duplicate = at != model.end() && at->first == Padded(name);
            ASSERT_EQ(list.Insert(FoodNamed(name, number)), duplicate
                                                                ? FoodList::InsertResult::Duplicate
                                                                : FoodList::InsertResult::Inserted);
            if (!duplicate) {
                model.insert(at, {Padded(name), number});
            }
        } else {
            const auto index = static_cast<int>(engine() % model.size());
            list.AtDelete(index);
            model.erase(model.begin() + index);
        }
    }
    ASSERT_EQ(list.Count(), static_cast<int>(model.size()));
    std::set<const FoodItem*> places;
    for (int i = 0; i < list.Count(); ++i) {
        ASSERT_EQ(NameOf(list.At(i)), model[static_cast<std::size_t>(i)].first) << i;
        ASSERT_EQ(list.At(i).Calories, model[static_cast<std::size_t>(i)].second) << i;
        places.insert(&list.At(i));
    }
    EXPECT_EQ(places.size(), model.size());

    // A list moved elsewhere keeps its foods, and the emptied one works again.
    FoodList moved = std::move(list);
    EXPECT_EQ(Names(moved).size(), model.size());
    list = FoodList();
    EXPECT_EQ(list.Insert(FoodNamed("apple")), FoodList::InsertResult::Inserted);
    EXPECT_EQ(Names(list), std::vector<std::string>{Padded("apple")});
}

TEST(FoodListAtDelete, MovesLaterFoodsUp) {
    FoodList list = Loaded({"apple", "banana", "cherry", "date"});
    list.AtDelete(1);
    EXPECT_EQ(Names(list),
              (std::vector<std::string>{Padded("apple"), Padded("cherry"), Padded("date")}));
    list.AtDelete(2);
    EXPECT_EQ(Names(list), (std::vector<std::string>{Padded("apple"), Padded("cherry")}));
    list.AtDelete(2); // past the end: nothing to remove
    list.AtDelete(-1);
    EXPECT_EQ(list.Count(), 2);
    list.AtDelete(0);
    list.AtDelete(0);
    EXPECT_EQ(list.Count(), 0);
}

TEST(FoodListReplaceAt, PutsTheFoodInPlaceOfTheOneThere) {
    FoodList list = Loaded({"Apple", "Bread", "Milk"});
    const FoodItem* before = &list.At(1);
    list.ReplaceAt(1, FoodNamed("BREAD", 90));
    EXPECT_EQ(Names(list),
              (std::vector<std::string>{Padded("Apple"), Padded("BREAD"), Padded("Milk")}));
    EXPECT_EQ(list.At(1).Calories, 90);
    EXPECT_EQ(&list.At(1), before);
    list.ReplaceAt(3, FoodNamed("Zucchini"));
    list.ReplaceAt(-1, FoodNamed("Aardvark"));
    EXPECT_EQ(Names(list),
              (std::vector<std::string>{Padded("Apple"), Padded("BREAD"), Padded("Milk")}));
}

} // namespace
} // namespace nutrition
