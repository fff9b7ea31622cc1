/*
 * Checks the text of each total on a page and how nutrients are spread over the pages. TotalsRows
 * joins a page with the data file's totals and the extra sums, and Shown turns its rows into a map
 * by nutrient number, so a test can look up one text whatever the row order. No goals are passed
 * here.
 */
#include "nutrientswin/totals_rows.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace nutrientswin {
namespace {

std::map<int, std::string> Shown(const std::vector<TotalsRow>& rows) {
    std::map<int, std::string> shown;
    for (const TotalsRow& row : rows) {
        shown[row.Nutrient->Number] = row.Value;
    }
    return shown;
}

nutrition::NutrientValues Totals() {
    nutrition::NutrientValues totals;
    totals.Calories = 1211;
    totals.Fat = nutrition::Real48::FromDouble(12.25);
    totals.Cholesterol = 30;
    return totals;
}

TEST(TotalsRows, TheLabelPageShowsTheDataFilesTextsAndEachSumAtItsDecimals) {
    // Two foods counted: both had protein and saturated fat, one had sodium,
    // neither had fibre.
    const auto extras =
        userdb::ExtraTotals::Kept(2, {{203, 25005, 2}, {307, 400500, 1}, {606, 1234, 2}});
    // Sums are in thousandths and halves round up: 25005 is 25.005 and shows as 25.01, 400500 is
    // 400.5 and shows as 401. Sodium's count of 1 is below the 2 foods, hence "at least"; fibre
    // has no entry and counts as known for none, hence "at least 0.0".
    const auto rows = TotalsRows(NutrientPages().front(), Totals(), extras);
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows.front().Nutrient->Number, 208);
    const auto shown = Shown(rows);
    EXPECT_EQ(shown.at(208), "1211");
    EXPECT_EQ(shown.at(204), "12.3"); // one decimal, as the main window shows it
    EXPECT_EQ(shown.at(601), "30");
    EXPECT_EQ(shown.at(203), "25.01");
    EXPECT_EQ(shown.at(606), "1.234");
    EXPECT_EQ(shown.at(307), "at least 401");
    EXPECT_EQ(shown.at(291), "at least 0.0");
}

TEST(TotalsRows, AfterClearEverySumIsAKnownZero) {
    // With nothing counted no food lacks a value, so the zeros carry no "at least".
    const auto shown = Shown(TotalsRows(NutrientPages()[1], {}, userdb::ExtraTotals()));
    EXPECT_EQ(shown.at(203), "0.00");
    EXPECT_EQ(shown.at(208), "0");
    EXPECT_EQ(shown.at(204), "0.0");
}

TEST(TotalsRows, ExtrasThatNoLongerGoWithTheDataFileAreNotKnown) {
    const auto shown =
        Shown(TotalsRows(NutrientPages().front(), Totals(), userdb::ExtraTotals::NotKnown()));
    EXPECT_EQ(shown.at(203), "not known");
    EXPECT_EQ(shown.at(307), "not known");
    EXPECT_EQ(shown.at(208), "1211");
}

TEST(NutrientPages, TheLabelSetThenEveryGroupHoldingEveryNutrientOnce) {
    const auto& pages = NutrientPages();
    ASSERT_EQ(pages.size(), 7u);
    EXPECT_EQ(pages[0].Title, "Food label");
    std::map<int, int> seen;
    // Starts at 1 because the label page repeats nutrients that the groups also hold.
    for (std::size_t page = 1; page < pages.size(); ++page) {
        for (const auto* nutrient : pages[page].Nutrients) {
            ++seen[nutrient->Number];
        }
    }
    EXPECT_EQ(seen.size(), 150u);
    for (const auto& [number, times] : seen) {
        EXPECT_EQ(times, 1) << number;
    }
    EXPECT_EQ(pages[2].Nutrients.front()->Number, 301); // minerals start with calcium
    // 203 is on the label page and in a group; the label page wins.
    EXPECT_EQ(PageOf(203), 0);
    EXPECT_EQ(PageOf(255), 1);
    EXPECT_EQ(PageOf(501), 5);
    EXPECT_EQ(PageOf(12345), -1);
}

} // namespace
} // namespace nutrientswin
