#include "nutrition/data_file.h"

#include "nutrition_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nutrition {
namespace {

using testing::FoodNamed;
using testing::NameOf;
using testing::RandomBytes;

constexpr std::size_t FoodsAt = 12920;

std::vector<std::uint8_t> RandomDataFile(std::size_t foods, std::uint32_t seed) {
    std::vector<std::uint8_t> bytes = RandomBytes(FoodsAt + FoodItem::Size * foods, seed);
    bytes[10] = 0; // the reserved word, as the program writes it
    bytes[11] = 0;
    return bytes;
}

std::vector<std::uint8_t> Rewritten(const std::vector<std::uint8_t>& bytes) {
    const DataFileContents contents = ParseDataFile(bytes);
    return SerializeDataFile(contents.Totals, contents.Menu, contents.Foods);
}

void PutFood(std::vector<std::uint8_t>& bytes, std::size_t index, const FoodItem& food) {
    food.ToBytes(
        std::span(bytes).subspan(FoodsAt + FoodItem::Size * index).first<FoodItem::Size>());
}

TEST(DataFileRoundTrip, EveryWholeFileComesBackByteForByte) {
    for (const std::size_t foods : {0, 1, 2, 7, 61, 1500, 1501, 4096, 16380}) {
        const std::vector<std::uint8_t> bytes =
            RandomDataFile(foods, static_cast<std::uint32_t>(foods + 7));
        const DataFileContents contents = ParseDataFile(bytes);
        EXPECT_EQ(contents.Foods.Count(), static_cast<int>(foods));
        EXPECT_FALSE(contents.Foods.Loading());
        EXPECT_EQ(SerializeDataFile(contents.Totals, contents.Menu, contents.Foods), bytes)
            << foods << " foods";
    }
}

TEST(DataFileRead, FieldsAndRawNumbersAreTakenAsStored) {
    std::vector<std::uint8_t> bytes(FoodsAt + FoodItem::Size, 0);
    const std::uint8_t header[12] = {0x39, 0x30,             // Calories 12345
                                     0x00, 1,    2, 3, 4, 5, // a zero with stray bytes
                                     0x00, 0x80,             // Cholesterol -32768
                                     0x00, 0x00};
    std::copy(std::begin(header), std::end(header), bytes.begin());
    bytes[12 + 461 * 27 + 443] = 4; // Saturday Snacks holds four names
    const Real48::Bytes fat = {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}; // 0.1
    FoodItem food = FoodNamed("Apple", -5);
    food.Fat = Real48::FromBytes(fat);
    PutFood(bytes, 0, food);

    const DataFileContents contents = ParseDataFile(bytes);
    EXPECT_EQ(contents.Totals.Calories, 12345);
    EXPECT_EQ(contents.Totals.Fat.ToBytes(), (Real48::Bytes{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(contents.Totals.Cholesterol, -32768);
    EXPECT_EQ(contents.Menu[27].Count, 4);
    EXPECT_EQ(contents.Menu[26].Count, 0);
    ASSERT_EQ(contents.Foods.Count(), 1);
    EXPECT_EQ(contents.Foods.At(0), food);
    EXPECT_EQ(Rewritten(bytes), bytes);
}

TEST(DataFileRead, ReservedWordIsIgnoredAndWrittenAsZero) {
    const std::vector<std::uint8_t> clean = RandomDataFile(3, 11);
    std::vector<std::uint8_t> dirty = clean;
    dirty[10] = 0xAB;
    dirty[11] = 0xCD;
    EXPECT_EQ(ParseDataFile(dirty).Totals, ParseDataFile(clean).Totals);
    EXPECT_EQ(Rewritten(dirty), clean);
}

// What a rewrite of a file of any length holds: every part that the bytes
// hold whole, zeros from the part they end in, no torn food.
std::vector<std::uint8_t> ExpectedRewrite(const std::vector<std::uint8_t>& bytes) {
    const std::size_t foods =
        bytes.size() < FoodsAt ? 0 : (bytes.size() - FoodsAt) / FoodItem::Size;
    std::vector<std::uint8_t> expected(FoodsAt + FoodItem::Size * foods, 0);
    if (bytes.size() < 12) {
        return expected;
    }
    std::copy_n(bytes.begin(), 10, expected.begin());
    const std::size_t meals = std::min<std::size_t>((bytes.size() - 12) / 461, 28);
    std::copy_n(bytes.begin() + 12, 461 * meals, expected.begin() + 12);
    std::copy_n(bytes.begin() + FoodsAt, FoodItem::Size * foods, expected.begin() + FoodsAt);
    return expected;
}

TEST(DataFileRead, AShortOrTornFileLosesThePartItEndsInAndAllAfter) {
    const std::vector<std::uint8_t> whole = RandomDataFile(4, 3);
    struct Case {
        std::size_t length;
        int meals; // meal slots read whole
        int foods;
    };
    const Case cases[] = {
        {0, 0, 0},
        {1, 0, 0},
        {11, 0, 0},
        {12, 0, 0},
        {12 + 460, 0, 0},
        {12 + 461, 1, 0},
        {12 + 461 * 5 + 200, 5, 0},
        {12 + 461 * 27, 27, 0},
        {FoodsAt - 1, 27, 0},
        {FoodsAt, 28, 0},
        {FoodsAt + 1, 28, 0},
        {FoodsAt + 61, 28, 0},
        {FoodsAt + 62, 28, 1},
        {FoodsAt + 62 * 3 + 61, 28, 3},
        {FoodsAt + 62 * 4, 28, 4},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes(whole.begin(),
                                              whole.begin() + static_cast<long>(c.length));
        const DataFileContents contents = ParseDataFile(bytes);
        EXPECT_EQ(contents.Foods.Count(), c.foods) << c.length;
        for (int slot = 0; slot < 28; ++slot) {
            if (slot >= c.meals) {
                ASSERT_EQ(contents.Menu[static_cast<std::size_t>(slot)], MealRecord{})
                    << c.length << " slot " << slot + 1;
            }
        }
        if (c.length < 12) {
            EXPECT_EQ(contents.Totals, NutrientValues{}) << c.length;
        }
        const std::vector<std::uint8_t> rewritten =
            SerializeDataFile(contents.Totals, contents.Menu, contents.Foods);
        EXPECT_EQ(rewritten.size(), FoodsAt + FoodItem::Size * static_cast<std::size_t>(c.foods));
        EXPECT_EQ(rewritten, ExpectedRewrite(bytes)) << c.length;
    }
}

TEST(DataFileRead, FoodsKeepFileOrderEqualNamesIncluded) {
    const std::vector<const char*> names = {"cherry", "apple", "Apple", "banana", "APPLE"};
    std::vector<std::uint8_t> bytes(FoodsAt + FoodItem::Size * names.size(), 0);
    for (std::size_t i = 0; i < names.size(); ++i) {
        PutFood(bytes, i, FoodNamed(names[i], static_cast<std::int16_t>(i)));
    }

    DataFileContents contents = ParseDataFile(bytes);
    ASSERT_EQ(contents.Foods.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(contents.Foods.At(i).Calories, i);
    }
    EXPECT_EQ(Rewritten(bytes), bytes);

    // Afterwards the list is an ordinary one again: an equal name that the
    // halving meets (index 2, then 3) is refused.
    EXPECT_EQ(contents.Foods.Insert(FoodNamed("BANANA")), FoodList::InsertResult::Duplicate);
    EXPECT_EQ(contents.Foods.Insert(FoodNamed("zucchini")), FoodList::InsertResult::Inserted);
    EXPECT_EQ(NameOf(contents.Foods.At(5)).substr(0, 8), "zucchini");
}

TEST(DataFileRead, FoodsBeyondWhatTheListHoldsAreLeftOut) {
    const std::vector<std::uint8_t> bytes = RandomDataFile(FoodList::MaxCount + 1, 5);
    const DataFileContents contents = ParseDataFile(bytes);
    EXPECT_EQ(contents.Foods.Count(), FoodList::MaxCount);
    const std::vector<std::uint8_t> rewritten =
        SerializeDataFile(contents.Totals, contents.Menu, contents.Foods);
    EXPECT_TRUE(std::equal(rewritten.begin(), rewritten.end(), bytes.begin()));
    EXPECT_EQ(rewritten.size(), bytes.size() - FoodItem::Size);
}

TEST(DataFileWrite, WritesTotalsMealsAndFoodsInListOrder) {
    NutrientValues totals;
    totals.Calories = -2;
    totals.Fat = Real48::FromBytes({0x82, 0, 0, 0, 0, 0xA0}); // -2.5
    totals.Cholesterol = 300;
    WeeklyMenu menu{};
    menu[0].SetName(0, "Bagel");
    menu[0].Count = 1;
    menu[27].Values.Calories = 7;
    FoodList foods;
    foods.Insert(FoodNamed("pear", 1));
    foods.Insert(FoodNamed("Apple", 2));

    const std::vector<std::uint8_t> bytes = SerializeDataFile(totals, menu, foods);
    ASSERT_EQ(bytes.size(), FoodsAt + 2 * FoodItem::Size);
    const std::vector<std::uint8_t> head(bytes.begin(), bytes.begin() + 12);
    EXPECT_EQ(head,
              (std::vector<std::uint8_t>{0xFE, 0xFF, 0x82, 0, 0, 0, 0, 0xA0, 0x2C, 0x01, 0, 0}));
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 18), std::string("Bagel\0", 6));
    EXPECT_EQ(bytes[12 + 443], 1);
    EXPECT_EQ(bytes[12 + 461 * 27 + 445], 7);
    EXPECT_EQ(std::string(bytes.begin() + FoodsAt, bytes.begin() + FoodsAt + 5), "Apple");
    EXPECT_EQ(std::string(bytes.begin() + FoodsAt + 62, bytes.begin() + FoodsAt + 66), "pear");
}

} // namespace
} // namespace nutrition
