/*
 * Checks data files built from the real food table and from small tables made up in the tests. The
 * fixture takes the real text through ParseFoodTable and BuildShippedDataFile anew for each of its
 * tests. Where a test looks at foods, it reads the bytes back with ParseDataFile, so the list it
 * sees has gone through both writing and reading.
 */
#include "tools/shipped_data_file.h"

#include "nutrition/data_file.h"
#include "nutrition/food_item.h"
#include "nutrition/food_list.h"
#include "tools/food_table.h"
#include "tools_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using nutrition::FoodItem;

class ShippedTable : public ::testing::Test {
protected:
    void SetUp() override {
        const auto text = tools_test::ReadText(GRAMWISE_FOODS_TXT);
        ASSERT_FALSE(text.empty()) << GRAMWISE_FOODS_TXT;
        table_ = tools::ParseFoodTable(text);
        // These failures do not stop SetUp, so one run lists all the bad lines; the assertions
        // before and after them end SetUp at once.
        for (const auto& error : table_.Errors) {
            ADD_FAILURE() << "foods.txt:" << error.Line << ": " << error.Message;
        }
        file_ = tools::BuildShippedDataFile(table_.Foods);
        // The message is evaluated only when the assertion fails, so Errors[0] is not touched
        // while the list is empty.
        ASSERT_TRUE(file_.Errors.empty()) << file_.Errors[0].Message;
    }

    tools::FoodTable table_;
    tools::ShippedDataFile file_;
};

TEST_F(ShippedTable, HoldsEnoughFoodsForUse) {
    EXPECT_GE(table_.Foods.size(), 300u);
}

TEST_F(ShippedTable, StartsWithZeroTotalsAndAnEmptyWeek) {
    const auto n = table_.Foods.size();
    // This has to be fatal: the next lines step DataFileHeadSize bytes into Bytes, which must be
    // at least that long.
    ASSERT_EQ(file_.Bytes.size(), nutrition::DataFileHeadSize + FoodItem::Size * n);
    const auto head = file_.Bytes.begin() + nutrition::DataFileHeadSize;
    EXPECT_TRUE(std::all_of(file_.Bytes.begin(), head, [](auto b) { return b == 0; }));
}

TEST_F(ShippedTable, EveryFoodIsItsLineMadeAsTheDialogMakesIt) {
    const auto contents = nutrition::ParseDataFile(file_.Bytes);
    ASSERT_EQ(static_cast<std::size_t>(contents.Foods.Count()), table_.Foods.size());
    for (const auto& food : table_.Foods) {
        SCOPED_TRACE(food.Name);
        const auto made = FoodItem::Make(food.Name, food.Calories, food.Fat, food.Cholesterol);
        const auto found = contents.Foods.Search(made.Name());
        ASSERT_TRUE(found.Found);
        EXPECT_EQ(contents.Foods.At(found.Index), made);
    }
}

TEST_F(ShippedTable, FoodsStandInSortedOrder) {
    const auto contents = nutrition::ParseDataFile(file_.Bytes);
    const nutrition::FoodList order;
    // The condition i + 1 < Count() keeps the last pair in range and skips the loop for zero or
    // one food. The strict comparison also rules out equal neighbours.
    for (int i = 0; i + 1 < contents.Foods.Count(); ++i) {
        EXPECT_LT(order.Compare(contents.Foods.At(i), contents.Foods.At(i + 1).Name()), 0)
            << contents.Foods.At(i).Name() << " / " << contents.Foods.At(i + 1).Name();
    }
}

TEST_F(ShippedTable, RowsShowTheTableFigures) {
    // Written out by hand: the name padded to 33, then three 5-wide columns.
    const char* const rows[] = {
        "Milk, whole, 1 cup                  149   7.9    24",
        "Egg yolk, 1 large                    55   4.5   184",
        "Water, 1 cup                          0   0.0     0",
        "Quiche Lorraine, 1 slice            600  48.0   285",
        "Oil, olive, 1 tbsp                  119  13.5     0",
    };
    const auto contents = nutrition::ParseDataFile(file_.Bytes);
    for (const std::string row : rows) {
        SCOPED_TRACE(row);
        // The first NameLength characters of the row, padding included, are the search key.
        const auto found = contents.Foods.Search(row.substr(0, FoodItem::NameLength));
        ASSERT_TRUE(found.Found);
        const auto& item = contents.Foods.At(found.Index);
        EXPECT_EQ(item.Row(), row);
        EXPECT_EQ(item.DisplayText[FoodItem::RowLength], '\0');
    }
}

TEST(ShippedDataFile, SortsFoodsGivenOutOfOrder) {
    // By plain character codes apple would come last, since 'a' is 97 while 'B' is 66 and 'T' is
    // 84; the order expected below shows that case is ignored.
    const auto table = tools::ParseFoodTable("Toast, 1 slice | 67 | 0.8 | 0\n"
                                             "apple, 1 medium | 95 | 0.3 | 0\n"
                                             "Banana, 1 medium | 105 | 0.4 | 0\n");
    const auto file = tools::BuildShippedDataFile(table.Foods);
    const auto contents = nutrition::ParseDataFile(file.Bytes);
    ASSERT_EQ(contents.Foods.Count(), 3);
    EXPECT_EQ(contents.Foods.At(0).Name().substr(0, 5), "apple");
    EXPECT_EQ(contents.Foods.At(1).Name().substr(0, 6), "Banana");
    EXPECT_EQ(contents.Foods.At(2).Name().substr(0, 5), "Toast");
}

TEST(ShippedDataFile, RefusesAFoodTheListWillNotTake) {
    // The table reader refuses equal names itself; the list is the last word.
    std::vector<tools::FoodTableEntry> foods(2);
    foods[0] = {4, "Pear", 1, {}, 1};
    foods[1] = {9, "pear", 2, {}, 2};
    const auto file = tools::BuildShippedDataFile(foods);
    EXPECT_TRUE(file.Bytes.empty());
    ASSERT_EQ(file.Errors.size(), 1u);
    EXPECT_EQ(file.Errors[0].Line, 9);
}

} // namespace
