// The table of nutrients: its rows as the USDA numbers and the program's
// texts have them, and a number written as each place writes it.
#include "nutrition/nutrients.h"

#include "nutrition/text_forms.h"

#include <gtest/gtest.h>

#include <string>

namespace nutrition {
namespace {

TEST(Nutrients, EachRowHasItsUsdaNumberLabelAndUnit) {
    struct Row {
        NutrientId Id;
        int Usda;
        const char* Label;
        const char* Source;
        const char* Unit;
    };
    const Row rows[] = {
        {NutrientId::Energy, 208, "Calories", "Energy", "kcal"},
        {NutrientId::TotalFat, 204, "Fat", "Total lipid (fat)", "g"},
        {NutrientId::Cholesterol, 601, "Cholesterol", "Cholesterol", "mg"},
    };
    ASSERT_EQ(Nutrients.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Nutrient& nutrient = NutrientOf(rows[i].Id);
        EXPECT_EQ(&nutrient, &Nutrients[i]) << rows[i].Label;
        EXPECT_EQ(nutrient.UsdaNumber, rows[i].Usda) << rows[i].Label;
        EXPECT_EQ(nutrient.Label, rows[i].Label);
        EXPECT_EQ(nutrient.SourceName, rows[i].Source) << rows[i].Label;
        EXPECT_EQ(nutrient.Unit, rows[i].Unit) << rows[i].Label;
        EXPECT_EQ(nutrient.Keeping, NutrientKeeping::DataFile) << rows[i].Label;
        // Today every nutrient shows in every place.
        for (NutrientPlace place : {ShownInFoodList, ShownInTotals, ShownInPrintout, ShownInCsv,
                                    ShownInWeekSummary, ShownInSpeech}) {
            EXPECT_TRUE(ShowsIn(nutrient, place)) << rows[i].Label << " place " << place;
        }
    }
}

TEST(Nutrients, AmountsAreTakenFromWhereTheyAreKeptAndWrittenInEachForm) {
    const NutrientValues values{-1234, TextToReal("105.55").Value, 32767};
    struct Case {
        NutrientId Id;
        NumberForm Form;
        const char* Text;
    };
    const Case cases[] = {
        {NutrientId::Energy, NutrientOf(NutrientId::Energy).InRow, "-1234"},
        {NutrientId::Energy, {8, 3}, "   -1234"}, // a whole number has no decimals
        {NutrientId::TotalFat, NutrientOf(NutrientId::TotalFat).InRow, "105.6"},
        {NutrientId::TotalFat, NutrientOf(NutrientId::TotalFat).InLine, " 105.6"},
        {NutrientId::TotalFat, {0, 2}, "105.55"},
        {NutrientId::Cholesterol, NutrientOf(NutrientId::Cholesterol).InLine, " 32767"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AmountText(values, NutrientOf(c.Id), c.Form, 8), c.Text)
            << NutrientOf(c.Id).Label;
    }
    // Cut to the capacity, as a column of the list cuts it.
    EXPECT_EQ(AmountText(values, NutrientOf(NutrientId::TotalFat), {0, 1}, 3), "105");
}

} // namespace
} // namespace nutrition
