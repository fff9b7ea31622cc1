#include "recipes/recipe_nutrients.h"

#include <gtest/gtest.h>

namespace recipes {
namespace {

constexpr int Protein = 203;
constexpr int Fibre = 291;
constexpr int Sodium = 307;

TEST(WorkOutNutrients, SumsEveryNutrientPerServingAndNamesWhoLacksOne) {
    // 1.5 servings of one food and half of another, two servings.
    const IngredientNutrients ingredients[] = {
        {150, {{Protein, 10'000}, {Fibre, 3'333}}},
        {50, {{Protein, 2'001}}},
        {100, {}},
    };
    const auto serving = WorkOutNutrients(ingredients, 2);
    ASSERT_EQ(serving.size(), 2u);
    // (10000 x 1.5 + 2001 x 0.5) / 2 = 8000.25 thousandths; the third
    // ingredient knows no protein.
    EXPECT_EQ(serving[0].Nutrient, Protein);
    EXPECT_EQ(serving[0].Sum.Known, 8'000);
    EXPECT_EQ(serving[0].Lacking, std::vector<int>{2});
    EXPECT_EQ(serving[0].Sum.NotKnownCount, 1);
    // 3333 x 1.5 / 2 = 2499.75.
    EXPECT_EQ(serving[1].Nutrient, Fibre);
    EXPECT_EQ(serving[1].Sum.Known, 2'500);
    EXPECT_EQ(serving[1].Lacking, (std::vector<int>{1, 2}));
    EXPECT_EQ(nutrition::SumText(serving[1].Sum, 1), "at least 2.5");
}

TEST(WorkOutNutrients, KnownForEveryIngredientIsNoLowerBound) {
    const IngredientNutrients ingredients[] = {{100, {{Sodium, 400'000}}},
                                               {200, {{Sodium, 5'000}}}};
    const auto serving = WorkOutNutrients(ingredients, 4);
    ASSERT_EQ(serving.size(), 1u);
    EXPECT_EQ(serving[0].Sum.Known, 102'500);
    EXPECT_TRUE(serving[0].Lacking.empty());
    EXPECT_FALSE(serving[0].Sum.IsAtLeast());
    EXPECT_EQ(nutrition::SumText(serving[0].Sum, 0), "103");
}

TEST(WorkOutNutrients, RoundsOnceHalfAwayFromZero) {
    struct Case {
        std::vector<IngredientNutrients> Ingredients;
        int Servings;
        nutrition::Thousandths Expected;
    };
    const Case cases[] = {
        // Exactly half a thousandth goes up.
        {{{50, {{Protein, 1}}}}, 1, 1},
        // Two quarters make the half: rounding each part would give 0.
        {{{25, {{Protein, 1}}}, {25, {{Protein, 1}}}}, 1, 1},
        // Just under the half stays down.
        {{{149, {{Protein, 1}}}}, 1, 1},
        {{{49, {{Protein, 1}}}}, 1, 0},
        // 99 x 0.5 / 99 is the half again.
        {{{50, {{Protein, 99}}}}, 99, 1},
        // 33333 x 0.03 / 2 = 499.995: rounds to 500, not a tie.
        {{{3, {{Protein, 33'333}}}}, 2, 500},
        // Below zero the half goes down.
        {{{50, {{Protein, -1}}}}, 1, -1},
        // Servings below 1 count as 1.
        {{{100, {{Protein, 7}}}}, 0, 7},
        // The largest sum stops at the largest value.
        {{{9900, {{Protein, nutrition::MaxThousandths}}},
          {9900, {{Protein, nutrition::MaxThousandths}}}},
         1,
         nutrition::MaxThousandths},
    };
    for (const Case& c : cases) {
        const auto serving = WorkOutNutrients(c.Ingredients, c.Servings);
        ASSERT_EQ(serving.size(), 1u);
        EXPECT_EQ(serving[0].Sum.Known, c.Expected)
            << c.Ingredients.size() << " parts, " << c.Servings << " servings";
    }
}

TEST(WorkOutNutrients, NothingKnownGivesNoRows) {
    const IngredientNutrients ingredients[] = {{100, {}}, {50, {}}};
    EXPECT_TRUE(WorkOutNutrients(ingredients, 1).empty());
    EXPECT_TRUE(WorkOutNutrients({}, 1).empty());
}

} // namespace
} // namespace recipes
