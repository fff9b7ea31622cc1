// What Add to Food List stores for a reference food and a portion of it.
#include "findfood/food_to_add.h"
#include "findfood/serving_choice.h"

#include "food_test_support.h"
#include "nutrition/text_forms.h"

#include <gtest/gtest.h>

namespace {

using findfood::AddStop;

/// Butter, salted (01001) as the source gives it: a few of its measures and
/// the three values a food of the list keeps.
reference::ReferenceFood Butter() {
    reference::ReferenceFood food;
    food.Ndb = "01001";
    food.LongName = "Butter, salted";
    food.ShortName = "BUTTER,WITH SALT";
    // Each measure holds its number, its amount, its unit text and its weight in grams. A Portion
    // picks a measure by that first number.
    food.Measures = {{1, "1", "pat (1\" sq, 1/3\" high)", "5.0"},
                     {2, "1", "tbsp", "14.2"},
                     {3, "1", "cup", "227"}};
    return food;
}

// Calories, fat and cholesterol for 100 g, in that order; the braced rows in the tests below
// follow the same order.
findfood::KeptValues ButterValues() {
    return {"717", "81.11", "215"};
}

// Builds the expected fat from decimal text. It takes Value without looking at whether the text
// could be read, so pass only well-formed numbers.
nutrition::Real48 Fat(const char* text) {
    return nutrition::TextToReal(text).Value;
}

// The weight is the count times the grams of one measure: 3 pats of 5.0 g are 15.0 g, and .5 of a
// 227 g cup is 113.5 g. Portions by weight are named by their total grams, so 2.5 times 100 g
// becomes "250 g".
TEST(ServingChoice, WeighsAndLabelsEachKindOfMeasure) {
    const reference::ReferenceFood butter = Butter();
    struct Case {
        // Either a measure's own number or one of the two Portion constants, which need no entry
        // in Measures.
        int seq;
        const char* count;
        const char* grams; // the weight to a tenth of a gram
        const char* label;
    };
    const Case cases[] = {
        {2, "1", "14.2", "1 tbsp"},
        {2, "2", "28.4", "2 tbsp"},
        {1, "3", "15.0", "3 pat"}, // the bracket is left out of the name
        {3, ".5", "113.5", "0.5 cup"},
        {reference::Portion::HundredGrams, "1", "100.0", "100 g"},
        {reference::Portion::HundredGrams, "2.5", "250.0", "250 g"},
        {reference::Portion::Grams, "30", "30.0", "30 g"},
    };
    for (const Case& c : cases) {
        const reference::Portion portion{c.seq, c.count};
        const auto weight = findfood::WeightOf(butter, portion);
        ASSERT_TRUE(weight.has_value()) << c.label;
        EXPECT_EQ(reference::ServingGramsText(*weight, 1), c.grams) << c.label;
        EXPECT_EQ(findfood::ServingLabel(butter, portion), c.label);
    }
    EXPECT_FALSE(findfood::WeightOf(butter, {7, "1"}).has_value()); // no such measure
}

// Protein stands first in the list, so taking values by position would give wrong ones. The
// numbers 208, 204 and 601 pick out calories, fat and cholesterol.
TEST(ServingChoice, FindsTheKeptValuesByTheirNumbers) {
    reference::ReferenceFood food = Butter();
    const std::vector<reference::Nutrient> nutrients = {{203, "Protein", "g", 2},
                                                        {204, "Total lipid (fat)", "g", 2},
                                                        {208, "Energy", "kcal", 0},
                                                        {601, "Cholesterol", "mg", 0}};
    // Runs parallel to nutrients: the third text, "717", belongs to the third entry, 208. The
    // missing last value must stay unknown and not turn into 0.
    food.Per100g = {"0.85", "81.11", "717", std::nullopt};
    const findfood::KeptValues kept = findfood::KeptValuesOf(food, nutrients);
    EXPECT_EQ(kept.Calories, "717");
    EXPECT_EQ(kept.Fat, "81.11");
    EXPECT_FALSE(kept.Cholesterol.has_value());
}

TEST(FoodToAdd, StoresThePortionsValuesRoundedOnce) {
    const reference::ReferenceFood butter = Butter();
    // An empty list, so neither a full list nor a name in use can stop the plan.
    const nutrition::FoodList none;
    struct Case {
        findfood::KeptValues per100g;
        reference::Portion portion;
        std::int16_t calories;
        const char* fat;
        std::int16_t cholesterol;
    };
    const Case cases[] = {
        // 14.2 g: 101.814 kcal, 11.51762 g, 30.53 mg.
        {ButterValues(), {2, "1"}, 102, "11.5", 31},
        // 227 g: 1627.59 kcal, 184.1197 g, 488.05 mg.
        {ButterValues(), {3, "1"}, 1628, "184.1", 488},
        // Exact halves go away from zero: 0.5 kcal, 0.05 g, 1.5 mg.
        {{"50", "5", "150"}, {reference::Portion::Grams, "1"}, 1, "0.1", 2},
        {{"0", "0", "0"}, {reference::Portion::HundredGrams, "1"}, 0, "0.0", 0},
    };
    for (const Case& c : cases) {
        const auto weight = findfood::WeightOf(butter, c.portion);
        ASSERT_TRUE(weight.has_value());
        // PlanAdd gets the weight, not the portion, so WeightOf has to come first. The last
        // argument is the user's consent to store unknown cholesterol as 0; each row here knows
        // its cholesterol.
        const findfood::AddPlan plan =
            findfood::PlanAdd(none, "Butter, salted", c.per100g, *weight, false);
        ASSERT_EQ(plan.Stop, AddStop::None) << plan.Detail;
        EXPECT_EQ(plan.Food, nutrition::FoodItem::Make("Butter, salted", c.calories, Fat(c.fat),
                                                       c.cholesterol))
            << c.calories;
    }
}

// A name already in use is reported even when the values are missing as well. Names match
// regardless of case and trailing blanks.
TEST(FoodToAdd, StopsInTheOrderTheWindowAsks) {
    const reference::ReferenceFood butter = Butter();
    const reference::Portion oneTbsp{2, "1"};
    // Dereferenced unchecked because Butter() has a measure numbered 2.
    const auto tbsp = *findfood::WeightOf(butter, oneTbsp);
    const nutrition::FoodList listed = testsupport::ListOf({testsupport::Food("Butter", 1, 0.1)});
    const findfood::KeptValues noCholesterol{"717", "81.11", std::nullopt};
    struct Case {
        const char* what;
        const nutrition::FoodList* foods;
        const char* name;
        findfood::KeptValues values;
        // Consent covers cholesterol alone: the row without fat has it and still stops with
        // ValueMissing.
        bool agreed;
        AddStop stop;
    };
    // In the row with too many calories, 14.2 g at 900000 kcal per 100 g makes 127800 kcal, far
    // past the 32767 a 16-bit count can hold.
    const Case cases[] = {
        {"empty name", &listed, "", ButterValues(), false, AddStop::NoName},
        {"blank name", &listed, "   ", ButterValues(), false, AddStop::NoName},
        {"equal name", &listed, "Butter", ButterValues(), false, AddStop::NameInUse},
        {"equal but for case", &listed, "BUTTER", ButterValues(), false, AddStop::NameInUse},
        {"trailing blanks count as padding", &listed, "Butter   ", ButterValues(), false,
         AddStop::NameInUse},
        {"no calories", &listed, "New", {std::nullopt, "1", "1"}, false, AddStop::ValueMissing},
        {"no fat", &listed, "New", {"1", std::nullopt, "1"}, true, AddStop::ValueMissing},
        {"no cholesterol", &listed, "New", noCholesterol, false, AddStop::CholesterolUnknown},
        {"no cholesterol, agreed", &listed, "New", noCholesterol, true, AddStop::None},
        {"too many calories", &listed, "New", {"900000", "1", "1"}, false, AddStop::DoesNotFit},
        {"name checked before values",
         &listed,
         "Butter",
         {std::nullopt, std::nullopt, {}},
         false,
         AddStop::NameInUse},
    };
    for (const Case& c : cases) {
        const findfood::AddPlan plan =
            findfood::PlanAdd(*c.foods, c.name, c.values, tbsp, c.agreed);
        EXPECT_EQ(plan.Stop, c.stop) << c.what;
    }
    // Agreed, the unknown cholesterol is stored as 0.
    const findfood::AddPlan agreed = findfood::PlanAdd(listed, "New", noCholesterol, tbsp, true);
    // Consent changes only the cholesterol; calories and fat are still worked out from the weight,
    // 101.814 to 102 and 11.51762 to 11.5.
    EXPECT_EQ(agreed.Food, nutrition::FoodItem::Make("New", 102, Fat("11.5"), 0));
}

TEST(FoodToAdd, AFullListTakesNoMore) {
    const nutrition::FoodList full =
        testsupport::ListOf(testsupport::NumberedFoods(nutrition::FoodList::MaxCount));
    // Makes sure the list really is at its limit, since the check below means nothing otherwise.
    ASSERT_EQ(full.Count(), nutrition::FoodList::MaxCount);
    const reference::ReferenceFood butter = Butter();
    const reference::Portion oneTbsp{2, "1"};
    const auto tbsp = *findfood::WeightOf(butter, oneTbsp);
    // The same name, values and weight give AddStop::None with an empty list in an earlier test,
    // so the full list is what stops this plan.
    EXPECT_EQ(findfood::PlanAdd(full, "Butter, salted", ButterValues(), tbsp, false).Stop,
              AddStop::ListFull);
}

} // namespace
