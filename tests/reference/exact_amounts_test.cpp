#include "reference/exact_decimal.h"
#include "reference/portion_amounts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using reference::Fraction;
using reference::ParseDecimal;
using reference::Portion;

TEST(ParseDecimal, TakesPlainDecimalsOnly) {
    struct Case {
        const char* Text;
        long long Numerator; // of the reduced fraction; -1 for refused
        long long Denominator;
    };
    const Case cases[] = {
        {"14.2", 71, 5},
        {"0.5", 1, 2},
        {".5", 1, 2},
        {"3.", 3, 1},
        {" 2 ", 2, 1},
        {"0", 0, 1},
        {"", -1, 0},
        {".", -1, 0},
        {"-1", -1, 0},
        {"+1", -1, 0},
        {"1e3", -1, 0},
        {"1.2.3", -1, 0},
        {"1 2", -1, 0},
        {"0x10", -1, 0},
        {"1234567890123456", -1, 0}, // sixteen digits: more than the source ever writes
    };
    for (const auto& c : cases) {
        const auto value = ParseDecimal(c.Text);
        if (c.Numerator < 0) {
            EXPECT_FALSE(value) << c.Text;
            continue;
        }
        ASSERT_TRUE(value) << c.Text;
        EXPECT_EQ(static_cast<long long>(value->Numerator), c.Numerator) << c.Text;
        EXPECT_EQ(static_cast<long long>(value->Denominator), c.Denominator) << c.Text;
    }
}

TEST(RoundedText, RoundsExactHalvesAwayFromZeroOnce) {
    struct Case {
        long long Numerator;
        long long Denominator;
        int Places;
        const char* Expected;
    };
    const Case cases[] = {
        {1, 2, 0, "1"},
        {3, 2, 0, "2"},
        {5, 2, 0, "3"},
        {1, 20, 1, "0.1"},
        {1, 200, 2, "0.01"},
        {49, 100, 0, "0"},
        {2, 3, 3, "0.667"},
        {1, 3, 3, "0.333"},
        // 0.2449999... must not round as 0.245 would: exact, not binary.
        {2449999, 10000000, 2, "0.24"},
        {0, 1, 2, "0.00"},
        {12345, 1, 0, "12345"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reference::RoundedText(Fraction{c.Numerator, c.Denominator}, c.Places),
                  c.Expected)
            << c.Numerator << '/' << c.Denominator;
    }
}

/// Butter, salted (01001) with three of its nutrients as the source writes
/// them, and its two measures.
reference::ReferenceFood Butter() {
    reference::ReferenceFood food;
    food.Ndb = "01001";
    food.LongName = "Butter, salted";
    food.Measures = {{1, "1", "pat (1\" sq, 1/3\" high)", "5.0"},
                     {2, "1", "tbsp", "14.2"},
                     {3, "0.5", "cup", "113.5"}};
    food.Per100g = {std::string("717"), std::string("81.11"), std::string("215"), std::nullopt};
    return food;
}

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
        EXPECT_EQ((*amounts)[0].Of, &ButterNutrients[0]);
        // Not given by the source: not known, never 0.
        EXPECT_FALSE((*amounts)[3].Thousandths);
        EXPECT_EQ((*amounts)[3].Text, "");
    }
}

TEST(PortionAmounts, RefusesPortionsThatAreNotAnAmount) {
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
    EXPECT_EQ((*most)[0].Text, "101813999999898");
}

} // namespace
