// Add into the open meal and the meal window's Delete button, as a user
// drives them.
#include "planner_fixture.h"

#include "mainwin/food_list_pane.h"
#include "resources/command_ids.h"

#include <QAccessible>

namespace {

using testsupport::Food;

// The tests share one pattern: Start sets up the food table and optionally a week, Dispatch with a
// meal's command opens its window, and AddFood and DeleteRow then act on it. Changes collect in
// Selection().CurrentMeal and reach the slot when the window closes.
class MealWindowTest : public PlannerFixture {};

TEST_F(MealWindowTest, AddPutsTheSelectedFoodIntoTheOpenMeal) {
    Start({Food("Bread", 120, 4.0, 7), Food("Butter", 36, 4.1, 11)});
    window->Dispatch(121);
    AddFood("Bread");
    AddFood("Butter");

    EXPECT_EQ(Entries(), (std::vector<std::string>{Padded("Bread"), Padded("Butter")}));
    // The sums are 120 + 36 = 156, 4.0 + 4.1 = 8.1 and 7 + 11 = 18. The percent fat is worked out
    // from the sums, 8.1 * 9 / 156 = 0.467, and not by averaging the foods.
    EXPECT_EQ(Values(), (std::vector<std::string>{"  156", "  8.1", "   18", "   47"}));
    EXPECT_EQ(Selection().CurrentMeal.Count, 2);
    EXPECT_EQ(state->Totals.Calories, 156);
    EXPECT_EQ(QApplication::focusWidget(), window->FoodScrollBar());
    EXPECT_EQ(Slot(1).Count, 0); // not before the window closes
}

TEST_F(MealWindowTest, AScreenReaderReadsEachValueWithItsCaption) {
    Start({Food("Bread", 120, 4.0, 7)});
    window->Dispatch(121);
    AddFood("Bread");
    struct Case {
        int id;
        const char* caption;
        const char* name;
    };
    // The spoken names carry the values without the padding blanks that the window shows.
    const Case cases[] = {
        {316, "Calories", "Calories 120"},
        {318, "Fat", "Fat 4.0"},
        {320, "Cholesterol", "Cholesterol 7"},
        {322, "Percent Fat", "Percent Fat 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        QAccessibleInterface* value =
            QAccessible::queryAccessibleInterface(platform::FindControl(Meal(), c.id));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->text(QAccessible::Name).toStdString(), c.name);
        // A caption that merely stands beside the value is not enough: the value must have exactly
        // one label relation, and the object it leads to must be that caption. The count is
        // asserted first because labels[0] is read next.
        const auto labels = value->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->text(QAccessible::Name).toStdString(), c.caption);
    }
}

TEST_F(MealWindowTest, WithoutAMealWindowAddChangesOnlyTheTotals) {
    Start({Food("Bread", 120, 4.0, 7)});
    // No meal command was dispatched, so the added food has no meal to go to. The week must stay
    // equal to this copy, and no message may appear.
    const nutrition::WeeklyMenu before = state->Menu;
    AddFood("Bread");
    EXPECT_EQ(state->Totals.Calories, 120);
    EXPECT_EQ(state->Menu, before);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(MealWindowTest, TheTenthFoodFitsAndTheEleventhIsRefused) {
    Start(testsupport::NumberedFoods(12));
    window->Dispatch(184);
    for (int i = 0; i < 10; ++i) {
        AddFood("Food 00" + std::to_string(i));
    }
    EXPECT_EQ(Entries().size(), 10u);
    EXPECT_TRUE(messages.Messages().empty());
    // The list and the values are kept from just before the refused food, to show that the refusal
    // leaves the window as it was.
    const std::vector<std::string> entries = Entries();
    const std::vector<std::string> values = Values();

    AddFood("Food 011");

    ASSERT_EQ(messages.Messages().size(), 1u);
    const platform::Message& box = messages.Messages()[0];
    EXPECT_EQ(box.Text, "Menu selection can only have 10 items");
    EXPECT_EQ(box.Caption, "Too Much Food");
    EXPECT_EQ(box.Icon, platform::MessageIcon::Stop);
    // The message belongs to the main window, where the food was added, and not to the meal
    // window.
    EXPECT_EQ(box.Owner, window.get());
    EXPECT_EQ(Entries(), entries);
    EXPECT_EQ(Values(), values);
    EXPECT_EQ(Selection().CurrentMeal.Count, 10);
    // The running totals keep the food all the same: 0 + 1 + ... + 9 + 11.
    EXPECT_EQ(state->Totals.Calories, 56);
}

TEST_F(MealWindowTest, DeleteTwiceOfAFoodAddedTwice) {
    Start({Food("Apple", 95, 0.3), Food("Bread", 120, 4.0, 7)});
    window->Dispatch(133);
    AddFood("Bread");
    AddFood("Apple");
    AddFood("Bread");
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{Padded("Apple"), Padded("Bread"), Padded("Bread")}));

    // Apple is made the selected food first, so that finding Bread selected after the delete
    // proves that the delete moved the selection.
    window->Pane()->SelectIndex(0);
    DeleteRow(2);
    EXPECT_EQ(Entries(), (std::vector<std::string>{Padded("Apple"), Padded("Bread")}));
    // One Bread is left with the Apple: 95 + 120 = 215 calories, 0.3 + 4.0 = 4.3 fat, and 4.3 * 9
    // / 215 = 0.18.
    EXPECT_EQ(Values(), (std::vector<std::string>{"  215", "  4.3", "    7", "   18"}));
    EXPECT_EQ(state->Selection.SelectedIndex, 1); // Bread is the selected food now
    // The delete leaves no row selected, so a second click on the button cannot remove the next
    // entry by accident.
    EXPECT_EQ(List()->selectedItems().size(), 0);

    QTest::mouseClick(DeleteButton(), Qt::LeftButton); // nothing selected: nothing happens
    EXPECT_EQ(Entries().size(), 2u);

    DeleteRow(1);
    EXPECT_EQ(Entries(), (std::vector<std::string>{Padded("Apple")}));
    // 0.3 * 9 / 95 = 0.028, which rounds to 3 percent.
    EXPECT_EQ(Values(), (std::vector<std::string>{"   95", "  0.3", "    0", "    3"}));
    DeleteRow(0);
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(Values(), (std::vector<std::string>{"    0", "  0.0", "    0", "    0"}));
    EXPECT_EQ(Selection().CurrentMeal.Count, 0);
    EXPECT_EQ(window->focusWidget(), window->FoodScrollBar());

    Meal()->close();
    EXPECT_EQ(Slot(11).Count, 0);
    EXPECT_EQ(Slot(11).Values.Calories, 0);
}

TEST_F(MealWindowTest, DeleteShowsTheFoodAtTheTopOfTheFoodListSoAddPutsItBack) {
    Start(testsupport::NumberedFoods(100));
    window->Dispatch(161);
    AddFood("Food 050");
    AddFood("Food 095");

    DeleteRow(0);
    EXPECT_EQ(state->Selection.SelectedIndex, 50);
    // Food 050 has enough rows after it to stand at the top of the pane, so the top row equals the
    // selected index.
    EXPECT_EQ(state->Selection.TopRow, 50);
    EXPECT_EQ(state->SelectedItem(), &state->Foods.At(50));

    DeleteRow(0);
    EXPECT_EQ(state->Selection.SelectedIndex, 95);
    // Row 95 cannot be at the top of a full pane. With 100 foods and fifteen visible rows the last
    // possible top row is 100 - 15 = 85.
    EXPECT_EQ(state->Selection.TopRow, 85); // the last fifteen fill the pane
    EXPECT_EQ(window->FoodScrollBar()->value(), 95);

    // Nothing is selected by hand before this click. The food added is the one the delete
    // selected, so one click undoes the delete.
    QTest::mouseClick(platform::FindControlAs<QPushButton>(window.get(), 301), Qt::LeftButton);
    EXPECT_EQ(Entries(), (std::vector<std::string>{Padded("Food 095")}));
}

TEST_F(MealWindowTest, DeleteOfAFoodNoLongerInTheTableKeepsTheMealsValues) {
    nutrition::WeeklyMenu week{};
    // The percent fat is left at 0, although 4.5 * 9 / 170 would give 24. The "    0" expected
    // below thus shows that neither opening nor this delete works it out again.
    week[15] = MealOf({Padded("Gone"), Padded("Bread")}, 2, 170, 4.5, 7);
    Start({Food("Bread", 120, 4.0, 7), Food("Toast", 100, 5.5)}, week);
    // Toast is selected so that a delete which wrongly moved the selection, for instance to Bread
    // at 0, would be seen.
    window->Pane()->SelectIndex(1);

    window->Dispatch(154);
    DeleteRow(1); // "Gone" sorts after "Bread"

    EXPECT_EQ(Entries(), (std::vector<std::string>{Padded("Bread")}));
    EXPECT_EQ(Values(), (std::vector<std::string>{"  170", "  4.5", "    7", "    0"}));
    EXPECT_EQ(Selection().CurrentMeal.Count, 1);
    EXPECT_EQ(state->Selection.SelectedIndex, 1); // the food list is left alone
    EXPECT_TRUE(exits.Codes().empty());

    Meal()->close();
    EXPECT_EQ(Slot(16).NamesInUse(), (std::vector<std::string>{Padded("Bread")}));
    EXPECT_EQ(Slot(16).Values.Calories, 170);
}

TEST_F(MealWindowTest, ZeroCalorieRulesOfAddAndDelete) {
    Start({Food("Credit", -100, 3.0), Food("Oil", 0, 2.0), Food("Toast", 100, 5.5)});
    window->Dispatch(171);
    AddFood("Oil");
    EXPECT_EQ(Values(), (std::vector<std::string>{"    0", "  0.0", "    0", "    0"}));
    AddFood("Toast");
    // Oil's 2.0 fat was dropped while the meal stood at 0 calories, so Toast starts from 0 and
    // gives 5.5, not 7.5.
    EXPECT_EQ(Values(), (std::vector<std::string>{"  100", "  5.5", "    0", "   49"}));
    AddFood("Credit"); // down to 0 calories: fat 0, percent fat kept
    EXPECT_EQ(Values(), (std::vector<std::string>{"    0", "  0.0", "    0", "   49"}));

    // Entries: Credit, Oil, Toast. Deleting Credit brings back 100 calories
    // with fat 0 - 3.0; deleting Toast then ends at 0: both values cleared.
    DeleteRow(0);
    // Taking off -100 calories adds 100, and the fat drops from 0 to -3.0, so the percent fat is
    // -3.0 * 9 / 100 = -0.27. Negative values are carried and shown, not cut off at 0.
    EXPECT_EQ(Values(), (std::vector<std::string>{"  100", " -3.0", "    0", "  -27"}));
    DeleteRow(1);
    EXPECT_EQ(Values(), (std::vector<std::string>{"    0", "  0.0", "    0", "    0"}));
}

TEST_F(MealWindowTest, ClearTotalsLeavesTheMealAlone) {
    Start({Food("Bread", 120, 4.0, 7)});
    window->Dispatch(172);
    AddFood("Bread");
    // The running totals and the meal add up the same foods but are separate sums, so clearing one
    // must not reach the other.
    window->Dispatch(resources::CmClearTotals);
    EXPECT_EQ(state->Totals.Calories, 0);
    EXPECT_EQ(Values(), (std::vector<std::string>{"  120", "  4.0", "    7", "   30"}));
}

TEST_F(MealWindowTest, DamagedSlotOpensListsAndWritesBackSafely) {
    nutrition::WeeklyMenu week{};
    week[2] = MealOf({}, 200, 900, 30.0, 40, 'X');
    // The second food bears the very name that the damaged slot yields, 33 times 'X', so deleting
    // such an entry finds a food and subtracts its values.
    const auto foods = std::vector<nutrition::FoodItem>{Food("Pear", 100, 0.2),
                                                        Food(std::string(33, 'X'), 90, 3.0, 4)};
    Start(foods, week);

    window->Dispatch(123);
    ASSERT_EQ(Entries().size(), 10u);
    EXPECT_EQ(Entries()[0], std::string(33, 'X'));
    AddFood("Pear");
    ASSERT_EQ(messages.Texts(),
              (std::vector<std::string>{"Menu selection can only have 10 items"}));

    DeleteRow(9); // the food exists: its values come off
    // 900 - 90 = 810, 30.0 - 3.0 = 27.0 and 40 - 4 = 36, with 27.0 * 9 / 810 = 0.3.
    EXPECT_EQ(Values(), (std::vector<std::string>{"  810", " 27.0", "   36", "   30"}));
    // The count was cut from 200 to 10 on opening, so one delete is enough to make room. With the
    // stored 200 still in force, Pear would be refused again.
    AddFood("Pear");
    EXPECT_EQ(Entries().size(), 10u);
    Meal()->close();

    const nutrition::MealRecord& slot = Slot(3);
    EXPECT_EQ(slot.Count, 10);
    std::vector<std::string> expected(9, std::string(33, 'X'));
    // Nine of the ten damaged entries remain, and Pear sorts before 'X', so it becomes the first
    // stored name.
    expected.insert(expected.begin(), Padded("Pear"));
    EXPECT_EQ(slot.NamesInUse(), expected);
    EXPECT_EQ(slot.Values.Calories, 910);

    window->Dispatch(123); // and it opens again as written
    EXPECT_EQ(Entries(), expected);
}

} // namespace
