// How a screen reader says a food: name without its padding, then the list's
// three columns with their units.
#include "mainwin/food_speech.h"

#include "food_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using testsupport::Food;

TEST(FoodSpeechTest, SaysTheNameAndTheColumnsAsShown) {
    struct Case {
        nutrition::FoodItem food;
        const char* spoken;
    };
    const Case cases[] = {
        {Food("Apple, raw, 1 medium", 95, 0.3, 0),
         "Apple, raw, 1 medium: 95 calories, 0.3 grams fat, 0 milligrams cholesterol"},
        // Blanks inside the name stay; only the padding goes.
        {Food("Egg  white,  large", 17, 0.1, 0),
         "Egg  white,  large: 17 calories, 0.1 grams fat, 0 milligrams cholesterol"},
        {Food("Butter", 36, 4.1, 11),
         "Butter: 36 calories, 4.1 grams fat, 11 milligrams cholesterol"},
        {Food("Mixed grill", -12, 105.5, 1234),
         "Mixed grill: -12 calories, 105.5 grams fat, 1234 milligrams cholesterol"},
        {Food("A name thirty-three letters long!", 32767, 0, 32767),
         "A name thirty-three letters long!: 32767 calories, 0.0 grams fat, 32767 milligrams "
         "cholesterol"},
        // A name of blanks only is spoken as nothing before the numbers.
        {Food("", 0, 0, 0), ": 0 calories, 0.0 grams fat, 0 milligrams cholesterol"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mainwin::SpokenFood(c.food), c.spoken);
    }
}

TEST(FoodSpeechTest, ReadsTheRowAsStoredNotTheNumbersBehindIt) {
    // A data file may hold a row whose columns differ from the numbers kept
    // beside it; the reader says what the eye sees in the list.
    nutrition::FoodItem food = Food("Oats", 150, 2.5, 0);
    const std::string row = testsupport::Padded("Oats") + "   150   2.6     0";
    ASSERT_EQ(row.size(), nutrition::FoodItem::RowLength);
    std::memcpy(food.DisplayText.data(), row.data(), row.size());
    EXPECT_EQ(mainwin::SpokenFood(food),
              "Oats: 150 calories, 2.6 grams fat, 0 milligrams cholesterol");

    // A zero inside a column ends what that column shows.
    food.DisplayText[44] = '\0';
    EXPECT_EQ(mainwin::SpokenFood(food),
              "Oats: 150 calories, 2. grams fat, 0 milligrams cholesterol");
}

TEST(FoodSpeechTest, SaysTheTotalsAsShownWithTheirUnits) {
    struct Case {
        mainwin::ValueTexts shown;
        const char* spoken;
    };
    const Case cases[] = {
        {{"  137", "  2.8", "    0", "   18"},
         "Total 137 calories, 2.8 grams fat, 0 milligrams cholesterol, 18 percent fat"},
        // Cleared totals.
        {{"    0", "  0.0", "    0", "    0"},
         "Total 0 calories, 0.0 grams fat, 0 milligrams cholesterol, 0 percent fat"},
        // Numbers wider than their columns and signs are read as shown.
        {{"-1234", " -0.0", "32767", "  133"},
         "Total -1234 calories, -0.0 grams fat, 32767 milligrams cholesterol, 133 percent fat"},
        {{"123456", "12345.6", "99999", "1000000"},
         "Total 123456 calories, 12345.6 grams fat, 99999 milligrams cholesterol, 1000000 "
         "percent fat"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mainwin::SpokenTotals(c.shown), c.spoken);
    }
}

} // namespace
