/*
 * Checks the data file that the build made, and the function that builds such files. The fixture
 * reads and parses the built file afresh for each of its tests, which compare it with a second
 * build from the same table and source, with rows worked out by hand, and with the order the food
 * list itself defines. The last two tests need no file: they hand small food lists to
 * BuildShippedDataFile to see its sorting and its refusal.
 */
#include "tools/shipped_data_file.h"

#include "nutrition/data_file.h"
#include "nutrition/food_item.h"
#include "nutrition/food_list.h"
#include "tools/food_table.h"
#include "tools/source_foods.h"
#include "tools_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using nutrition::FoodItem;

// The data file the build made, and the table it was made from.
class ShippedTable : public ::testing::Test {
protected:
    void SetUp() override {
        const auto text = tools_test::ReadText(GRAMWISE_CALORIE_DBT);
        // ReadText gives empty text for a file it cannot read. A fatal failure in SetUp also keeps
        // the test body from running on empty contents.
        ASSERT_FALSE(text.empty()) << GRAMWISE_CALORIE_DBT;
        bytes_.assign(text.begin(), text.end());
        contents_ = nutrition::ParseDataFile(bytes_);
    }

    std::vector<std::uint8_t> bytes_;
    nutrition::DataFileContents contents_;
};

TEST_F(ShippedTable, HoldsEnoughFoodsForUse) {
    EXPECT_GE(contents_.Foods.Count(), 300);
}

TEST_F(ShippedTable, StartsWithZeroTotalsAndAnEmptyWeek) {
    const auto n = static_cast<std::size_t>(contents_.Foods.Count());
    // The exact size rules out bytes after the last food, and it must hold before the next line
    // steps an iterator past the head.
    ASSERT_EQ(bytes_.size(), nutrition::DataFileHeadSize + FoodItem::Size * n);
    const auto head = bytes_.begin() + nutrition::DataFileHeadSize;
    EXPECT_TRUE(std::all_of(bytes_.begin(), head, [](auto b) { return b == 0; }));
}

TEST_F(ShippedTable, IsWhatTheTableAndTheSourceGive) {
    const auto source = tools::ReadSourceFoods(GRAMWISE_SOURCE_DIR);
    ASSERT_EQ(source.Error, "");
    const auto table =
        tools::ParseFoodTable(tools_test::ReadText(GRAMWISE_FOODS_TXT), source.Foods);
    // These failures are not fatal, so every bad line of the table is listed before the count
    // below can stop the test.
    for (const auto& error : table.Errors) {
        ADD_FAILURE() << "foods.txt:" << error.Line << ": " << error.Message;
    }
    ASSERT_EQ(static_cast<std::size_t>(contents_.Foods.Count()), table.Foods.size());
    for (const auto& food : table.Foods) {
        SCOPED_TRACE(food.Name);
        const auto made = FoodItem::Make(food.Name, food.Calories, food.Fat, food.Cholesterol);
        const auto found = contents_.Foods.Search(made.Name());
        ASSERT_TRUE(found.Found);
        EXPECT_EQ(contents_.Foods.At(found.Index), made);
    }
    // The loop above names the food that differs; this comparison also covers the head and the
    // order of the foods.
    EXPECT_EQ(tools::BuildShippedDataFile(table.Foods).Bytes, bytes_);
}

TEST_F(ShippedTable, FoodsStandInSortedOrder) {
    const auto& contents = contents_;
    // An empty list, used only for its Compare.
    const nutrition::FoodList order;
    for (int i = 0; i + 1 < contents.Foods.Count(); ++i) {
        // Strictly less, so two neighbours that compare equal fail as well as two in the wrong
        // order.
        EXPECT_LT(order.Compare(contents.Foods.At(i), contents.Foods.At(i + 1).Name()), 0)
            << contents.Foods.At(i).Name() << " / " << contents.Foods.At(i + 1).Name();
    }
}

TEST_F(ShippedTable, RowsShowTheSourceFigures) {
    // Written out by hand from the source: the name padded to 33, then three
    // 5-wide columns. Milk 01077, 1 cup of 244 g: 61 kcal, 3.25 g and 10 mg a
    // 100 g; pumpkin pie 18326, a 133 g slice: 243, 9.75, 26; brownie 18154,
    // 24 g: 466, 29.1, 73; tartar sauce 27049, half of 2 tbsp (30 g): 211,
    // 16.7, 7.
    const char* const rows[] = {
        "Milk, whole, 1 cup                  149   7.9    24",
        "Pie, pumpkin, 1 slice               323  13.0    35",
        "Brownie, 2 inch square              112   7.0    18",
        "Tartar sauce, 1 tbsp                 32   2.5     1",
        "Water, 1 cup                          0   0.0     0",
    };
    const auto& contents = contents_;
    for (const std::string row : rows) {
        SCOPED_TRACE(row);
        const auto found = contents.Foods.Search(row.substr(0, FoodItem::NameLength));
        ASSERT_TRUE(found.Found);
        const auto& item = contents.Foods.At(found.Index);
        // For milk, 61 x 2.44 = 148.84 is shown as 149, 3.25 x 2.44 = 7.93 as 7.9 and 10 x 2.44 =
        // 24.4 as 24.
        EXPECT_EQ(item.Row(), row);
        EXPECT_EQ(item.DisplayText[FoodItem::RowLength], '\0');
    }
}

TEST(ShippedDataFile, SortsFoodsGivenOutOfOrder) {
    std::vector<tools::FoodTableEntry> foods(3);
    foods[0].Name = "Toast, 1 slice";
    // The small letter is deliberate: by character code "apple" would come after "Toast", so
    // finding it first shows that the order ignores case.
    foods[1].Name = "apple, 1 medium";
    foods[2].Name = "Banana, 1 medium";
    const auto file = tools::BuildShippedDataFile(foods);
    const auto contents = nutrition::ParseDataFile(file.Bytes);
    ASSERT_EQ(contents.Foods.Count(), 3);
    EXPECT_EQ(contents.Foods.At(0).Name().substr(0, 5), "apple");
    EXPECT_EQ(contents.Foods.At(1).Name().substr(0, 6), "Banana");
    EXPECT_EQ(contents.Foods.At(2).Name().substr(0, 5), "Toast");
}

TEST(ShippedDataFile, RefusesAFoodTheListWillNotTake) {
    // The table reader refuses equal names itself; the list is the last word.
    std::vector<tools::FoodTableEntry> foods(2);
    foods[0].Line = 4;
    foods[0].Name = "Pear";
    foods[1].Line = 9;
    foods[1].Name = "pear";
    const auto file = tools::BuildShippedDataFile(foods);
    // One refused food empties the whole result; the list is not written without it. The error
    // carries the line of the later entry, 9, not of the "Pear" already taken.
    EXPECT_TRUE(file.Bytes.empty());
    ASSERT_EQ(file.Errors.size(), 1u);
    EXPECT_EQ(file.Errors[0].Line, 9);
}

} // namespace
