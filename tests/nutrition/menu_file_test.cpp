/*
 * Checks that a week's menu is stored as 28 meal records of 461 bytes, one after another with
 * nothing between them. Whole files must survive parsing and serializing unchanged. Shorter or
 * longer input is reduced to its whole records, and the output has the full file size in each
 * case.
 */
#include "nutrition/menu_file.h"

#include "nutrition_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace nutrition {
namespace {

using testing::RandomBytes;

TEST(MenuFileRoundTrip, AnyWholeFileComesBackByteForByte) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const std::vector<std::uint8_t> bytes = RandomBytes(MenuFileSize, seed);
        EXPECT_EQ(SerializeMenuFile(ParseMenuFile(bytes)), bytes) << "seed " << seed;
    }
}

TEST(MenuFileRead, KeepsWholeMealsOnlyAndIgnoresTheRest) {
    // The 500 extra bytes let the longest case run past the last slot by more than one whole
    // record.
    const std::vector<std::uint8_t> whole = RandomBytes(MenuFileSize + 500, 99);
    struct Case {
        std::size_t length;
        std::size_t meals; // slots read whole
    };
    const Case cases[] = {
        {0, 0},
        {1, 0},
        {460, 0},
        {461, 1},
        {500, 1},
        {461 * 2, 2},
        {461 * 27 + 460, 27},
        {MenuFileSize - 1, 27},
        {MenuFileSize, 28},
        {MenuFileSize + 1, 28},
        {MenuFileSize + 500, 28},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes(whole.begin(),
                                              whole.begin() + static_cast<long>(c.length));
        const std::vector<std::uint8_t> written = SerializeMenuFile(ParseMenuFile(bytes));
        ASSERT_EQ(written.size(), MenuFileSize);
        // Slots that were not read whole are written as zeros: with 500 bytes, the first 461
        // return and the other 39 are dropped.
        std::vector<std::uint8_t> expected(MenuFileSize, 0);
        std::copy_n(whole.begin(), MealRecord::Size * c.meals, expected.begin());
        EXPECT_EQ(written, expected) << c.length;
    }
}

TEST(MenuFileWrite, SlotsFollowEachOtherFromSundayBreakfast) {
    WeeklyMenu menu{};
    menu[0].SetName(0, "Oatmeal");
    menu[0].Count = 1;
    menu[27].Count = 2;
    menu[27].Names[442] = 0x55; // stale byte at the very end of the name area
    const std::vector<std::uint8_t> bytes = SerializeMenuFile(menu);
    ASSERT_EQ(bytes.size(), 12908u);
    // The explicit length 8 takes in the zero that SetName puts behind the seven letters.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), std::string("Oatmeal\0", 8));
    EXPECT_EQ(bytes[443], 1);
    EXPECT_EQ(bytes[461 * 27 + 442], 0x55);
    EXPECT_EQ(bytes[461 * 27 + 443], 2);
}

} // namespace
} // namespace nutrition
