// The sample menu that ships: its meals add up to their foods in the shipped
// food table.
#include "meal_test_support.h"

#include "mainwin/running_totals.h"
#include "nutrition/data_file.h"
#include "nutrition/file_io.h"
#include "nutrition/menu_file.h"
#include "planner/meal_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Each name in a slot is looked up in the food table and its values are added to a fresh sum in
// stored order, which is then held against the totals the meal carries.
TEST(SampleMenu, EveryMealsTotalsAgreeWithItsFoods) {
    const std::filesystem::path dist = GRAMWISE_DIST_DIR;
    const auto menuBytes = nutrition::ReadWholeFile(dist / "sample.mnu");
    const auto dataBytes = nutrition::ReadWholeFile(dist / "calorie.dbt");
    // Both reads are asserted because the optionals are dereferenced below.
    ASSERT_TRUE(menuBytes.has_value()) << "sample.mnu is built with the program";
    ASSERT_TRUE(dataBytes.has_value()) << "calorie.dbt is built with the program";
    ASSERT_EQ(menuBytes->size(), nutrition::MenuFileSize);

    const nutrition::WeeklyMenu week = nutrition::ParseMenuFile(*menuBytes);
    const nutrition::DataFileContents data = nutrition::ParseDataFile(*dataBytes);
    int foodsInWeek = 0;
    for (std::size_t slot = 0; slot < week.size(); ++slot) {
        const nutrition::MealRecord& meal = week[slot];
        ASSERT_GE(meal.Count, 0);
        // The count must lie in 0 to 10 before the names are walked; a failure here ends the whole
        // test, not just this slot.
        ASSERT_LE(meal.Count, 10);
        nutrition::NutrientValues sum;
        std::vector<std::string> names;
        for (const std::string& name : meal.NamesInUse()) {
            const auto found = data.Foods.Search(name);
            ASSERT_TRUE(found.Found) << "slot " << slot + 1 << ": " << name;
            sum = nutrition::Add(sum, data.Foods.At(found.Index).Values());
            names.push_back(name);
            ++foodsInWeek;
        }
        // The list order: names sorted without regard to case.
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                                   [](const std::string& a, const std::string& b) {
                                       // Only neighbours out of order fail, so a food listed twice
                                       // in a meal passes.
                                       return planner::CompareEntries(a, b) < 0;
                                   }))
            << "slot " << slot + 1;
        EXPECT_EQ(meal.Values.Calories, sum.Calories) << "slot " << slot + 1;
        EXPECT_EQ(meal.Values.Cholesterol, sum.Cholesterol) << "slot " << slot + 1;
        // Fat was added up in another order; what the user sees must agree.
        const auto shown = mainwin::FormatValues(meal.Values, meal.PercentFat);
        // FormatTotals gets only the sum while FormatValues is handed the stored percentage, so
        // the percent check also ties that stored figure to the foods.
        const auto expected = mainwin::FormatTotals(sum);
        EXPECT_EQ(shown.Fat, expected.Fat) << "slot " << slot + 1;
        EXPECT_EQ(shown.PercentFat, expected.PercentFat) << "slot " << slot + 1;
    }
    // A week of empty meals would pass every check in the loop.
    EXPECT_GT(foodsInWeek, 0);
}

} // namespace
