/*
 * Checks the CSV text written for a food list byte for byte: header, row order, quoting, UTF-8
 * names and the CR LF after each row. Each test compares the whole text, so one stray byte
 * anywhere fails.
 */
#include "exchange/food_export.h"

#include "import_case_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using exchange::ExportFoods;
using exchangetest::ListOfSpecs;

// Milk is inserted first yet written last: rows follow the list's sorted order, not the order of
// insertion.
TEST(FoodExport, WritesAHeaderAndOneRowPerFoodInTableOrder) {
    const auto foods = ListOfSpecs({
        {"Milk, whole, 1 cup", 150, "8.2", 33},
        {"Apple, raw, 1 medium", 81, "0.5", 0},
        {"Bagel", 200, "1.45", 0},
    });
    EXPECT_EQ(ExportFoods(foods), "Name,Calories,Fat,Cholesterol\r\n"
                                  "\"Apple, raw, 1 medium\",81,0.5,0\r\n"
                                  "Bagel,200,1.45,0\r\n"
                                  "\"Milk, whole, 1 cup\",150,8.2,33\r\n");
}

struct ExportCase {
    exchangetest::FoodSpec Food;
    const char* Row;
};

// Names go in as Latin-1 bytes and come out as UTF-8: E8 becomes C3 A8. A name starting with =, +,
// - or @ gets an apostrophe in front, while a negative number such as -5 stays bare.
const ExportCase ExportCases[] = {
    {{"Egg \"large\"", 78, "5.3", 186}, "\"Egg \"\"large\"\"\",78,5.3,186"},
    {{"Cr\xE8me br\xFBl\xE9"
      "e",
      330, "0", 0},
     "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
     "e,330,0,0"},
    {{"=1+1 shake", -5, "-0.25", -32768}, "'=1+1 shake,-5,-0.25,-32768"},
    {{"-Minus", 1, "1E38", 32767}, "'-Minus,1,1E38,32767"},
    {{"@Mention", 1, "0.00003", 1}, "'@Mention,1,0.00003,1"},
    {{"+Plus", 1, "1E-30", 1}, "'+Plus,1,1E-30,1"},
    {{"A name of thirty-three characters", 1, "99999", 1},
     "A name of thirty-three characters,1,99999,1"},
    {{"Semi;colon", 1, "12.345", 1}, "Semi;colon,1,12.345,1"},
};

TEST(FoodExport, QuotesOnlyWhatNeedsItAndGuardsFormulas) {
    for (const ExportCase& c : ExportCases) {
        const std::string csv = ExportFoods(ListOfSpecs({c.Food}));
        EXPECT_EQ(csv, std::string("Name,Calories,Fat,Cholesterol\r\n") + c.Row + "\r\n")
            << c.Food.Name;
    }
}

TEST(FoodExport, AnEmptyTableIsTheHeaderAlone) {
    EXPECT_EQ(ExportFoods(nutrition::FoodList()), "Name,Calories,Fat,Cholesterol\r\n");
}

} // namespace
