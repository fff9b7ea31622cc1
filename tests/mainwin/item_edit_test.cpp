// What an OK of the food item dialogs does to the food list and the
// selection, without a screen.
#include "mainwin/item_edit.h"

#include "food_test_support.h"
#include "nutrition/text_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mainwin {
namespace {

using nutrition::FoodItem;
using nutrition::FoodList;
using nutrition::Real48;
using testsupport::Food;
using testsupport::ListOf;
using testsupport::NumberedFoods;

using testsupport::Read;

// Drops the padding behind a name, so that names compare equal however many blanks follow them.
// Blanks in front stay. A name of nothing but blanks gives an empty string.
std::string Trimmed(std::string_view name) {
    const auto end = name.find_last_not_of(' ');
    return std::string(name.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

std::vector<std::string> Names(const FoodList& foods) {
    std::vector<std::string> names;
    for (int i = 0; i < foods.Count(); ++i) {
        names.push_back(Trimmed(foods.At(i).Name()));
    }
    return names;
}

// Copies the foods out, which lets a test keep a picture of the list from before a call and
// compare whole foods and their order afterwards.
std::vector<FoodItem> Items(const FoodList& foods) {
    std::vector<FoodItem> items;
    for (int i = 0; i < foods.Count(); ++i) {
        items.push_back(foods.At(i));
    }
    return items;
}

PaneSelection Selected(int index, int topRow) {
    PaneSelection selection;
    selection.SelectedIndex = index;
    selection.TopRow = topRow;
    return selection;
}

// A blank before the first digit is skipped, one after it counts as the digit 0: " 12" is 12, but
// "12 " is 120. One unreadable field refuses all three. Whole numbers out of range are refused,
// not wrapped: "$8000" is 32768 and must not come back as -32768, although "-32768" itself is
// accepted.
TEST(ReadItemNumbers, BlanksAreZerosAndNumbersMustFitTheirFields) {
    struct Case {
        const char* calories;
        const char* fat;
        const char* cholesterol;
        bool ok;
        int expectedCalories;
        const char* expectedFat; // read by the reader itself
        int expectedCholesterol;
    };
    const Case cases[] = {
        {"", "", "", true, 0, "0", 0},
        {"1 5", "", "", true, 105, "0", 0},
        {"12 ", "", "", true, 120, "0", 0},
        {" 12", "", "", true, 12, "0", 0},
        {"  120", "  4.5", "   30", true, 120, "4.5", 30}, // as the Edit dialog shows them
        {"", "1E2", "", true, 0, "100", 0},
        {"", "0.25", "", true, 0, "0.25", 0},
        {"", " 1 5", "", true, 0, "105", 0},
        {"$7FFF", "", "-", true, 32767, "0", 0}, // hex; a lone sign reads as 0
        {"32767", "", "-32768", true, 32767, "0", -32768},
        {"", "1E38", "", true, 0, "1E38", 0}, // the largest fat a field takes
        {"", "4,5", "", false, 0, "0", 0},
        {"abc", "", "", false, 0, "0", 0},
        {"", "", "abc", false, 0, "0", 0},
        {"", "-", "", false, 0, "0", 0},    // a lone minus is no real number
        {"", "2E38", "", false, 0, "0", 0}, // beyond the largest Real48
        {"", "1E64", "", false, 0, "0", 0},
        // Numbers a field shows but 16 bits cannot hold.
        {"32768", "", "", false, 0, "0", 0},
        {"99999", "", "", false, 0, "0", 0},
        {"", "", "-32769", false, 0, "0", 0},
        {"$8000", "", "", false, 0, "0", 0},
        {"", "", "40000", false, 0, "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.calories) + "|" + c.fat + "|" + c.cholesterol);
        const auto numbers = ReadItemNumbers(c.calories, c.fat, c.cholesterol);
        ASSERT_EQ(numbers.has_value(), c.ok);
        // The expected numbers of a refused row are fillers, so they are compared only when the
        // reader gave a value.
        if (numbers) {
            EXPECT_EQ(numbers->Calories, c.expectedCalories);
            EXPECT_EQ(numbers->Fat, Read(c.expectedFat));
            EXPECT_EQ(numbers->Cholesterol, c.expectedCholesterol);
        }
    }
}

// With 101 foods and fifteen rows in the pane the last possible top row is 101 - 15 = 86, so the
// top row is the smaller of the new index and 86: 51 stays 51, 91 becomes 86. The place is found
// without regard to letter case: "food 0905" goes right behind "Food 090" at index 90 and lands at
// 91.
TEST(AddOrReplaceItem, AddPutsTheFoodInPlaceAndShowsItAtTheTop) {
    struct Case {
        const char* name;
        int selected;
        int topRow;
    };
    // 100 foods "Food 000" .. "Food 099".
    const Case cases[] = {
        {"Apple", 0, 0},       {"Food 005a", 6, 6},   // shown already, yet it becomes the first row
        {"Food 050a", 51, 51}, {"food 0905", 91, 86}, // among the last fifteen: they fill the pane
        {"Zucchini", 100, 86},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, because Add changes the list and foods left from earlier rows
        // would shift the expected indexes.
        FoodList foods = ListOf(NumberedFoods(100));
        PaneSelection selection = Selected(3, 0);
        const nutrition::NutrientValues numbers{95, Read("0.3"), 2};
        EXPECT_EQ(AddOrReplaceItem(ItemDialogMode::Add, foods, selection, c.name, numbers),
                  ItemOutcome::Added);
        ASSERT_EQ(foods.Count(), 101);
        EXPECT_EQ(foods.At(c.selected), FoodItem::Make(c.name, 95, Read("0.3"), 2));
        EXPECT_EQ(selection.SelectedIndex, c.selected);
        EXPECT_EQ(selection.TopRow, c.topRow);
    }
}

// "BREAD" matches "Bread" at index 1, so nothing is taken in: the listed food keeps its 120
// calories instead of the 1 offered, and only the selection moves, from 2 to 1.
TEST(AddOrReplaceItem, AddOfAListedNameSelectsTheListedFood) {
    FoodList foods =
        ListOf({Food("Apple", 95, 0.3), Food("Bread", 120, 4.0), Food("Cheese", 1, 1)});
    const auto before = Items(foods);
    PaneSelection selection = Selected(2, 0);
    EXPECT_EQ(AddOrReplaceItem(ItemDialogMode::Add, foods, selection, "BREAD", {1, Real48(), 1}),
              ItemOutcome::AlreadyListed);
    EXPECT_EQ(Items(foods), before);
    EXPECT_EQ(selection.SelectedIndex, 1);
}

TEST(AddOrReplaceItem, NameIsCutAfterThirtyThreeCharacters) {
    FoodList foods;
    PaneSelection selection;
    const std::string longName(40, 'x');
    AddOrReplaceItem(ItemDialogMode::Add, foods, selection, longName, {});
    ASSERT_EQ(foods.Count(), 1);
    EXPECT_EQ(foods.At(0).Name(), std::string(33, 'x'));
    // The name fills characters 0 to 32. The next one must stay blank, or a name of full length
    // would run on into the rest of the display text.
    EXPECT_EQ(foods.At(0).DisplayText[33], ' ');
}

// An edit may move the food, and the selection goes with it. When "Bread" becomes "Zwieback",
// "Cheese" moves up to index 1 and the edited food lands at 2. The food's own old name does not
// count as taken, which is what lets the first two rows through.
TEST(AddOrReplaceItem, EditReplacesTheSelectedFood) {
    struct Case {
        const char* newName;
        std::vector<std::string> names;
        int selected;
    };
    const Case cases[] = {
        {"Bread", {"Apple", "Bread", "Cheese"}, 1}, // same name, numbers made anew
        {"bread", {"Apple", "bread", "Cheese"}, 1}, // only the letter case changes
        {"Zwieback", {"Apple", "Cheese", "Zwieback"}, 2},
        {"Aardvark", {"Aardvark", "Apple", "Cheese"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newName);
        FoodList foods =
            ListOf({Food("Apple", 95, 0.3), Food("Bread", 120, 4.0), Food("Cheese", 110, 9)});
        PaneSelection selection = Selected(1, 0);
        EXPECT_EQ(AddOrReplaceItem(ItemDialogMode::Edit, foods, selection, c.newName,
                                   {7, Read("1.5"), 8}),
                  ItemOutcome::Replaced);
        EXPECT_EQ(Names(foods), c.names);
        EXPECT_EQ(selection.SelectedIndex, c.selected);
        EXPECT_EQ(foods.At(c.selected), FoodItem::Make(c.newName, 7, Read("1.5"), 8));
    }
}

// The new name is held against every food but the selected one, in whatever order they stand. In
// the last row a halving search would meet "Bread" or "Cheese" first, both sorting behind "Apple",
// and turn left, away from index 3.
TEST(AddOrReplaceItem, EditNeverLosesAFoodToAnotherFoodsName) {
    struct Case {
        const char* label;
        std::vector<FoodItem> foods;
        int selected;
        const char* newName;
    };
    const Case cases[] = {
        {"the name of the next food",
         {Food("Apple", 1, 1), Food("Bread", 2, 2), Food("Cheese", 3, 3)},
         1,
         "CHEESE"},
        {"the name of the previous food",
         {Food("Apple", 1, 1), Food("Bread", 2, 2), Food("Cheese", 3, 3)},
         1,
         "apple"},
        // A data file may hold the same name twice; keeping it would let the
        // insert refuse the edited food.
        {"a name the file holds twice",
         {Food("Apple", 1, 1), Food("Apple", 2, 2), Food("Pear", 3, 3)},
         0,
         "Apple"},
        // Out of order, a halving search would miss "Apple" at the end.
        {"a name a halving search misses",
         {Food("Pear", 1, 1), Food("Bread", 2, 2), Food("Cheese", 3, 3), Food("Apple", 4, 4)},
         2,
         "Apple"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FoodList foods = ListOf(c.foods);
        PaneSelection selection = Selected(c.selected, 0);
        EXPECT_EQ(
            AddOrReplaceItem(ItemDialogMode::Edit, foods, selection, c.newName, {9, Real48(), 9}),
            ItemOutcome::NameInUse);
        EXPECT_EQ(Items(foods), c.foods);
        // The selection stays on the food being edited. This differs from an Add of a listed name,
        // which moves to the food that has the name.
        EXPECT_EQ(selection.SelectedIndex, c.selected);
    }
}

// Index 0 is also what the selection holds when there are no foods, so the index alone cannot tell
// whether one is selected. Both calls have to ask the list as well.
TEST(AddOrReplaceItem, EditAndDeleteWithAnEmptyListChangeNothing) {
    FoodList foods;
    PaneSelection selection;
    EXPECT_EQ(AddOrReplaceItem(ItemDialogMode::Edit, foods, selection, "Tea", {}),
              ItemOutcome::NoSelection);
    EXPECT_EQ(DeleteSelectedItem(foods, selection), ItemOutcome::NoSelection);
    EXPECT_EQ(foods.Count(), 0);
    EXPECT_EQ(selection.SelectedIndex, 0);
}

// Both halves use the same full list. An Add needs a free place, while an edit puts one food in
// for another, so the count stays at MaxCount and the limit must not stop it.
TEST(AddOrReplaceItem, AFullListRefusesAnAddButStillTakesAnEdit) {
    FoodList foods = ListOf(NumberedFoods(FoodList::MaxCount));
    ASSERT_EQ(foods.Count(), FoodList::MaxCount);
    PaneSelection selection = Selected(5, 0);
    EXPECT_EQ(AddOrReplaceItem(ItemDialogMode::Add, foods, selection, "Apple", {}),
              ItemOutcome::ListFull);
    EXPECT_EQ(foods.Count(), FoodList::MaxCount);
    EXPECT_EQ(selection.SelectedIndex, 5);

    EXPECT_EQ(AddOrReplaceItem(ItemDialogMode::Edit, foods, selection, "Apple", {}),
              ItemOutcome::Replaced);
    EXPECT_EQ(foods.Count(), FoodList::MaxCount);
    EXPECT_EQ(Trimmed(foods.At(0).Name()), "Apple");
}

// The index stays and the next food slides into it, except at the end, where it steps back: 20
// foods with 19 selected become 19 foods with 18 selected. The top row then falls from 5 to 19 -
// 15 = 4, which keeps the pane full. A short list stays at 0 instead of going to 4 - 15 = -11.
TEST(DeleteSelectedItem, SelectsTheNextFoodOrTheNewLastOne) {
    struct Case {
        const char* label;
        int count;
        int selected;
        int topRow;
        int expectedSelected;
        int expectedTopRow;
        const char* expectedName; // of the food selected afterwards
    };
    const Case cases[] = {
        {"a middle food", 100, 50, 45, 50, 45, "Food 051"},
        {"the first food", 100, 0, 0, 0, 0, "Food 001"},
        {"the last food", 20, 19, 5, 18, 4, "Food 018"},
        {"a food in a short list", 5, 4, 0, 3, 0, "Food 003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FoodList foods = ListOf(NumberedFoods(c.count));
        PaneSelection selection = Selected(c.selected, c.topRow);
        EXPECT_EQ(DeleteSelectedItem(foods, selection), ItemOutcome::Deleted);
        EXPECT_EQ(foods.Count(), c.count - 1);
        EXPECT_EQ(selection.SelectedIndex, c.expectedSelected);
        EXPECT_EQ(selection.TopRow, c.expectedTopRow);
        EXPECT_EQ(Trimmed(foods.At(selection.SelectedIndex).Name()), c.expectedName);
    }
}

TEST(DeleteSelectedItem, DeletingTheOnlyFoodLeavesNoSelection) {
    FoodList foods = ListOf({Food("Tea", 1, 0)});
    PaneSelection selection;
    EXPECT_EQ(DeleteSelectedItem(foods, selection), ItemOutcome::Deleted);
    EXPECT_EQ(foods.Count(), 0);
    EXPECT_EQ(selection.SelectedIndex, 0);
    // The null pointer is what marks the empty list here, since index 0 would otherwise mean the
    // first food.
    EXPECT_EQ(selection.SelectedItem(foods), nullptr);
}

} // namespace
} // namespace mainwin
