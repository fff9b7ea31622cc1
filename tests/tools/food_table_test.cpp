/*
 * Checks how ParseFoodTable turns text with four fields per line, split by bars, into foods and
 * errors. Tables go in as strings, and the tests compare the values read, the messages, and the
 * line number that each food and error carries. Together they fix that numbering starts at 1 and
 * counts skipped and refused lines, and that a bad line does not stop the lines after it from
 * being read.
 */
#include "tools/food_table.h"

#include "nutrition/text_forms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tools::ParseFoodTable;

// A table whose third line is the one under test, between two good foods.
std::string TableAround(const std::string& line) {
    return "# name | calories | fat | cholesterol\n"
           "Apple, raw, 1 medium | 95 | 0.3 | 0\n" +
           line +
           "\n"
           "Zucchini, raw, 1 medium | 33 | 0.6 | 0\n";
}

TEST(FoodTable, RefusesABadLineWithItsNumberAndKeepsTheOthers) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Each message is a fragment to be found in the full one. Several cases settle which check
    // speaks first: 99999 has five characters and fails on range, while 123456 has six and fails
    // on length; 123.45 fails on length before its two decimals matter. A bar at the end still
    // opens a fourth field, so that line has a missing cholesterol, not too few fields. Positions
    // count from 1, so the letter O in "1O0" is character 2. $FFFF is read as hexadecimal 65535.
    const Case cases[] = {
        {"A234567890123456789012345678901234 | 1 | 1.0 | 1",
         "name is 34 characters long; at most 33 fit"},
        {" Apple pie, 1 slice | 1 | 1.0 | 1", "name starts with a blank"},
        {"\tApple pie, 1 slice | 1 | 1.0 | 1", "name starts with a blank"},
        {"| 1 | 1.0 | 1", "name is empty"},
        {"Cr\xC3\xA8me brulee | 1 | 1.0 | 1", "not plain printable ASCII (character 3)"},
        {"Bread | 1 | 1.0", "expected 4 fields"},
        {"Bread | 1 | 1.0 | 1 | 2", "found 5"},
        {"Bread |  | 1.0 | 1", "calories is missing"},
        {"Bread | 1O0 | 1.0 | 1",
         "calories \"1O0\" is not a whole number (reading stops at character 2)"},
        {"Bread | 32768 | 1.0 | 1", "calories 32768 is outside -32768..32767"},
        {"Bread | 99999 | 1.0 | 1", "calories 99999 is outside"},
        {"Bread | 123456 | 1.0 | 1", "calories \"123456\" is longer than the 5 characters"},
        {"Bread | 1 | 1.0 | $FFFF", "cholesterol 65535 is outside"},
        {"Bread | 1 | 1.0 | -1 2",
         "cholesterol \"-1 2\" is not a whole number (reading stops at character 3)"},
        {"Bread | 1 | 1.0 |", "cholesterol is missing"},
        {"Bread | 1 | | 1", "fat is missing"},
        {"Bread | 1 | 4.25 | 1", "fat \"4.25\" has more than one decimal"},
        {"Bread | 1 | 1E2 | 1", "fat \"1E2\" must be written without an exponent"},
        {"Bread | 1 | 4,5 | 1", "fat \"4,5\" is not a number (reading stops at character 2)"},
        {"Bread | 1 | 123.45 | 1", "fat \"123.45\" is longer than the 5 characters"},
        {"APPLE, RAW, 1 MEDIUM | 1 | 1.0 | 1",
         "name \"APPLE, RAW, 1 MEDIUM\" is already used on line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto table = ParseFoodTable(TableAround(c.line));
        // One bad line must give one error, even where more than one rule is broken.
        ASSERT_EQ(table.Errors.size(), 1u);
        EXPECT_EQ(table.Errors[0].Line, 3);
        EXPECT_NE(table.Errors[0].Message.find(c.message), std::string::npos)
            << table.Errors[0].Message;
        ASSERT_EQ(table.Foods.size(), 2u);
        EXPECT_EQ(table.Foods[0].Name, "Apple, raw, 1 medium");
        EXPECT_EQ(table.Foods[1].Line, 4);
    }
}

TEST(FoodTable, ReadsNumbersAsTheDialogDoes) {
    struct Case {
        const char* line;
        const char* name;
        int calories;
        const char* fat;
        int cholesterol;
    };
    // These are accepted edge forms: -9999 and -99.9 fill all five characters, 32767 is the upper
    // limit, and $1F is 16 + 15 = 31. Blanks and tabs around numbers are dropped, as is a carriage
    // return at the end.
    const Case cases[] = {
        {"Milk, whole, 1 cup | 149 | 7.9 | 24", "Milk, whole, 1 cup", 149, "7.9", 24},
        // 33 characters, the most a name holds; trailing blanks are not part of it.
        {"A23456789012345678901234567890123    |1|1.0|1", "A23456789012345678901234567890123", 1,
         "1.0", 1},
        {"Limits |-9999|-99.9|32767", "Limits", -9999, "-99.9", 32767},
        {"Signs and hex | +5 | +.5 | $1F", "Signs and hex", 5, ".5", 31},
        {"Whole fat |\t0\t| 12 |\t0 ", "Whole fat", 0, "12", 0},
        {"Windows line end | 1 | 0.1 | 2\r", "Windows line end", 1, "0.1", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto table = ParseFoodTable(c.line);
        // The streamed message is evaluated only on failure, so element 0 is not touched when the
        // list is empty.
        ASSERT_TRUE(table.Errors.empty()) << table.Errors[0].Message;
        ASSERT_EQ(table.Foods.size(), 1u);
        const auto& food = table.Foods[0];
        EXPECT_EQ(food.Line, 1);
        EXPECT_EQ(food.Name, c.name);
        EXPECT_EQ(food.Calories, c.calories);
        // The expected text goes through TextToReal, so both sides are compared as converted
        // values; "+.5" must equal ".5".
        EXPECT_EQ(food.Fat, nutrition::TextToReal(c.fat).Value);
        EXPECT_EQ(food.Cholesterol, c.cholesterol);
    }
}

TEST(FoodTable, SkipsCommentsAndBlankLinesButCountsThem) {
    const auto table = ParseFoodTable("# comment\n"
                                      "\n"
                                      "   \t\n"
                                      "#Bad | line | but | a comment\n"
                                      "Bread, white, 1 slice | 67 | 0.8 | 0\n"
                                      "\r\n"
                                      "Last line | 1 | 2.0 | 3");
    ASSERT_TRUE(table.Errors.empty());
    ASSERT_EQ(table.Foods.size(), 2u);
    EXPECT_EQ(table.Foods[0].Line, 5);
    EXPECT_EQ(table.Foods[1].Line, 7);
    EXPECT_EQ(table.Foods[1].Cholesterol, 3);
}

TEST(FoodTable, ReportsEveryBadLine) {
    const auto table = ParseFoodTable("Bread | x | 1.0 | 1\n"
                                      "Good | 1 | 1.0 | 1\n"
                                      "good | 2 | 2.0 | 2\n");
    ASSERT_EQ(table.Errors.size(), 2u);
    EXPECT_EQ(table.Errors[0].Line, 1);
    EXPECT_EQ(table.Errors[1].Line, 3);
    EXPECT_EQ(table.Foods.size(), 1u);
}

} // namespace
