#include "nutrition/food_list.h"
#include "real48_hex.h"
#include "recipes/recipe_amount.h"
#include "recipes/recipe_values.h"

#include <gtest/gtest.h>

namespace recipes {
namespace {

using nutrition::Hex;
using nutrition::Real48;

TEST(ReadAmount, TakesServingsWithAtMostTwoDecimals) {
    struct Case {
        const char* Text;
        std::optional<int> Hundredths;
    };
    const Case cases[] = {
        {"0.5", 50},   {"1", 100},       {"2.25", 225}, {".75", 75}, {" 3. ", 300},
        {"99", 9900},  {"099.00", 9900}, {"0.01", 1},   {"0", {}},   {"0.00", {}},
        {"99.01", {}}, {"100", {}},      {"1.234", {}}, {"-1", {}},  {"1e2", {}},
        {"", {}},      {".", {}},        {"1,5", {}},   {"1 5", {}}, {"+1", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAmount(c.Text), c.Hundredths) << '"' << c.Text << '"';
    }
}

TEST(AmountText, IsTheShortestTypedForm) {
    EXPECT_EQ(AmountText(50), "0.5");
    EXPECT_EQ(AmountText(100), "1");
    EXPECT_EQ(AmountText(225), "2.25");
    EXPECT_EQ(AmountText(7), "0.07");
    EXPECT_EQ(AmountText(9900), "99");
}

struct Food {
    const char* Name;
    std::int16_t Calories;
    Real48 Fat;
    std::int16_t Cholesterol;
};

nutrition::FoodList ListOf(std::initializer_list<Food> foods) {
    nutrition::FoodList list;
    for (const Food& food : foods) {
        list.Insert(
            nutrition::FoodItem::Make(food.Name, food.Calories, food.Fat, food.Cholesterol));
    }
    return list;
}

// Worked out by hand: 0.5 x 100 + 2.25 x 250 = 612.5 calories, over two
// servings 306.25 -> 306; cholesterol 0.5 x 11 + 2.25 x 0 = 5.5, halved
// 2.75 -> 3; fat 0.5 x 3 + 2.25 x 1.5 = 4.875, halved 2.4375 (1.21875 x 2:
// exponent 0x82, fraction 0.00111 in binary = 1C at the top byte).
TEST(WorkOutServing, FractionsOfServings) {
    const auto foods = ListOf({{"Oats", 100, Hex("82 00 00 00 00 40"), 11},  // fat 3
                               {"Milk", 250, Hex("81 00 00 00 00 40"), 0}}); // fat 1.5
    const Recipe recipe{"Porridge", 2, {{"oats", 50}, {"MILK", 225}}};
    const ServingValues serving = WorkOutServing(recipe, foods);
    ASSERT_TRUE(serving.Fits);
    EXPECT_TRUE(serving.Missing.empty());
    EXPECT_EQ(serving.Values.Calories, 306);
    EXPECT_EQ(serving.Values.Cholesterol, 3);
    EXPECT_EQ(serving.Values.Fat, Hex("82 00 00 00 00 1C"));
    EXPECT_EQ(ServingText(serving.Values), "306 calories, 2.4 g fat, 3 mg cholesterol");
}

TEST(PerServing, RoundsHalvesAwayFromZeroAndRefusesWhatAFoodCannotHold) {
    struct Case {
        std::vector<Hundredths> Parts;
        int Servings;
        std::optional<std::int16_t> Expected;
    };
    const Case cases[] = {
        {{{100, 1}}, 2, 1},                        // 0.5 -> 1
        {{{100, 3}}, 2, 2},                        // 1.5 -> 2
        {{{100, -3}}, 2, -2},                      // -1.5 -> -2
        {{{100, -1}}, 2, -1},                      // -0.5 -> -1
        {{{149, 1}}, 3, 0},                        // 0.4966 -> 0
        {{{150, 1}}, 3, 1},                        // 0.5 exactly, from a fraction
        {{{25, 7}, {25, 7}}, 7, 1},                // 3.5 calories over 7 servings: 0.5 -> 1
        {{{200, 32767}}, 2, 32767},                // the largest, exactly
        {{{200, 32767}}, 1, {}},                   // 65534: past the range
        {{{101, 32767}}, 1, {}},                   // 33094.67
        {{{9900, -32768}}, 99, -32768},            // the smallest, exactly
        {{{9900, -32768}, {49, -99}}, 99, -32768}, // -32768.49 -> -32768
        {{{9900, -32768}, {50, -99}}, 99, {}},     // -32768.5 -> -32769, past it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PerServing(c.Parts, c.Servings), c.Expected)
            << c.Parts.front().Amount << " x " << c.Parts.front().Value << " / " << c.Servings;
    }
}

TEST(WorkOutServing, RefusesASumPastTheFoodsRange) {
    const auto foods = ListOf({{"Butter", 20000, Real48::FromInt(80), 200}});
    EXPECT_FALSE(WorkOutServing({"Rich", 1, {{"Butter", 200}}}, foods).Fits);
    const ServingValues halved = WorkOutServing({"Rich", 2, {{"Butter", 200}}}, foods);
    ASSERT_TRUE(halved.Fits);
    EXPECT_EQ(halved.Values.Calories, 20000);
    // Cholesterol alone past the range refuses too.
    const auto eggs = ListOf({{"Yolk", 10, Real48(), 30000}});
    EXPECT_FALSE(WorkOutServing({"Yolks", 1, {{"Yolk", 150}}}, eggs).Fits);
}

// A Real48 holds 40 significant bits: next to 2^19 its last bit (one ulp)
// is 2^-20. Adding 1.5 ulp is a tie, which goes away from zero to 2 ulp, and
// adding it again lands on 3.5 ulp, a tie again, to 4 ulp: "94 04 ...". In
// double both sums are exact, 2^19 + 3 ulp, which a Real48 holds: "94 03".
// The two small ones added first make 3 ulp exactly, so the order counts.
TEST(WorkOutServing, SumsFatInRealsInIngredientOrder) {
    const auto foods = ListOf({{"Big", 0, Hex("94 00 00 00 00 00"), 0},    // 2^19
                               {"Tiny", 0, Hex("6D 00 00 00 00 40"), 0}}); // 1.5 x 2^-20
    const Recipe recipe{"Sum", 1, {{"Big", 100}, {"Tiny", 100}, {"Tiny", 100}}};
    const ServingValues serving = WorkOutServing(recipe, foods);
    ASSERT_TRUE(serving.Fits);
    EXPECT_EQ(serving.Values.Fat, Hex("94 04 00 00 00 00"));
    const double inDouble = 524288.0 + 1.5 / 1048576.0 + 1.5 / 1048576.0;
    EXPECT_EQ(Real48::FromDouble(inDouble), Hex("94 03 00 00 00 00"));

    const Recipe smallFirst{"Sum", 1, {{"Tiny", 100}, {"Tiny", 100}, {"Big", 100}}};
    EXPECT_EQ(WorkOutServing(smallFirst, foods).Values.Fat, Hex("94 03 00 00 00 00"));
}

TEST(WorkOutServing, AnIngredientNoLongerListedCountsForNothing) {
    const auto foods = ListOf({{"Rice", 200, Real48::FromInt(1), 0}});
    const ServingValues serving =
        WorkOutServing({"Pilaf", 1, {{"Gone", 100}, {"Rice", 150}, {"Also gone", 50}}}, foods);
    EXPECT_EQ(serving.Missing, (std::vector<int>{0, 2}));
    ASSERT_TRUE(serving.Fits);
    EXPECT_EQ(serving.Values.Calories, 300);
    EXPECT_EQ(serving.Values.Fat, Hex("81 00 00 00 00 40")); // 1.5
}

TEST(SameFoodName, ComparesAsTheFoodListDoes) {
    EXPECT_TRUE(SameFoodName("carrots", "CARROTS   "));
    EXPECT_FALSE(SameFoodName("Carrot", "Carrots"));
    // Only a-z fold: an accented capital is another letter.
    EXPECT_FALSE(SameFoodName("cr\xe8me", "CR\xc8ME"));
    EXPECT_TRUE(SameFoodName(std::string(33, 'a') + "tail", std::string(33, 'A')));
    EXPECT_EQ(TrimmedFoodName("Soup   "), "Soup");
}

} // namespace
} // namespace recipes
