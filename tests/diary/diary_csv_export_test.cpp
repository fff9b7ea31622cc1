#include "diary/diary_csv_export.h"

#include "diary_csv_fixture.h"

#include <gtest/gtest.h>

namespace diary {
namespace {

using namespace diary::testing;

const DateRange FixtureRange{On("2027-01-04"), On("2027-01-06")};

// Worked by hand: 1.5 servings of 411 kcal are 616.5; 19.375 g of fat
// 29.0625, rounded away to 29.063; 200 g of a 240 g serving are 0.8333
// servings, so 5 kcal give 4.1667, 4.167. A nutrient no entry knows has no
// column; one an entry does not know is blank.
TEST(ExportDiaryEntries, WritesEachEntryOfTheRangeInDateThenLoggedOrder) {
    const std::vector<Entry> entries = FixtureEntries();
    EXPECT_EQ(ExportDiaryEntries(entries, FixtureRange),
              "Date,Name,Servings,Grams,Calories (kcal),Fat (g),Cholesterol (mg),Protein (g),"
              "\"Sodium, Na (mg)\",Serving (g),Logged in\r\n"
              "2027-01-04,\"Caf\xC3\xA9 \"\"Noir\"\", large\",0.833,200,4.167,,,,1.25,240,grams\r\n"
              "2027-01-05,Apple pie,1.5,187.5,616.5,29.063,,3.188,,125,servings\r\n"
              "2027-01-05,'=1+1,2,,200,0,60,,,,servings\r\n");
}

TEST(ExportDiaryEntries, WritesTheFirstThreeNutrientsWhenNoEntryIsInTheRange) {
    const std::vector<Entry> entries = FixtureEntries();
    EXPECT_EQ(ExportDiaryEntries(entries, {On("2028-01-01"), On("2028-12-31")}),
              "Date,Name,Servings,Grams,Calories (kcal),Fat (g),Cholesterol (mg),Serving "
              "(g),Logged in\r\n");
}

// A day's total is its known values' sum; where a day's entries do not all
// know a nutrient, a second column counts those that do not.
TEST(ExportDiaryDays, WritesEachDaysTotalsAndHowManyEntriesLackEachNutrient) {
    const std::vector<Entry> entries = FixtureEntries();
    EXPECT_EQ(ExportDiaryDays(entries, FixtureRange),
              "Date,Entries,Calories (kcal),Fat (g),Entries without Fat (g),Cholesterol (mg),"
              "Entries without Cholesterol (mg),Protein (g),Entries without Protein (g),"
              "\"Sodium, Na (mg)\",\"Entries without Sodium, Na (mg)\"\r\n"
              "2027-01-04,1,4.167,,1,,1,,1,1.25,0\r\n"
              "2027-01-05,2,816.5,29.063,0,60,1,3.188,1,,2\r\n");
}

TEST(ExportDiaryDays, NeedsNoCountColumnWhenEveryEntryKnowsEveryValue) {
    const std::vector<Entry> entries{
        MakeEntry("2027-03-01", "Toast", {1'000, AmountUnit::Servings},
                  {{Calories, 80'000}, {Fat, 1'000}, {Cholesterol, 0}}, std::nullopt),
        MakeEntry("2027-03-01", "Toast", {500, AmountUnit::Servings},
                  {{Calories, 80'000}, {Fat, 1'001}, {Cholesterol, 0}}, std::nullopt)};
    // 80 + 40 kcal; 1 + 0.5005 g, the second rounded away to 0.501.
    EXPECT_EQ(ExportDiaryDays(entries, {On("2027-03-01"), On("2027-03-01")}),
              "Date,Entries,Calories (kcal),Fat (g),Cholesterol (mg)\r\n"
              "2027-03-01,2,120,1.501,0\r\n");
}

} // namespace
} // namespace diary
