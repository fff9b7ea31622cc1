// Closing the program while a meal window is open.
#include "planner_fixture.h"

#include "nutrition/data_file.h"

namespace {

using testsupport::Food;

class ShutdownTest : public PlannerFixture {};

TEST_F(ShutdownTest, TheOpenMealReachesTheDataFile) {
    Start({Food("Apple", 95, 0.3), Food("Rice", 206, 0.4)});
    // The meal is left open on purpose, so that only closing the main window can store it.
    window->Dispatch(133); // Monday Dinner, slot 7
    AddFood("Rice");
    AddFood("Apple");

    EXPECT_TRUE(window->close());

    EXPECT_EQ(Meal(), nullptr);
    EXPECT_TRUE(exits.Codes().empty());
    const nutrition::DataFileContents saved = nutrition::ParseDataFile(folder.ReadDataFile());
    const nutrition::MealRecord& meal = saved.Menu[6];
    // Rice was added first, yet the saved names are in list order.
    EXPECT_EQ(meal.NamesInUse(), (std::vector<std::string>{Padded("Apple"), Padded("Rice")}));
    // 206 + 95 = 301.
    EXPECT_EQ(meal.Values.Calories, 301);
    EXPECT_EQ(saved.Totals.Calories, 301);
    EXPECT_EQ(BytesOf(meal), BytesOf(Slot(7)));
}

// Here close() is not called: the destructor alone must store the meal, and state outlives the
// window so it can be read afterwards.
TEST_F(ShutdownTest, DestroyingTheMainWindowWritesTheMealBackInMemory) {
    Start({Food("Apple", 95, 0.3)});
    // Command 124 opens slot 4, index 3 of the menu.
    window->Dispatch(124);
    AddFood("Apple");
    window.reset();
    EXPECT_EQ(state->Menu[3].NamesInUse(), (std::vector<std::string>{Padded("Apple")}));
}

} // namespace
