// The food list as a screen reader meets it: a list of every food, each
// named as it is spoken, the selected food selected and focused, and the
// events that make a reader speak each move of the selection.
#include "item_dialog_fixture.h"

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

struct Heard {
    QAccessible::Event Type;
    int Child;
    friend bool operator==(const Heard&, const Heard&) = default;
};

// Qt reports to a plain function; it passes the pane's events to the test
// that listens.
std::vector<Heard>* heardEvents = nullptr;
const QObject* heardFrom = nullptr;

void Hear(QAccessibleEvent* event) {
    if (heardEvents != nullptr && event->object() == heardFrom) {
        heardEvents->push_back({event->type(), event->child()});
    }
}

std::vector<nutrition::FoodItem> ApplesThenBreads() {
    std::vector<nutrition::FoodItem> foods = NumberedFoods(50, "Apple");
    const std::vector<nutrition::FoodItem> breads = NumberedFoods(50, "Bread");
    foods.insert(foods.end(), breads.begin(), breads.end());
    return foods;
}

class FoodListAccessibleTest : public ItemDialogFixture {
protected:
    void SetUp() override {
        // As when a screen reader has asked for the program's objects.
        QAccessible::setActive(true);
        previous_ = QAccessible::installUpdateHandler(Hear);
    }

    void TearDown() override {
        heardEvents = nullptr;
        heardFrom = nullptr;
        QAccessible::installUpdateHandler(previous_);
        QAccessible::setActive(false);
        ItemDialogFixture::TearDown();
    }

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

    /// The events the pane sent while act ran, those it queued included.
    std::vector<Heard> HeardDuring(const std::function<void()>& act) {
        QCoreApplication::processEvents();
        std::vector<Heard> heard;
        heardEvents = &heard;
        heardFrom = Pane();
        act();
        QCoreApplication::processEvents();
        heardEvents = nullptr;
        return heard;
    }

    static bool Has(const std::vector<Heard>& heard, QAccessible::Event type, int child) {
        return std::find(heard.begin(), heard.end(), Heard{type, child}) != heard.end();
    }

private:
    QAccessible::UpdateHandler previous_ = nullptr;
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

TEST_F(FoodListAccessibleTest, EveryKindOfMoveSendsSelectionAndFocusForTheNewFood) {
    StartFocused(ApplesThenBreads());
    struct Case {
        const char* how;
        std::function<void()> move;
        int selected;
    };
    const Case cases[] = {
        {"Down", [&] { QTest::keyClick(Bar(), Qt::Key_Down); }, 1},
        {"Page Down", [&] { QTest::keyClick(Bar(), Qt::Key_PageDown); }, 15},
        {"End", [&] { QTest::keyClick(Bar(), Qt::Key_End); }, 99},
        {"scroll bar arrow", [&] { Bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); },
         1},
        {"scroll bar thumb", [&] { Bar()->setValue(70); }, 70},
        {"first letter", [&] { QTest::keyClick(Bar(), Qt::Key_B); }, 50},
        {"click", [&] { ClickRow(6); }, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Pane()->SelectIndex(0);
        const std::vector<Heard> heard = HeardDuring(c.move);
        ASSERT_EQ(Selected(), c.selected);
        const std::vector<Heard> expected = {{QAccessible::Selection, c.selected},
                                             {QAccessible::Focus, c.selected}};
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(FoodListAccessibleTest, AddingAndDeletingAFoodSpeakTheFoodSelectedAfterwards) {
    StartFocused(ApplesThenBreads());
    const std::vector<Heard> added = HeardDuring([&] {
        InDialog(resources::CmAddItem,
                 [&](mainwin::ItemDialog& dialog) { Enter(dialog, "Banana", "105", "0.4", "0"); });
    });
    ASSERT_EQ(Selected(), 50); // after the apples
    EXPECT_TRUE(Has(added, QAccessible::Selection, 50));
    ASSERT_FALSE(added.empty());
    // Focus is back on the list when the dialog has gone: the new food is
    // what a reader says last.
    EXPECT_EQ(added.back(), (Heard{QAccessible::Focus, 50}));
    EXPECT_EQ(ItemName(50), "Banana: 105 calories, 0.4 grams fat, 0 milligrams cholesterol");

    Pane()->SelectIndex(100); // the last bread
    const std::vector<Heard> deleted = HeardDuring([&] {
        InDialog(resources::CmDeleteItem, [&](mainwin::ItemDialog& dialog) {
            QTest::mouseClick(DialogButton(dialog, resources::IdItemOk), Qt::LeftButton);
        });
    });
    ASSERT_EQ(state->Foods.Count(), 100);
    ASSERT_EQ(Selected(), 99);
    EXPECT_TRUE(Has(deleted, QAccessible::Selection, 99));
    ASSERT_FALSE(deleted.empty());
    EXPECT_EQ(deleted.back(), (Heard{QAccessible::Focus, 99}));
    EXPECT_EQ(List()->childCount(), 100);
    EXPECT_EQ(List()->child(100), nullptr);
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

// A factory asked before the program's own: it sees every request for the
// pane's interface and makes none.
int paneRequests = 0;
QAccessibleInterface* CountPaneRequests(const QString& className, QObject*) {
    if (className == QLatin1String(mainwin::FoodListPane::staticMetaObject.className())) {
        ++paneRequests;
    }
    return nullptr;
}

TEST_F(FoodListAccessibleTest, WithoutAReaderNothingIsMadeAndNothingSent) {
    QAccessible::setActive(false);
    paneRequests = 0;
    QAccessible::installFactory(CountPaneRequests);
    StartFocused(ApplesThenBreads());
    const std::vector<Heard> heard = HeardDuring([&] {
        QTest::keyClick(Bar(), Qt::Key_Down);
        QTest::keyClick(Bar(), Qt::Key_B);
        ClickRow(3);
        InDialog(resources::CmAddItem,
                 [&](mainwin::ItemDialog& dialog) { Enter(dialog, "Banana", "105", "0.4", "0"); });
    });
    QAccessible::removeFactory(CountPaneRequests);
    EXPECT_EQ(Selected(), 50);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(paneRequests, 0);
}

} // namespace
