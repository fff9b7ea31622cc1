/*
 * Checks how the food table's text becomes foods and errors, against the source data of a fixture.
 * Each test builds a small table, hands it to ParseFoodTable and looks at the Foods and Errors
 * that come back together. A bad line costs only itself, while a bad header leaves no foods at
 * all. Line numbers start at 1 and count comments and blank lines too.
 */
#include "tools/food_table.h"

#include "nutrition/text_forms.h"
#include "source_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tools::ParseFoodTable;

const std::string Header = "name\tndb\tseq\tcount\n";

// A table whose third line is the one under test, between two good foods.
std::string TableAround(const std::string& line) {
    return Header + "Butter, 1 tbsp\t01001\t2\t1\n" + line + "\nApple, 1 medium\t09003\t4\t1\n";
}

TEST(FoodTable, RefusesABadLineWithItsNumberAndKeepsTheOthers) {
    struct Case {
        const char* line;
        // A part of the expected message, searched for and not compared whole.
        const char* message;
    };
    const Case cases[] = {
        {"A234567890123456789012345678901234\t01001\t1\t1",
         "name is 34 characters long; at most 33 fit"},
        {" Butter, 1 pat\t01001\t1\t1", "name starts with a blank"},
        {"Butter, 1 pat \t01001\t1\t1", "name ends with a blank"},
        {"\t01001\t1\t1", "name is empty"},
        {"Cr\xC3\xA8me\t01001\t1\t1", "not plain printable ASCII (character 3)"},
        {"Butter, 1 pat\t01001\t1", "expected 4 tab-separated fields as the header names, found 3"},
        {"Butter | 1 pat | 01001 | 1 | 1", "found 1"},
        {"BUTTER, 1 TBSP\t01001\t1\t1", "name \"BUTTER, 1 TBSP\" is already used on line 2"},
        {"Butter, 1 pat\t1001\t1\t1", "food \"1001\" is not in foods.tsv"},
        {"Butter, 1 pat\t01001\tone\t1", "seq \"one\" is not a measure number (0 for 100 g)"},
        {"Butter, 1 pat\t01001\t-1\t1", "seq \"-1\" is not a measure number"},
        {"Butter, 1 pat\t01001\t\t1", "seq \"\" is not a measure number"},
        {"Butter, 1 pat\t01001\t3\t1", "food 01001 has no measure 3 in weights.tsv"},
        {"Butter, 1 pat\t01001\t1\t", "count \"\" is not a decimal number above zero"},
        {"Butter, 1 pat\t01001\t1\t1/2", "count \"1/2\" is not a decimal number above zero"},
        {"Butter, 1 pat\t01001\t1\t0", "count \"0\" is not a decimal number above zero"},
        {"No cholesterol\t99001\t0\t1", "food 99001 has no cholesterol (601) in values.tsv"},
        // 5000 x 100 g of butter: more calories than the dialog takes.
        {"Butter, 500 kg\t01001\t0\t5000", "calories 3585000 exceed 32767"},
    };
    const auto source = tools_test::FixtureSource();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto table = ParseFoodTable(TableAround(c.line), source);
        // Exactly one error: the refused line must not make its neighbours fail.
        ASSERT_EQ(table.Errors.size(), 1u);
        EXPECT_EQ(table.Errors[0].Line, 3);
        EXPECT_NE(table.Errors[0].Message.find(c.message), std::string::npos)
            << table.Errors[0].Message;
        ASSERT_EQ(table.Foods.size(), 2u);
        EXPECT_EQ(table.Foods[0].Name, "Butter, 1 tbsp");
        // The food after the bad line is kept and still carries its own line number.
        EXPECT_EQ(table.Foods[1].Line, 4);
    }
}

TEST(FoodTable, WorksOutEachServingFromTheSource) {
    struct Case {
        const char* line;
        const char* name;
        // Text with two decimals: 0.14175 x 100 g is 14.175 g, told as "14.18".
        const char* grams;
        int calories;
        const char* fat;
        int cholesterol;
    };
    // Worked out by hand as per_100g x grams / 100, rounded half away from zero.
    const Case cases[] = {
        // 14.2 g: 101.814 kcal, 11.51762 g, 30.53 mg.
        {"Butter, 1 tbsp\t01001\t2\t1", "Butter, 1 tbsp", "14.20", 102, "11.5", 31},
        // 2 x 5 g: 71.7 kcal, 8.111 g, 21.5 mg (a half, up).
        {"Butter, 2 pats\t01001\t1\t2", "Butter, 2 pats", "10.00", 72, "8.1", 22},
        // seq 0 is 100 g.
        {"Butter, 100 g\t01001\t0\t1", "Butter, 100 g", "100.00", 717, "81.1", 215},
        {"Butter, 1/2 oz\t01001\t0\t0.14175", "Butter, 1/2 oz", "14.18", 102, "11.5", 30},
        {"Apple, 1 medium\t09003\t4\t1", "Apple, 1 medium", "182.00", 95, "0.3", 0},
        // Half a cup where .5 cup weighs 62.5 g: 32.5 kcal (a half, up), 0.10625 g.
        {"Apple, 1/2 cup\t09003\t5\t0.5", "Apple, 1/2 cup", "62.50", 33, "0.1", 0},
        // 33 characters, the most a name holds; a carriage return is not part of the line.
        {"A23456789012345678901234567890123\t09003\t4\t2\r", "A23456789012345678901234567890123",
         "364.00", 189, "0.6", 0},
    };
    const auto source = tools_test::FixtureSource();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The cases bring no newline of their own, so this also shows that a last line without one
        // is read.
        const auto table = ParseFoodTable(Header + c.line, source);
        // The message is evaluated only when the check fails, so Errors[0] is not touched while
        // the list is empty.
        ASSERT_TRUE(table.Errors.empty()) << table.Errors[0].Message;
        ASSERT_EQ(table.Foods.size(), 1u);
        const auto& food = table.Foods[0];
        EXPECT_EQ(food.Line, 2);
        EXPECT_EQ(food.Name, c.name);
        EXPECT_EQ(food.Grams, c.grams);
        EXPECT_EQ(food.Calories, c.calories);
        // Compared exactly, with no tolerance: the parser must reach the very value TextToReal
        // gives for the one-decimal text.
        EXPECT_EQ(food.Fat, nutrition::TextToReal(c.fat).Value);
        EXPECT_EQ(food.Cholesterol, c.cholesterol);
    }
}

TEST(FoodTable, TakesTheColumnsByTheirNamesInAnyOrder) {
    const auto table = ParseFoodTable("# comment\n"
                                      "\n"
                                      "count\tmeasure\tname\tseq\tndb\n"
                                      "#Bad\tline\tbut\ta\tcomment\n"
                                      "2\tpats\tButter, 2 pats\t1\t01001\n"
                                      "   \t\n"
                                      "1\tmedium\tApple, 1 medium\t4\t09003",
                                      tools_test::FixtureSource());
    ASSERT_TRUE(table.Errors.empty()) << table.Errors[0].Message;
    ASSERT_EQ(table.Foods.size(), 2u);
    EXPECT_EQ(table.Foods[0].Line, 5);
    EXPECT_EQ(table.Foods[0].Ndb, "01001");
    EXPECT_EQ(table.Foods[0].Seq, 1);
    // Count keeps the text of the table, as Ndb does with its leading zero, while Seq becomes a
    // number.
    EXPECT_EQ(table.Foods[0].Count, "2");
    EXPECT_EQ(table.Foods[0].Calories, 72);
    EXPECT_EQ(table.Foods[1].Line, 7);
    EXPECT_EQ(table.Foods[1].Calories, 95);
}

TEST(FoodTable, RefusesATableWithoutItsHeader) {
    const auto source = tools_test::FixtureSource();
    const auto noCount = ParseFoodTable("# foods\nname\tndb\tseq\nButter\t01001\t1\n", source);
    ASSERT_EQ(noCount.Errors.size(), 1u);
    EXPECT_EQ(noCount.Errors[0].Line, 2);
    EXPECT_NE(noCount.Errors[0].Message.find("names no column \"count\""), std::string::npos);
    EXPECT_TRUE(noCount.Foods.empty());

    // A table with nothing but comments and blanks is an error too, not an empty list of foods.
    const auto empty = ParseFoodTable("# only a comment\n\n", source);
    ASSERT_EQ(empty.Errors.size(), 1u);
    EXPECT_EQ(empty.Errors[0].Message, "the table has no header line");
}

TEST(FoodTable, ReportsEveryBadLine) {
    const auto table = ParseFoodTable(Header + "Butter\t01001\t7\t1\n"
                                               "Good\t01001\t1\t1\n"
                                               "good\t01001\t2\t1\n",
                                      tools_test::FixtureSource());
    ASSERT_EQ(table.Errors.size(), 2u);
    EXPECT_EQ(table.Errors[0].Line, 2);
    EXPECT_EQ(table.Errors[1].Line, 4);
    EXPECT_EQ(table.Foods.size(), 1u);
}

} // namespace
