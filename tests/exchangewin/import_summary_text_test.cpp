/*
 * Checks, without a window or a file, the wording that an import plan is turned into for the user.
 * Each test fills a plan by hand, passes it to SummaryTextOf or MissingColumnsTextOf and compares
 * the texts that come back. The counts in a plan are set apart from its lists, so a test can claim
 * more foods or refused rows than it lists and see the rest summed up as a number. Food names go
 * in as Windows-1252 bytes and come out in UTF-8.
 */
#include "exchangewin/import_summary_text.h"

#include "nutrition/text_forms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using exchange::ImportPlan;
using exchange::RowProblem;

// For tests in which fat and cholesterol do not matter; they are 1.5 and 0.
nutrition::FoodItem FoodOf(const char* name, std::int16_t calories) {
    return nutrition::FoodItem::Make(name, calories, nutrition::TextToReal("1.5").Value, 0);
}

// Takes fat as text and converts it with TextToReal; 8.2 is expected to read 8.2 again in the
// summary.
nutrition::FoodItem FoodOf(const char* name, std::int16_t calories, const char* fat,
                           std::int16_t cholesterol) {
    return nutrition::FoodItem::Make(name, calories, nutrition::TextToReal(fat).Value, cholesterol);
}

TEST(ImportSummaryText, CountsAndTheFirstTenRefusalsWithTheirReasons) {
    ImportPlan plan;
    plan.NewFoods = {FoodOf("Kiwi", 42), FoodOf("Fig", 47)};
    plan.NewCount = 2;
    plan.ChangedFoods = {{0, FoodOf("Apple", 95), FoodOf("Apple", 81)}};
    plan.UnchangedCount = 3;
    plan.BlankNumberCells = 7;
    struct Row {
        RowProblem Problem;
        std::uint32_t Character = 0;
    };
    // A character is given where the message has to show one: 0x20AC appears as the euro sign
    // itself, 0x81 as a number because Windows-1252 has no character for it.
    const Row rows[] = {
        {RowProblem::NameEmpty},
        {RowProblem::NameTooLong},
        {RowProblem::NameControlCharacter},
        {RowProblem::NameNotSingleByte, 0x20AC},
        {RowProblem::NameUndefinedByte, 0x81},
        {RowProblem::CaloriesNotNumber},
        {RowProblem::FatNotNumber},
        {RowProblem::CholesterolNotNumber},
        {RowProblem::RepeatedName},
        {RowProblem::MisplacedQuote},
    };
    int line = 2;
    for (const Row& row : rows) {
        plan.Refused.push_back(
            {line++, row.Problem, row.Problem == RowProblem::RepeatedName ? 1 : 0, row.Character});
    }
    // Ten refusals are listed out of 13, so the text ends with 13 - 10 = 3 more.
    plan.RefusedCount = 13;
    const exchangewin::ImportSummaryText text = exchangewin::SummaryTextOf(plan);
    EXPECT_EQ(text.NewFoods, "New foods: 2");
    EXPECT_EQ(text.ChangedFoods, "Already in the food list with other values: 1");
    EXPECT_EQ(text.UnchangedFoods, "Already in the food list unchanged: 3");
    EXPECT_EQ(text.BlankCells, "Number cells left blank and read as 0: 7");
    EXPECT_EQ(text.RefusedRows, "Rows refused: 13");
    EXPECT_EQ(text.Refusals,
              "Line 2: the name is empty\n"
              "Line 3: the name is longer than 33 characters\n"
              "Line 4: the name holds a line break or another control character\n"
              "Line 5: the name holds \xE2\x80\x9C\xE2\x82\xAC\xE2\x80\x9D (U+20AC), which a food "
              "name cannot hold\n"
              "Line 6: the name holds the byte 0x81, which is no character in Windows-1252\n"
              "Line 7: Calories is not a whole number from -32768 to 32767\n"
              "Line 8: Fat is not a number\n"
              "Line 9: Cholesterol is not a whole number from -32768 to 32767\n"
              "Line 10: the same name as line 1\n"
              "Line 11: a quote stands inside a cell\n"
              "and 3 more");
    EXPECT_EQ(text.NoRoom, "");
}

TEST(ImportSummaryText, ListsTheFirstNewAndChangedFoodsAsTheyWillBeStored) {
    ImportPlan plan;
    // The third name is split after \xEE because the c that follows is a hex digit and would be
    // taken into the escape.
    for (const char* name : {"Kiwi", "Fig",
                             "Cr\xE8me fra\xEE"
                             "che",
                             "Lime", "Plum", "Pear"}) {
        plan.NewFoods.push_back(FoodOf(name, 42, "8.25", 3));
    }
    // Five foods are shown, so the rest is 9 - 5 = 4, worked out from this count and not from the
    // six foods in the list.
    plan.NewCount = 9;
    // The file's food comes before the list's own, so 95 ahead of 81 here reads as 81 to 95 in the
    // text.
    plan.ChangedFoods = {
        {0, FoodOf("Apple, raw", 95, "0.3", 0), FoodOf("Apple, raw", 81, "0.5", 0)},
        {4, FoodOf("Milk", 0, "0", 0), FoodOf("Milk", 150, "8.2", 33)}};
    const exchangewin::ImportSummaryText text = exchangewin::SummaryTextOf(plan);
    EXPECT_EQ(text.NewFoods, "New foods: 9");
    EXPECT_EQ(text.NewList, "Kiwi: 42 calories, 8.25 g fat, 3 mg cholesterol\n"
                            "Fig: 42 calories, 8.25 g fat, 3 mg cholesterol\n"
                            "Cr\xC3\xA8me fra\xC3\xAE"
                            "che: 42 calories, 8.25 g fat, 3 mg cholesterol\n"
                            "Lime: 42 calories, 8.25 g fat, 3 mg cholesterol\n"
                            "Plum: 42 calories, 8.25 g fat, 3 mg cholesterol\n"
                            "and 4 more");
    EXPECT_EQ(text.ChangedList,
              "Apple, raw: calories 81 \xE2\x86\x92 95, fat 0.5 \xE2\x86\x92 0.3 g, cholesterol 0 "
              "\xE2\x86\x92 0 mg\n"
              "Milk: calories 150 \xE2\x86\x92 0, fat 8.2 \xE2\x86\x92 0 g, cholesterol 33 "
              "\xE2\x86\x92 0 mg");
}

TEST(ImportSummaryText, AQuoteNeverClosedIsToldWhereverItStands) {
    ImportPlan plan;
    for (int line = 1; line <= 10; ++line) {
        plan.Refused.push_back({line, RowProblem::NameEmpty});
    }
    plan.UnclosedQuote = exchange::RefusedRow{40, RowProblem::UnclosedQuote, 0, 0, 52};
    plan.RefusedCount = 12;
    const std::string refusals = exchangewin::SummaryTextOf(plan).Refusals;
    EXPECT_TRUE(
        refusals.ends_with("Line 10: the name is empty\n"
                           "and 2 more\n"
                           "Line 40: this quote is never closed; lines 40 to 52 were not read"))
        << refusals;
}

TEST(ImportSummaryText, SaysWhenTheNewFoodsWouldNotFit) {
    ImportPlan plan;
    plan.NewFoods = {FoodOf("Kiwi", 42), FoodOf("Fig", 47), FoodOf("Lime", 20)};
    plan.NewCount = 3;
    // Two of the three do not fit, yet the text rules out the whole import and not just those two.
    plan.WouldNotFit = 2;
    const exchangewin::ImportSummaryText text = exchangewin::SummaryTextOf(plan);
    EXPECT_EQ(text.NoRoom, "2 of the new foods would not fit: the food list holds at most 16380 "
                           "foods. Nothing can be imported.");
    EXPECT_EQ(text.Refusals, "");
}

TEST(ImportSummaryText, AMissingColumnsMessageNamesThemAndShowsTheHeader) {
    ImportPlan plan;
    plan.Problem = exchange::FileProblem::MissingColumns;
    plan.MissingColumns = {exchange::FoodColumn::Calories, exchange::FoodColumn::Fat,
                           exchange::FoodColumn::Cholesterol};
    plan.Header = {"Name", "Energy (kJ)", "Cholest\xC3\xA9rol"};
    const exchangewin::MissingColumnsText text = exchangewin::MissingColumnsTextOf(plan);
    // The result comes in two parts because the path of the file stands between them in the
    // message, after this colon and before the header.
    EXPECT_EQ(text.Columns, "The file's first row names its columns, but not Calories, Fat and "
                            "Cholesterol, so no food is imported from it:");
    EXPECT_EQ(text.Header,
              "Its first row as read: \"Name\", \"Energy (kJ)\", \"Cholest\xC3\xA9rol\"");
}

} // namespace
