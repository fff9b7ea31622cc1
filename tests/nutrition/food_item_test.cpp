/*
 * Checks how a food record is built from values and how it passes to and from its raw bytes. One
 * table of cases drives Make and compares the shown row with text assembled by hand, then checks
 * that the numbers are kept whole even where the row cuts them. The byte tests go both ways: bytes
 * to food to bytes, and food to bytes to food.
 */
#include "nutrition/food_item.h"

#include "nutrition_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace nutrition {
namespace {

using testing::Padded;
using testing::RandomBytes;

// Gives the 18 characters that follow the 33 of the name. Each argument must already be five
// characters wide, as nothing is padded or cut here.
std::string Columns(const char* calories, const char* fat, const char* cholesterol) {
    return std::string(" ") + calories + " " + fat + " " + cholesterol;
}

TEST(FoodItemMake, BuildsTheRowColumnByColumn) {
    struct Case {
        std::string name;
        std::int16_t calories;
        double fat;
        std::int16_t cholesterol;
        std::string row; // the 51 characters shown
    };
    // A name ends at its first zero or after 33 characters. Fat is rounded to one decimal before
    // the cut to five: 0.25 shows as 0.3, 1234.5 as "1234.", and -0.04 keeps its sign.
    const Case cases[] = {
        {"", 0, 0.0, 0, Padded("") + Columns("    0", "  0.0", "    0")},
        {"Apple", 95, 0.3, 0, Padded("Apple") + Columns("   95", "  0.3", "    0")},
        {"Egg, whole", 78, 5.3, 212, Padded("Egg, whole") + Columns("   78", "  5.3", "  212")},
        {std::string(33, 'N'), 1, 0.25, 2,
         std::string(33, 'N') + Columns("    1", "  0.3", "    2")},
        {std::string(40, 'L'), 1, 1, 1, std::string(33, 'L') + Columns("    1", "  1.0", "    1")},
        {std::string("ab\0cd", 5), 1, 1, 1, Padded("ab") + Columns("    1", "  1.0", "    1")},
        {"cr\xE8me", 1, 1, 1, Padded("cr\xE8me") + Columns("    1", "  1.0", "    1")},
        // Six-character number texts keep their first five characters.
        {"big", -32768, 99999, 32767, Padded("big") + Columns("-3276", "99999", "32767")},
        {"big", 12345, 12345.6, -1234, Padded("big") + Columns("12345", "12345", "-1234")},
        {"big", -1, 1234.5, -12345, Padded("big") + Columns("   -1", "1234.", "-1234")},
        {"tiny", 0, -0.04, 0, Padded("tiny") + Columns("    0", " -0.0", "    0")},
        {"huge", 0, 1e38, 0, Padded("huge") + Columns("    0", "10000", "    0")},
    };
    for (const Case& c : cases) {
        // Fat is compared as a Real48, since the conversion can drop bits of the double.
        const Real48 fat = Real48::FromDouble(c.fat);
        const FoodItem food = FoodItem::Make(c.name, c.calories, fat, c.cholesterol);
        EXPECT_EQ(food.Row(), c.row) << c.name;
        EXPECT_EQ(food.DisplayText[FoodItem::RowLength], '\0') << c.name;
        EXPECT_EQ(food.Calories, c.calories);
        EXPECT_EQ(food.Fat, fat);
        EXPECT_EQ(food.Cholesterol, c.cholesterol);
    }
}

TEST(FoodItemBytes, FieldsSitAtTheirOffsetsLittleEndian) {
    std::array<std::uint8_t, FoodItem::Size> bytes{};
    for (std::size_t i = 0; i < FoodItem::DisplayTextSize; ++i) {
        bytes[i] = static_cast<std::uint8_t>(0x80 + i); // no zero: kept as it is
    }
    bytes[52] = 0x34;
    bytes[53] = 0x12;
    // Exponent byte 0x84 less the bias 129 is 3, and 0x48 with the implied leading one is 1.5625;
    // 1.5625 * 8 = 12.5.
    const Real48::Bytes fat = {0x84, 0, 0, 0, 0, 0x48}; // 12.5
    std::copy(fat.begin(), fat.end(), bytes.begin() + 54);
    bytes[60] = 0x00;
    bytes[61] = 0x80;

    const FoodItem food = FoodItem::FromBytes(bytes);
    // Without the cast, a signed char would compare as -128.
    EXPECT_EQ(static_cast<std::uint8_t>(food.DisplayText[0]), 0x80);
    EXPECT_EQ(static_cast<std::uint8_t>(food.DisplayText[51]), 0x80 + 51);
    EXPECT_EQ(food.Calories, 0x1234);
    EXPECT_EQ(food.Fat.ToBytes(), fat);
    EXPECT_EQ(food.Cholesterol, -32768);

    std::array<std::uint8_t, FoodItem::Size> out{};
    food.ToBytes(out);
    EXPECT_EQ(out, bytes);
}

// Random text can hold bytes after a zero, and random fat can be an unusual pattern; neither may
// be tidied up on the way.
TEST(FoodItemBytes, AnyBytesComeBackUnchanged) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        const std::vector<std::uint8_t> random = RandomBytes(FoodItem::Size, seed);
        std::array<std::uint8_t, FoodItem::Size> bytes{};
        std::copy(random.begin(), random.end(), bytes.begin());
        std::array<std::uint8_t, FoodItem::Size> out{};
        FoodItem::FromBytes(bytes).ToBytes(out);
        EXPECT_EQ(out, bytes) << "seed " << seed;
    }
}

TEST(FoodItemBytes, AMadeFoodSurvivesTheFile) {
    const FoodItem food = FoodItem::Make("Yogurt", 150, Real48::FromDouble(3.5), 15);
    std::array<std::uint8_t, FoodItem::Size> bytes{};
    food.ToBytes(bytes);
    EXPECT_EQ(FoodItem::FromBytes(bytes), food);
}

} // namespace
} // namespace nutrition
