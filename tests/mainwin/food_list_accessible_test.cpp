// The food list as a screen reader meets it: a list of every food, each
// named as it is spoken, the selected food selected and focused, Add as each
// food's action, and the totals read with their captions. The events sent on
// each move are checked with a reader's bus running (food_list_events_test).
#include "item_dialog_fixture.h"

#include "mainwin/food_list_accessible.h"
#include "resources/command_ids.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QScrollBar>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::Food;
using testsupport::NumberedFoods;

class FoodListAccessibleTest : public ItemDialogFixture {
protected:
    /// Starts on foods with the keyboard on the food list.
    void StartFocused(const std::vector<nutrition::FoodItem>& foods) {
        StartWith(foods);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->FocusFoodList();
        ASSERT_TRUE(Bar()->hasFocus());
    }

    QAccessibleInterface* List() const { return QAccessible::queryAccessibleInterface(Pane()); }
    QAccessibleInterface* Item(int index) const { return List()->child(index); }
    std::string ItemName(int index) const {
        return Item(index)->text(QAccessible::Name).toStdString();
    }
};

TEST_F(FoodListAccessibleTest, IsAListNamedFoodListWithAnItemForEveryFood) {
    struct Case {
        int count;
        const char* lastName;
    };
    const Case cases[] = {
        {471, "Food 470: 470 calories, 1.0 grams fat, 0 milligrams cholesterol"},
        {16380, "Food 16379: 16379 calories, 1.0 grams fat, 0 milligrams cholesterol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        StartWith(NumberedFoods(c.count));
        QAccessibleInterface* list = List();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(list->text(QAccessible::Name), "Food List");
        EXPECT_EQ(list->childCount(), c.count);
        EXPECT_EQ(ItemName(0), "Food 000: 0 calories, 1.0 grams fat, 0 milligrams cholesterol");
        EXPECT_EQ(ItemName(c.count - 1), c.lastName);
        EXPECT_EQ(list->child(c.count), nullptr);
        EXPECT_EQ(list->child(-1), nullptr);

        QAccessibleInterface* item = Item(c.count / 2);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), c.count / 2);
        // Asked again, the same item: a reader keeps its objects by identity.
        EXPECT_EQ(Item(c.count / 2), item);
        window.reset();
    }
}

TEST_F(FoodListAccessibleTest, ItemsSpeakTheirFoodsAsTheListShowsThem) {
    StartWith({Food("Apple, raw, 1 medium", 95, 0.3, 0), Food("Butter, 1 pat", 36, 4.1, 11),
               Food("Cheddar cheese, 1 oz", 114, 9.4, 30)});
    EXPECT_EQ(ItemName(0),
              "Apple, raw, 1 medium: 95 calories, 0.3 grams fat, 0 milligrams cholesterol");
    EXPECT_EQ(ItemName(1), "Butter, 1 pat: 36 calories, 4.1 grams fat, 11 milligrams cholesterol");
    EXPECT_EQ(ItemName(2),
              "Cheddar cheese, 1 oz: 114 calories, 9.4 grams fat, 30 milligrams cholesterol");
}

TEST_F(FoodListAccessibleTest, SelectedAndFocusedStatesFollowTheSelection) {
    StartFocused(NumberedFoods(100));
    EXPECT_TRUE(Item(0)->state().selected);
    EXPECT_TRUE(Item(0)->state().focused);
    EXPECT_EQ(List()->focusChild(), Item(0));

    QTest::keyClick(Bar(), Qt::Key_Down);
    EXPECT_FALSE(Item(0)->state().selected);
    EXPECT_FALSE(Item(0)->state().focused);
    EXPECT_TRUE(Item(1)->state().selected);
    EXPECT_TRUE(Item(1)->state().focused);
    EXPECT_EQ(List()->focusChild(), Item(1));

    // With the keyboard elsewhere the food stays selected but not focused.
    Button(resources::IdAddButton)->setFocus();
    EXPECT_TRUE(Item(1)->state().selected);
    EXPECT_FALSE(Item(1)->state().focused);
    EXPECT_EQ(List()->focusChild(), nullptr);
}

TEST_F(FoodListAccessibleTest, ShownRowsHaveTheirPlaceAndTheOthersAreOffScreen) {
    StartFocused(NumberedFoods(100));
    Pane()->SelectIndex(40); // rows 40..54 are shown
    const struct {
        int index;
        bool offscreen;
    } cases[] = {{39, true}, {40, false}, {47, false}, {54, false}, {55, true}, {0, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(Item(c.index)->state().offscreen, c.offscreen) << c.index;
    }
    // Food 42 stands in the third row: 5 + 14 * 2 pixels down, from the
    // text's left edge to the scroll bar.
    const QPoint rowTop = Pane()->mapToGlobal(QPoint(5, 33));
    EXPECT_EQ(Item(42)->rect(), QRect(rowTop, QSize(427, 14)));
    EXPECT_EQ(Item(60)->rect(), QRect());
    EXPECT_EQ(List()->childAt(rowTop.x() + 100, rowTop.y() + 7), Item(42));
    // The scroll bar is no food.
    const QPoint onBar = Bar()->mapToGlobal(QPoint(5, 30));
    EXPECT_EQ(List()->childAt(onBar.x(), onBar.y()), nullptr);
}

TEST_F(FoodListAccessibleTest, AddIsTheDefaultActionOfEveryFood) {
    StartFocused(NumberedFoods(20));
    QAccessibleActionInterface* actions = Item(7)->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{"Add"});
    actions->doAction("Add");
    EXPECT_EQ(Selected(), 7);
    EXPECT_EQ(TotalsTexts()[0], "    7"); // food 7 has 7 calories
    actions->doAction("Nothing");
    EXPECT_EQ(TotalsTexts()[0], "    7");
}

TEST_F(FoodListAccessibleTest, TotalsAreReadWithTheirCaptions) {
    StartWith({Food("Bread", 120, 4.0, 10)});
    window->Dispatch(resources::IdAddButton);
    struct Case {
        int id;
        int nth;
        const char* caption;
        const char* name;
    };
    const Case cases[] = {
        {306, 0, "Total Calories", "Total Calories 120"},
        {308, 0, "Total Fat", "Total Fat 4.0"},
        {308, 1, "Total Cholesterol", "Total Cholesterol 10"},
        {308, 2, "Percent Fat", "Percent Fat 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        QObject* value = platform::FindControls(window.get(), c.id).at(c.nth);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(value);
        EXPECT_EQ(read->text(QAccessible::Name).toStdString(), c.name);
        const auto labels = read->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->text(QAccessible::Name).toStdString(), c.caption);
    }
    window->Dispatch(resources::IdClearTotalsButton);
    QObject* calories = platform::FindControls(window.get(), 306).at(0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(calories)->text(QAccessible::Name),
              "Total Calories 0");
}

TEST_F(FoodListAccessibleTest, ItemsAreMadeOnlyWhenAReaderAsksForThem) {
    // No reader runs here: moving, adding and deleting make no item.
    StartFocused(NumberedFoods(16380));
    ASSERT_FALSE(QAccessible::isActive());
    QTest::keyClick(Bar(), Qt::Key_Down);
    QTest::keyClick(Bar(), Qt::Key_End);
    ClickRow(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(MadeFoodItems(*Pane()), 0);

    // Asked for, one item for the food asked; asked again, the same one.
    ASSERT_NE(List()->child(16379), nullptr);
    ASSERT_NE(List()->child(16379), nullptr);
    EXPECT_EQ(MadeFoodItems(*Pane()), 1);

    // Its food deleted, the item goes with it.
    Pane()->SelectIndex(16379);
    InDialog(resources::CmDeleteItem, [&](mainwin::ItemDialog& dialog) {
        QTest::mouseClick(DialogButton(dialog, resources::IdItemOk), Qt::LeftButton);
    });
    ASSERT_EQ(state->Foods.Count(), 16379);
    EXPECT_EQ(MadeFoodItems(*Pane()), 0);
    EXPECT_EQ(List()->child(16379), nullptr);
}

} // namespace
