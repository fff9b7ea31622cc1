// The food list as a screen reader meets it: a list of every food, each
// named as it is spoken, the selected food selected and focused, Add as each
// food's action, and the totals read with their captions. The events sent on
// each move are checked with a reader's bus running (food_list_events_test).
#include "item_dialog_fixture.h"

#include "mainwin/food_list_accessible.h"
#include "resources/command_ids.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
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

    /// The list a reader meets: the scroll bar that holds the keyboard.
    QAccessibleInterface* List() const { return QAccessible::queryAccessibleInterface(Bar()); }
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

TEST_F(FoodListAccessibleTest, WhatHoldsTheKeyboardIsTheListNeverAScrollBar) {
    StartFocused(NumberedFoods(30));
    // A reader is told of the focus by the focused widget's interface.
    QAccessibleInterface* focused =
        QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused, List());
    EXPECT_EQ(focused->role(), QAccessible::List);
    EXPECT_TRUE(focused->state().focused);
    // It covers the whole pane, which holds it and nothing else.
    EXPECT_EQ(List()->rect(), QRect(Pane()->mapToGlobal(QPoint(0, 0)), QSize(450, 220)));
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(Pane());
    EXPECT_NE(pane->role(), QAccessible::List);
    ASSERT_EQ(pane->childCount(), 1);
    EXPECT_EQ(pane->child(0), List());
    EXPECT_EQ(List()->parent(), pane);
    // Its value is the selected index, as the scroll bar's position is.
    QAccessibleValueInterface* value = List()->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 29);
    value->setCurrentValue(12);
    EXPECT_EQ(Selected(), 12);
    EXPECT_EQ(Bar()->value(), 12);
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

// The status bar a reader finds with its "present status bar" command.
QAccessibleInterface* TotalsBar(QWidget& window) {
    QAccessibleInterface* found = nullptr;
    std::function<void(QAccessibleInterface*)> search = [&](QAccessibleInterface* node) {
        for (int i = 0; node != nullptr && i < node->childCount() && found == nullptr; ++i) {
            QAccessibleInterface* child = node->child(i);
            if (child != nullptr && child->role() == QAccessible::StatusBar) {
                found = child;
            } else if (child != nullptr && child->role() != QAccessible::List) {
                search(child);
            }
        }
    };
    search(QAccessible::queryAccessibleInterface(&window));
    return found;
}

TEST_F(FoodListAccessibleTest, AStatusBarOverTheTotalsReadsThemAsSpoken) {
    const std::vector<TotalsCommand> commands = StartForTotalsCommands();
    QAccessibleInterface* bar = TotalsBar(*window);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(QAccessible::Name),
              "Total 0 calories, 0.0 grams fat, 0 milligrams cholesterol, 0 percent fat");
    for (const TotalsCommand& command : commands) {
        SCOPED_TRACE(command.How);
        command.Act();
        EXPECT_EQ(bar->text(QAccessible::Name).toStdString(), command.Spoken);
    }
    // It lies over the four totals and their captions, and takes neither the
    // keyboard nor the mouse: a sighted user meets the window as before.
    auto* widget = static_cast<QWidget*>(bar->object());
    EXPECT_EQ(widget->geometry(), QRect(464, 50, 121, 183));
    EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(widget->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_FALSE(widget->autoFillBackground());
    // Its one child is the notice that speaks the totals, hidden until then
    // and without a place on the screen.
    ASSERT_EQ(bar->childCount(), 1);
    EXPECT_EQ(bar->child(0)->role(), QAccessible::Notification);
    EXPECT_TRUE(bar->child(0)->rect().isEmpty());
}

TEST_F(FoodListAccessibleTest, MenusAreNamedByTheirTitlesWithoutTheMnemonic) {
    // Every menu has its items from the start, so nothing needs to drop down.
    StartWith(NumberedFoods(3));
    std::vector<std::string> names;
    for (QAction* title : window->menuBar()->actions()) {
        names.push_back(title->menu()->accessibleName().toStdString());
        // The planner's days open menus of their own.
        for (QAction* item : title->menu()->actions()) {
            if (item->menu() != nullptr) {
                names.push_back(item->menu()->accessibleName().toStdString());
            }
        }
    }
    const std::vector<std::string> expected = {"Main Menu", "Food List", "Menu Planner", "Sunday",
                                               "Monday",    "Tuesday",   "Wednesday",    "Thursday",
                                               "Friday",    "Saturday",  "Diary",        "Help"};
    EXPECT_EQ(names, expected);
    QAccessibleInterface* mainMenu =
        QAccessible::queryAccessibleInterface(window->menuBar()->actions().at(0)->menu());
    EXPECT_EQ(mainMenu->text(QAccessible::Name), "Main Menu");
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
