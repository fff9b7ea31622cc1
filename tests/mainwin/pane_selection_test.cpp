// The food list's selection rules, without a screen.
#include "mainwin/pane_selection.h"

#include "food_test_support.h"

#include <gtest/gtest.h>

namespace {

using mainwin::PaneSelection;

struct TopRowCase {
    int count, topRow, selected;
    int wantTopRow;
};

TEST(PaneSelectionTest, TopRowRuleKeepsTheSelectionOnScreen) {
    const TopRowCase cases[] = {
        {100, 0, 14, 0},   // inside the rows shown: nothing moves
        {100, 0, 15, 15},  // just below: the selection becomes the first row
        {100, 20, 19, 19}, // just above: likewise
        {100, 0, 95, 85},  // near the end the last fifteen foods fill the pane
        {100, 85, 99, 85}, // the last food, the last fifteen shown
        {10, 0, 9, 0},     // fewer foods than rows: always from the top
        {0, 0, 0, 0},      // an empty list
    };
    for (const auto& c : cases) {
        PaneSelection selection{c.topRow, c.selected};
        selection.ApplyTopRowRule(c.count);
        EXPECT_EQ(selection.TopRow, c.wantTopRow)
            << "count " << c.count << " top " << c.topRow << " selected " << c.selected;
        EXPECT_EQ(selection.SelectedIndex, c.selected);
    }
}

struct ClickCase {
    int count, topRow, y;
    int wantSelected, wantTopRow;
};

TEST(PaneSelectionTest, ClickSelectsTheRowUnderTheMouse) {
    const ClickCase cases[] = {
        {100, 0, 0, 0, 0}, // above the first row's text counts as row 0
        {100, 0, 5, 0, 0},
        {100, 0, 18, 0, 0}, // row 0 spans y 5..18
        {100, 0, 19, 1, 0},
        {100, 10, 5 + 14 * 14, 24, 10},
        {100, 0, 5 + 14 * 15, 15, 15},  // just below the last row: the next food, now first
        {100, 85, 5 + 14 * 15, 99, 85}, // never past the last food
        {3, 0, 100, 2, 0},
        {0, 0, 50, 0, 0},
    };
    for (const auto& c : cases) {
        PaneSelection selection{c.topRow, c.topRow};
        selection.SelectAt(c.y, c.count);
        EXPECT_EQ(selection.SelectedIndex, c.wantSelected) << "y " << c.y;
        EXPECT_EQ(selection.TopRow, c.wantTopRow) << "y " << c.y;
    }
}

TEST(PaneSelectionTest, LetterJumpGoesToTheFirstFoodNotBeforeTheLetter) {
    const auto foods = testsupport::ListOf({
        testsupport::Food("apple", 50, 0.2),
        testsupport::Food("Bagel", 250, 1.5),
        testsupport::Food("banana", 105, 0.4),
        testsupport::Food("Pear", 100, 0.2),
        testsupport::Food("Rice", 200, 0.4),
        testsupport::Food("Yogurt", 150, 8.0),
    });
    struct Case {
        char key;
        int want;
    };
    const Case cases[] = {
        {'b', 1}, {'B', 1}, {'A', 0}, {'Q', 4}, // no Q: the first R
        {'Z', 5},                               // after every name: the last food
        {'p', 3},
    };
    for (const auto& c : cases) {
        PaneSelection selection;
        EXPECT_TRUE(selection.LetterJump(c.key, foods));
        EXPECT_EQ(selection.SelectedIndex, c.want) << c.key;
    }

    PaneSelection selection{0, 2};
    for (const char notALetter : {'1', ' ', '[', '\x7f'}) {
        EXPECT_FALSE(selection.LetterJump(notALetter, foods));
        EXPECT_EQ(selection.SelectedIndex, 2);
    }
}

TEST(PaneSelectionTest, NoSelectedItemInAnEmptyList) {
    const nutrition::FoodList empty;
    PaneSelection selection;
    EXPECT_EQ(selection.SelectedItem(empty), nullptr);
    selection.LetterJump('M', empty);
    EXPECT_EQ(selection.SelectedIndex, 0);
    EXPECT_EQ(selection.SelectedItem(empty), nullptr);

    const auto one = testsupport::ListOf({testsupport::Food("Egg", 78, 5.3, 186)});
    ASSERT_NE(selection.SelectedItem(one), nullptr);
    EXPECT_EQ(selection.SelectedItem(one)->Calories, 78);
}

} // namespace
