// The events that make a screen reader speak the food list's selection, on
// every kind of move. Qt hands events on only while a reader's bus is
// connected, so this runs on a real display with the accessibility bus up
// (tests/support/with_reader_bus.sh), as grws runs beside a screen reader.
#include "item_dialog_fixture.h"

#include "resources/command_ids.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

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

// Every event, by type and the role and name of what it is about.
struct Told {
    QAccessible::Event Type;
    QAccessible::Role Role;
    std::string Name;
};
std::vector<Told>* toldEvents = nullptr;

void Hear(QAccessibleEvent* event) {
    // The list's value, the selected index, changes with every move as well;
    // what a reader speaks comes from the selection and the focus.
    if (heardEvents != nullptr && event->object() == heardFrom &&
        event->type() != QAccessible::ValueChanged) {
        heardEvents->push_back({event->type(), event->child()});
    }
    if (toldEvents != nullptr) {
        QAccessibleInterface* about = event->accessibleInterface();
        toldEvents->push_back(
            {event->type(), about != nullptr ? about->role() : QAccessible::NoRole,
             about != nullptr ? about->text(QAccessible::Name).toStdString() : std::string()});
    }
}

std::vector<nutrition::FoodItem> ApplesThenBreads() {
    std::vector<nutrition::FoodItem> foods = NumberedFoods(50, "Apple");
    const std::vector<nutrition::FoodItem> breads = NumberedFoods(50, "Bread");
    foods.insert(foods.end(), breads.begin(), breads.end());
    return foods;
}

class FoodListEventsTest : public ItemDialogFixture {
protected:
    void SetUp() override {
        // The bridge to the reader's bus connects once the program runs.
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000))
            << "no accessibility bus: run through tests/support/with_reader_bus.sh";
        // The handler takes the events the bridge would pass to the bus.
        previous_ = QAccessible::installUpdateHandler(Hear);
    }

    void TearDown() override {
        heardEvents = nullptr;
        heardFrom = nullptr;
        toldEvents = nullptr;
        QAccessible::installUpdateHandler(previous_);
        ItemDialogFixture::TearDown();
    }

    /// Starts on foods with the keyboard on the food list.
    void StartFocused(const std::vector<nutrition::FoodItem>& foods) {
        StartWith(foods);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->FocusFoodList();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Bar()->hasFocus(); }));
    }

    /// The list a reader meets: the scroll bar that holds the keyboard.
    QAccessibleInterface* List() const { return QAccessible::queryAccessibleInterface(Bar()); }
    std::string ItemName(int index) const {
        return List()->child(index)->text(QAccessible::Name).toStdString();
    }

    /// The events the pane sent while act ran, those it queued included, until
    /// the list has the keyboard again: after a dialog closes, the window is
    /// made active again (and the list gets the focus back) only when the
    /// platform says so, which may be a few events later.
    std::vector<Heard> HeardDuring(const std::function<void()>& act) {
        QCoreApplication::processEvents();
        std::vector<Heard> heard;
        heardEvents = &heard;
        heardFrom = Bar();
        act();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Bar()->hasFocus(); }, 5000));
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

TEST_F(FoodListEventsTest, EveryKindOfMoveSendsSelectionAndFocusForTheNewFood) {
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

TEST_F(FoodListEventsTest, AddingAndDeletingAFoodSpeakTheFoodSelectedAfterwards) {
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

TEST_F(FoodListEventsTest, TotalsCommandsEndWithTheTotalsShownAfterTheFoodsFocus) {
    const std::vector<TotalsCommand> commands = StartForTotalsCommands();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->FocusFoodList();
    for (const TotalsCommand& c : commands) {
        SCOPED_TRACE(c.How);
        std::vector<Told> told;
        toldEvents = &told;
        HeardDuring(c.Act);
        toldEvents = nullptr;
        // The notice is shown once, after every focus event, and names the
        // totals as spoken.
        const auto shown = std::find_if(told.rbegin(), told.rend(), [](const Told& t) {
            return t.Type == QAccessible::ObjectShow && t.Role == QAccessible::Notification;
        });
        ASSERT_NE(shown, told.rend());
        EXPECT_EQ(shown->Name, c.Spoken);
        EXPECT_EQ(std::count_if(told.begin(), told.end(),
                                [](const Told& t) {
                                    return t.Type == QAccessible::ObjectShow &&
                                           t.Role == QAccessible::Notification;
                                }),
                  1);
        EXPECT_TRUE(std::none_of(told.rbegin(), shown,
                                 [](const Told& t) { return t.Type == QAccessible::Focus; }));
        // No focus event is about a scroll bar.
        EXPECT_TRUE(std::none_of(told.begin(), told.end(), [](const Told& t) {
            return t.Type == QAccessible::Focus && t.Role == QAccessible::ScrollBar;
        }));
    }
}

} // namespace
