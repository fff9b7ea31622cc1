/*
 * Checks the texts shown for a planned food import and what the import then does to the program's
 * state. The first two tests fill an ImportPlan by hand, without reading a file, and compare the
 * texts from SummaryTextOf with exact strings. The last test hands plans to ImportIntoFoodList on
 * a bare ProgramState with no window. Its steps build on one another: 40 foods become 42, then 43,
 * and the refused plan has to leave those 43.
 */
#include "mainwin/import_summary_text.h"

#include "mainwin/food_import_step.h"
#include "nutrition/text_forms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using exchange::ImportPlan;
using exchange::RowProblem;

nutrition::FoodItem FoodOf(const char* name, std::int16_t calories) {
    // Fat and cholesterol are the same for each food here, so the tests tell foods apart by name
    // and calories.
    return nutrition::FoodItem::Make(name, calories, nutrition::TextToReal("1.5").Value, 0);
}

TEST(ImportSummaryText, CountsAndTheFirstTenRefusalsWithTheirReasons) {
    ImportPlan plan;
    plan.NewFoods = {FoodOf("Kiwi", 42), FoodOf("Fig", 47)};
    plan.ChangedFoods = {{0, FoodOf("Apple", 95)}};
    plan.UnchangedCount = 3;
    const RowProblem problems[] = {
        RowProblem::NameEmpty,
        RowProblem::NameTooLong,
        RowProblem::NameControlCharacter,
        RowProblem::NameNotSingleByte,
        RowProblem::CaloriesNotNumber,
        RowProblem::FatNotNumber,
        RowProblem::CholesterolNotNumber,
        RowProblem::RepeatedName,
        RowProblem::MisplacedQuote,
        RowProblem::UnclosedQuote,
        RowProblem::NameEmpty,
        RowProblem::NameEmpty,
    };
    int line = 2;
    for (RowProblem problem : problems) {
        plan.Refused.push_back({line++, problem, problem == RowProblem::RepeatedName ? 1 : 0});
    }
    const mainwin::ImportSummaryText text = mainwin::SummaryTextOf(plan);
    EXPECT_EQ(text.NewFoods, "New foods: 2");
    EXPECT_EQ(text.ChangedFoods, "Already in the food list with other values: 1");
    EXPECT_EQ(text.UnchangedFoods, "Already in the food list unchanged: 3");
    EXPECT_EQ(text.RefusedRows, "Rows refused: 12");
    EXPECT_EQ(text.Refusals, "Line 2: the name is empty\n"
                             "Line 3: the name is longer than 33 characters\n"
                             "Line 4: the name holds a line break or another control character\n"
                             "Line 5: the name holds a character that a food name cannot hold\n"
                             "Line 6: Calories is not a whole number from -32768 to 32767\n"
                             "Line 7: Fat is not a number\n"
                             "Line 8: Cholesterol is not a whole number from -32768 to 32767\n"
                             "Line 9: the same name as line 1\n"
                             "Line 10: a quote stands inside a cell\n"
                             "Line 11: a quote opens a cell and is never closed\n"
                             "and 2 more");
    EXPECT_EQ(text.NoRoom, "");
}

TEST(ImportSummaryText, SaysWhenTheNewFoodsWouldNotFit) {
    ImportPlan plan;
    plan.NewFoods = {FoodOf("Kiwi", 42), FoodOf("Fig", 47), FoodOf("Lime", 20)};
    // The number in the sentence comes from this field, not from the length of NewFoods, which is
    // 3.
    plan.WouldNotFit = 2;
    const mainwin::ImportSummaryText text = mainwin::SummaryTextOf(plan);
    EXPECT_EQ(text.NoRoom, "2 of the new foods would not fit: the food list holds at most 16380 "
                           "foods. Nothing can be imported.");
    EXPECT_EQ(text.Refusals, "");
}

TEST(FoodImportStep, SelectsTheFirstFoodAddedAtTheTopAsAddItemDoes) {
    mainwin::ProgramState state;
    // Two-digit numbers make the order by name the same as the order by number, so Food 05 stands
    // at index 5.
    for (int i = 0; i < 40; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Food %02d", i);
        state.Foods.Insert(FoodOf(name, static_cast<std::int16_t>(i)));
    }
    state.Selection.Select(3, state.Foods.Count());
    const nutrition::NutrientValues totals = state.Totals;

    ImportPlan plan;
    // Food 20a comes first in the plan but lands lower in the list, at index 22. The selection has
    // to follow the list order, not the plan order.
    plan.NewFoods = {FoodOf("Food 20a", 1), FoodOf("Food 05a", 1)};
    ASSERT_TRUE(mainwin::ImportIntoFoodList(state, plan, false));
    EXPECT_EQ(state.Foods.Count(), 42);
    // Food 05a lands after Food 05, at index 6, and stands in the first row.
    EXPECT_EQ(state.Selection.SelectedIndex, 6);
    EXPECT_EQ(state.Selection.TopRow, 6);
    EXPECT_EQ(state.Totals, totals);

    // Near the end the last fifteen foods fill the pane.
    ImportPlan late;
    // Food 39a sorts after the 42 foods present, so its index is 42. As the top row it would leave
    // the pane nearly empty, so the top row is 28.
    late.NewFoods = {FoodOf("Food 39a", 1)};
    ASSERT_TRUE(mainwin::ImportIntoFoodList(state, late, false));
    EXPECT_EQ(state.Selection.SelectedIndex, 42);
    EXPECT_EQ(state.Selection.TopRow, 43 - 15);

    // A plan that cannot be imported leaves everything.
    ImportPlan full = late;
    // This plan differs from the one just accepted in WouldNotFit alone, so that count is what
    // makes the import refuse.
    full.WouldNotFit = 1;
    EXPECT_FALSE(mainwin::ImportIntoFoodList(state, full, false));
    EXPECT_EQ(state.Foods.Count(), 43);
}

} // namespace
