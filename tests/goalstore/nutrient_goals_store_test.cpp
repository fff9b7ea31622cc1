// A nutrient's least and most in the goals file: beside the three goals,
// each bound alone, a cleared default kept cleared, and a bad value ignored
// without taking the others with it.
#include "goalstore/goals_store.h"
#include "settings_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using goals::DailyGoals;
using goals::NutrientGoal;
using goalstore::LoadGoals;

// The label's Daily Values with the changes given, written out here rather
// than taken from the code under test.
goals::NutrientGoals DailyValuesWith(std::initializer_list<std::pair<int, NutrientGoal>> changes) {
    goals::NutrientGoals goals{
        {203, {50'000, {}}},    {204, {{}, 78'000}}, {205, {275'000, {}}},   {291, {28'000, {}}},
        {301, {1'300'000, {}}}, {303, {18'000, {}}}, {306, {4'700'000, {}}}, {307, {{}, 2'300'000}},
        {328, {20'000, {}}},    {606, {{}, 20'000}},
    };
    for (const auto& [number, goal] : changes) {
        if (goal == NutrientGoal{}) {
            goals.erase(number);
        } else {
            goals[number] = goal;
        }
    }
    return goals;
}

TEST(NutrientGoalsStore, BoundsAreReadBesideTheThreeGoalsEachAlone) {
    QTemporaryDir dir;
    const QString file = dir.filePath("goals.conf");
    struct Case {
        const char* what;
        QByteArray text;
        goals::NutrientGoals goals;
    };
    const Case cases[] = {
        {"none given", "[Goals]\nCalories=1800\n", DailyValuesWith({})},
        {"a least and a most", "[Goals]\nLeast\\203=65.5\nMost\\203=120\nMost\\401=2000\n",
         DailyValuesWith({{203, {65'500, 120'000}}, {401, {{}, 2'000'000}}})},
        {"a default cleared", "[Goals]\nMost\\307=\nLeast\\291=  \n",
         DailyValuesWith({{307, {}}, {291, {}}})},
        // Each bad value falls back to its default and takes nothing else.
        {"bad values alone",
         "[Goals]\nLeast\\203=-5\nMost\\307=2300.5\nLeast\\301=\"1,300\"\nLeast\\303=1,300\n"
         "Least\\306=lots\nMost\\606=15\n",
         DailyValuesWith({{606, {{}, 15'000}}})},
        // A number the table does not hold is no nutrient's goal.
        {"no such nutrient", "[Goals]\nLeast\\99999=5\nMost\\abc=5\n", DailyValuesWith({})},
    };
    for (const Case& c : cases) {
        Write(file, c.text);
        const DailyGoals read = LoadGoals(file);
        EXPECT_EQ(read.Nutrients, c.goals) << c.what;
        EXPECT_EQ(read.Calories, c.text.contains("Calories") ? 1800 : 2000) << c.what;
    }
}

TEST(NutrientGoalsStore, SavedBoundsComeBackAndDefaultsAreNotWritten) {
    QTemporaryDir dir;
    const QString file = dir.filePath("goals.conf");
    DailyGoals goals{1900, 25, 250};
    goals.Nutrients[203] = {60'000, 150'250}; // a changed least and a new most
    goals.Nutrients[401] = {90'000, {}};      // a nutrient with no Daily Value
    goals.Nutrients.erase(307);               // sodium's most cleared
    goals.Nutrients.erase(291);               // fibre's least cleared
    goals.Nutrients[312] = {125, 10'000};     // three decimals
    ASSERT_TRUE(goalstore::SaveGoals(goals, file));
    EXPECT_EQ(LoadGoals(file).Nutrients, DailyValuesWith({{203, {60'000, 150'250}},
                                                          {401, {90'000, {}}},
                                                          {307, {}},
                                                          {291, {}},
                                                          {312, {125, 10'000}}}));
    EXPECT_EQ(LoadGoals(file), goals);
    const QByteArray text = ReadAll(file);
    for (const char* line :
         {"Least\\203=60\n", "Most\\203=150.25\n", "Least\\401=90\n", "Most\\307=\n",
          "Least\\291=\n", "Least\\312=0.125\n", "Most\\312=10\n", "Calories=1900\n",
          "PercentFat=25\n", "Cholesterol=250\n"}) {
        EXPECT_TRUE(text.contains(line)) << line << " in\n" << text.toStdString();
    }
    // Iron's least is its default: it has no key.
    EXPECT_FALSE(text.contains("303")) << text.toStdString();

    // Back to the defaults: the file holds the three goals alone again.
    ASSERT_TRUE(goalstore::SaveGoals({1900, 25, 250}, file));
    EXPECT_EQ(ReadAll(file), "[Goals]\nCalories=1900\nCholesterol=250\nPercentFat=25\n");
    EXPECT_EQ(LoadGoals(file), (DailyGoals{1900, 25, 250}));
}

TEST(NutrientGoalsStore, AFileThatCannotBeReadGivesTheDailyValues) {
    QTemporaryDir dir;
    const QString file = dir.filePath("goals.conf");
    ASSERT_TRUE(QDir().mkpath(file));
    EXPECT_EQ(LoadGoals(file).Nutrients, DailyValuesWith({}));
}

} // namespace
