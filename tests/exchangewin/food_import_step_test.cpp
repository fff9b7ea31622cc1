// An agreed import carried out through the real main window's food table.
#include "main_window_fixture.h"

#include "exchangewin/food_import_step.h"
#include "nutrition/text_forms.h"

#include <cstdio>

namespace {

using exchange::ImportPlan;

nutrition::FoodItem FoodOf(const char* name, std::int16_t calories) {
    return nutrition::FoodItem::Make(name, calories, nutrition::TextToReal("1.5").Value, 0);
}

class FoodImportStep : public MainWindowFixture {};

TEST_F(FoodImportStep, SelectsTheFirstFoodAddedAtTheTopAsAddItemDoes) {
    std::vector<nutrition::FoodItem> foods;
    for (int i = 0; i < 40; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Food %02d", i);
        foods.push_back(FoodOf(name, static_cast<std::int16_t>(i)));
    }
    Start(foods);
    state->Selection.Select(3, state->Foods.Count());
    const nutrition::NutrientValues totals = state->Totals;
    mainwin::FoodTable& table = window->Table();

    ImportPlan plan;
    plan.NewFoods = {FoodOf("Food 20a", 1), FoodOf("Food 05a", 1)};
    ASSERT_TRUE(exchangewin::ImportIntoFoodList(table, plan, false));
    EXPECT_EQ(state->Foods.Count(), 42);
    // Food 05a lands after Food 05, at index 6, and stands in the first row.
    EXPECT_EQ(state->Selection.SelectedIndex, 6);
    EXPECT_EQ(state->Selection.TopRow, 6);
    EXPECT_EQ(state->Totals, totals);

    // Near the end the last fifteen foods fill the pane.
    ImportPlan late;
    late.NewFoods = {FoodOf("Food 39a", 1)};
    ASSERT_TRUE(exchangewin::ImportIntoFoodList(table, late, false));
    EXPECT_EQ(state->Selection.SelectedIndex, 42);
    EXPECT_EQ(state->Selection.TopRow, 43 - 15);

    // A plan that cannot be imported leaves everything.
    ImportPlan full = late;
    full.WouldNotFit = 1;
    EXPECT_FALSE(exchangewin::ImportIntoFoodList(table, full, false));
    EXPECT_EQ(state->Foods.Count(), 43);
}

} // namespace
