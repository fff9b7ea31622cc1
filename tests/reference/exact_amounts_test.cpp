/*
 * Works out nutrient amounts for portions of one made-up butter record and compares them with
 * decimals figured by hand. The record's values and the nutrient list are matched by position, and
 * a chosen measure and count go first to a weight in milligrams, then to an amount and a rounded
 * text per nutrient. A zero portion is a valid amount, while an unusable one gives no result at
 * all.
 */
#include "reference/portion_amounts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using reference::Portion;

/// Butter, salted (01001) with three of its nutrients as the source writes
/// them, and its two measures.
reference::ReferenceFood Butter() {
    reference::ReferenceFood food;
    food.Ndb = "01001";
    food.LongName = "Butter, salted";
    food.Measures = {{1, "1", "pat (1\" sq, 1/3\" high)", "5.0"},
                     {2, "1", "tbsp", "14.2"},
                     {3, "0.5", "cup", "113.5"}};
    // Same order as ButterNutrients; the empty fourth value is the fiber.
    food.Per100g = {std::string("717"), std::string("81.11"), std::string("215"), std::nullopt};
    return food;
}

// The last number is the decimals shown: 11.51762 g of fat reads "11.52" with 2, 101.814 kcal
// reads "102" with 0.
const std::vector<reference::Nutrient> ButterNutrients = {{208, "Energy", "kcal", 0},
                                                          {204, "Total lipid (fat)", "g", 2},
                                                          {601, "Cholesterol", "mg", 0},
                                                          {291, "Fiber, total dietary", "g", 1}};

TEST(PortionAmounts, WorksEachNutrientOutExactlyForTheChosenPortion) {
    struct Case {
        Portion Amount;
        long long Milligrams;
        const char* Kcal;
        long long FatThousandths;
        const char* Fat;
        const char* Cholesterol;
    };
    // Exact halves round up: 50 g gives 358.5 kcal, shown as "359", and 40.555 g of fat, shown as
    // "40.56".
    const Case cases[] = {
        // 717 x 14.2 / 100 = 101.814; 81.11 x 0.142 = 11.51762; 215 x 0.142 = 30.53
        {{2, "1"}, 14200, "102", 11518, "11.52", "31"},
        {{2, "2.5"}, 35500, "255", 28794, "28.79", "76"},
        {{1, "3"}, 15000, "108", 12167, "12.17", "32"},
        // The source weighs 0.5 cup: a count of 2 cups is 2 x 113.5 / 0.5 g.
        {{3, "2"}, 454000, "3255", 368239, "368.24", "976"},
        {{Portion::HundredGrams, "1"}, 100000, "717", 81110, "81.11", "215"},
        {{Portion::Grams, "50"}, 50000, "359", 40555, "40.56", "108"},
        {{Portion::Grams, "0"}, 0, "0", 0, "0.00", "0"},
    };
    for (const auto& c : cases) {
        const auto food = Butter();
        EXPECT_EQ(reference::PortionMilligrams(food, c.Amount), c.Milligrams) << c.Amount.Count;
        const auto amounts = reference::PortionAmounts(food, ButterNutrients, c.Amount);
        ASSERT_TRUE(amounts);
        ASSERT_EQ(amounts->size(), 4u);
        EXPECT_EQ((*amounts)[0].Text, c.Kcal);
        EXPECT_EQ((*amounts)[1].Thousandths, c.FatThousandths);
        EXPECT_EQ((*amounts)[1].Text, c.Fat);
        EXPECT_EQ((*amounts)[2].Text, c.Cholesterol);
        // The result points into the caller's nutrient list, so that list must outlive it.
        EXPECT_EQ((*amounts)[0].Of, &ButterNutrients[0]);
        // Not given by the source: not known, never 0.
        EXPECT_FALSE((*amounts)[3].Thousandths);
        EXPECT_EQ((*amounts)[3].Text, "");
    }
}

TEST(PortionAmounts, RefusesPortionsThatAreNotAnAmount) {
    // With measure 2 the count is at fault, the last having thirteen digits; 9 and -2 name no
    // measure of this food.
    const Portion bad[] = {
        {2, ""}, {2, "-1"}, {2, "1/2"}, {2, "abc"}, {9, "1"}, {2, "1234567890123"}, {-2, "1"}};
    for (const auto& portion : bad) {
        EXPECT_FALSE(reference::PortionMilligrams(Butter(), portion)) << portion.Count;
        EXPECT_FALSE(reference::PortionAmounts(Butter(), ButterNutrients, portion))
            << portion.Count;
    }
    // The largest count taken is worked out without overflow.
    const auto most = reference::PortionAmounts(Butter(), ButterNutrients, {2, "999999999999"});
    ASSERT_TRUE(most);
    // 999999999999 x 14.2 g x 7.17 = 101813999999898.186 kcal. The weight in milligrams times 717
    // would already exceed a signed 64-bit integer.
    EXPECT_EQ((*most)[0].Text, "101813999999898");
}

} // namespace
