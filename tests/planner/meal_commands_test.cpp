// The 28 meal commands and the one meal window they open.
#include "planner_fixture.h"

#include "platform/window/help_viewer.h"
#include "resources/command_ids.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>

namespace {

using testsupport::Food;

// Drives the main window through its commands and compares three places a meal can live: the
// stored week, the working copy in the selection, and the rows and totals on screen. Opening a
// slot fills the working copy and the window from the week; adding a food changes those two only,
// and the stored slot catches up when the meal closes. Closing happens explicitly or because
// another meal command arrives. Tests seed the week through Start before dispatching, then read
// back slots, some byte for byte, since name bytes beyond the count have to survive the round
// trip.
class MealCommandTest : public PlannerFixture {};

/// The menu action of a command, found through the menu bar as a user would.
QAction* MenuAction(QWidget* window, int command) {
    // The search goes through all descendants of the window and takes the first action whose id
    // matches, so the caller has to check for null before triggering.
    for (QAction* action : window->findChildren<QAction*>()) {
        if (platform::ControlId(action) == command) {
            return action;
        }
    }
    return nullptr;
}

TEST_F(MealCommandTest, EveryMealCommandOpensItsSlotUnderItsTitle) {
    struct Case {
        int command;
        const char* title;
        int slot;
    };
    // Ids and slots follow from day d (1 is Sunday) and meal m (1 is Breakfast): the command is
    // 110 + 10d + m and the slot is 4(d - 1) + m. Thursday Dinner, with d = 5 and m = 3, gives 163
    // and 19.
    const Case cases[] = {
        {121, "Sunday Breakfast", 1},     {122, "Sunday Lunch", 2},
        {123, "Sunday Dinner", 3},        {124, "Sunday Snacks", 4},
        {131, "Monday Breakfast", 5},     {132, "Monday Lunch", 6},
        {133, "Monday Dinner", 7},        {134, "Monday Snacks", 8},
        {141, "Tuesday Breakfast", 9},    {142, "Tuesday Lunch", 10},
        {143, "Tuesday Dinner", 11},      {144, "Tuesday Snacks", 12},
        {151, "Wednesday Breakfast", 13}, {152, "Wednesday Lunch", 14},
        {153, "Wednesday Dinner", 15},    {154, "Wednesday Snacks", 16},
        {161, "Thursday Breakfast", 17},  {162, "Thursday Lunch", 18},
        {163, "Thursday Dinner", 19},     {164, "Thursday Snacks", 20},
        {171, "Friday Breakfast", 21},    {172, "Friday Lunch", 22},
        {173, "Friday Dinner", 23},       {174, "Friday Snacks", 24},
        {181, "Saturday Breakfast", 25},  {182, "Saturday Lunch", 26},
        {183, "Saturday Dinner", 27},     {184, "Saturday Snacks", 28},
    };
    // Each slot holds a meal named after it, so the window shows which slot
    // it opened.
    nutrition::WeeklyMenu week{};
    for (int slot = 1; slot <= 28; ++slot) {
        // The slot number doubles as the calorie count, so the name list and the calorie field
        // each identify the slot independently.
        week[static_cast<std::size_t>(slot - 1)] =
            MealOf({Padded("Slot " + std::to_string(slot))}, 1, static_cast<std::int16_t>(slot));
    }
    Start({Food("Bread", 120, 4.0)}, week);

    // Nothing closes the window between rounds, so from the second command on each trigger also
    // has to replace a meal that is still open. The old window must be gone by the time trigger
    // returns, or the count of meal windows would be two.
    for (const Case& c : cases) {
        QAction* action = MenuAction(window.get(), c.command);
        ASSERT_NE(action, nullptr) << c.command;
        action->trigger();
        ASSERT_NE(Meal(), nullptr) << c.command;
        EXPECT_EQ(Meal()->windowTitle().toStdString(), c.title);
        EXPECT_EQ(Selection().SelectedSlot, c.slot);
        EXPECT_EQ(Selection().OpenSlot, c.slot);
        EXPECT_EQ(Selection().MealTitle, c.title);
        EXPECT_EQ(Entries(), (std::vector<std::string>{Padded("Slot " + std::to_string(c.slot))}))
            << c.title;
        // Calories are right-aligned in five columns: four spaces before a single digit, three
        // before two digits.
        EXPECT_EQ(Values()[0], std::string(c.slot < 10 ? "    " : "   ") + std::to_string(c.slot));
        // One meal window at a time.
        EXPECT_EQ(window->findChildren<planner::MealWindow*>().size(), 1) << c.title;
    }
}

TEST_F(MealCommandTest, TheMealWindowIsATopLevelWindowOfTheMainWindowWithItsControls) {
    Start({Food("Bread", 120, 4.0)});
    window->Dispatch(resources::MealCommand(2, 3));
    planner::MealWindow* meal = Meal();
    ASSERT_NE(meal, nullptr);
    EXPECT_TRUE(meal->isWindow());
    EXPECT_EQ(meal->parentWidget(), window.get());
    EXPECT_TRUE(meal->isVisible());
    EXPECT_EQ(meal->windowTitle(), "Monday Dinner");
    EXPECT_EQ(meal->pos(), QPoint(290, 300));
    EXPECT_EQ(meal->size(), QSize(350, 180));

    struct Case {
        int id;
        const char* text;
        QRect geometry;
    };
    const Case cases[] = {
        {313, nullptr, {5, 5, 250, 100}},         {314, "Delete", {100, 110, 80, 30}},
        {315, "Calories", {270, 10, 70, 15}},     {316, "    0", {280, 25, 80, 15}},
        {317, "Fat", {285, 40, 30, 15}},          {318, "  0.0", {280, 55, 80, 15}},
        {319, "Cholesterol", {260, 70, 80, 15}},  {320, "    0", {280, 85, 80, 15}},
        {321, "Percent Fat", {260, 100, 80, 15}}, {322, "    0", {280, 115, 80, 15}},
    };
    // Qt keeps children in the order they were added unless they are raised or lowered, so this
    // list pins the stacking order too. Children with id 0 are skipped, while an extra child with
    // an id of its own would fail the comparison.
    std::vector<int> order;
    for (QObject* child : meal->children()) {
        if (const int id = platform::ControlId(child)) {
            order.push_back(id);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{313, 314, 315, 316, 317, 318, 319, 320, 321, 322}));
    for (const Case& c : cases) {
        auto* control = platform::FindControlAs<QWidget>(meal, c.id);
        ASSERT_NE(control, nullptr) << c.id;
        EXPECT_EQ(control->geometry(), c.geometry) << c.id;
        // Text and focus policy are compared for labels only; the null text of 313 relies on that
        // control not being a label.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->text().toStdString(), c.text) << c.id;
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << c.id;
        }
    }
    EXPECT_EQ(List()->selectionMode(), QAbstractItemView::SingleSelection);
    // Qt lets Enter press a dialog's default or auto-default button, so both stay off to keep a
    // stray Enter from deleting a food.
    EXPECT_FALSE(DeleteButton()->isDefault());
    EXPECT_FALSE(DeleteButton()->autoDefault());
}

TEST_F(MealCommandTest, TheWindowReappearsAtItsPlaceAfterTheUserMovedIt) {
    Start({Food("Bread", 120, 4.0)});
    window->Dispatch(121);
    Meal()->move(10, 20);
    Meal()->resize(500, 400);
    Meal()->close();
    // Checked with no event processing in between, so the close has to take effect at once.
    EXPECT_EQ(Meal(), nullptr);

    window->Dispatch(121);
    ASSERT_NE(Meal(), nullptr);
    EXPECT_EQ(Meal()->pos(), QPoint(290, 300));
    EXPECT_EQ(Meal()->size(), QSize(350, 180));
}

TEST_F(MealCommandTest, AnotherMealCommandWritesTheOpenMealBackFirst) {
    nutrition::WeeklyMenu week{};
    week[4] = MealOf({Padded("Bread")}, 1, 120, 4.0);
    Start({Food("Bread", 120, 4.0), Food("Jam", 56, 0.0)}, week);

    window->Dispatch(131); // Monday Breakfast, slot 5
    AddFood("Jam");
    EXPECT_EQ(Slot(5).Count, 1); // the slot learns of it only at the close

    // Reopening the same slot must write back before it loads; the other way round, the stale
    // record with one food would replace the working copy and Jam would be lost. The total becomes
    // 120 + 56 = 176.
    window->Dispatch(131); // the same meal again: closed and opened anew
    EXPECT_EQ(Slot(5).Count, 2);
    EXPECT_EQ(Entries(), (std::vector<std::string>{Padded("Bread"), Padded("Jam")}));
    EXPECT_EQ(Values()[0], "  176");

    window->Dispatch(132); // Monday Lunch, an empty slot
    EXPECT_EQ(Meal()->windowTitle(), "Monday Lunch");
    EXPECT_TRUE(Entries().empty());
    // Opening the empty slot 6 must not spill its zero totals into the slot just left.
    EXPECT_EQ(Slot(5).Values.Calories, 176);
    EXPECT_EQ(Selection().OpenSlot, 6);
}

TEST_F(MealCommandTest, ClosingTheWindowWritesBackAndGivesTheFoodListTheKeyboard) {
    Start({Food("Apple", 95, 0.3), Food("Beans", 41, 0.2), Food("Rice", 206, 0.4)});
    window->Dispatch(141);
    for (const char* food : {"Rice", "Beans", "Apple"}) {
        AddFood(food);
    }
    // The list sorts as foods arrive; the name area holds them as they came.
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{Padded("Apple"), Padded("Beans"), Padded("Rice")}));
    EXPECT_EQ(Selection().CurrentMeal.NameAt(0), Padded("Rice"));

    Meal()->close();

    EXPECT_EQ(Meal(), nullptr);
    EXPECT_EQ(Selection().OpenSlot, 0);
    // The write-back stores names in the list's sorted order, not in order of arrival: Rice was
    // entry 0 while the meal was open, and Apple comes first afterwards. Calories add up to 206 +
    // 41 + 95 = 342.
    EXPECT_EQ(Slot(9).NamesInUse(),
              (std::vector<std::string>{Padded("Apple"), Padded("Beans"), Padded("Rice")}));
    EXPECT_EQ(Slot(9).Values.Calories, 342);
    EXPECT_EQ(window->focusWidget(), window->FoodScrollBar());
}

TEST_F(MealCommandTest, AnEmptySlotShowsNothingWhateverItsNameBytesHold) {
    nutrition::WeeklyMenu week{};
    week[0] = MealOf({Padded("Old"), Padded("Older")}, 0);
    Start({Food("Bread", 120, 4.0)}, week);
    // A count of 0 makes both names stale. Taking the whole record beforehand shows that opening
    // and closing without an edit alters none of its bytes.
    const MealBytes before = BytesOf(Slot(1));
    window->Dispatch(121);
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(Values(), (std::vector<std::string>{"    0", "  0.0", "    0", "    0"}));
    Meal()->close();
    EXPECT_EQ(BytesOf(Slot(1)), before);
}

TEST_F(MealCommandTest, OpeningKeepsStaleNameBytesThroughTheWriteBack) {
    nutrition::WeeklyMenu week{};
    week[1] = MealOf({Padded("Rice"), Padded("Apple"), Padded("Stale 1"), Padded("Stale 2")}, 2,
                     301, 0.7, 0, 0x5A);
    // The fraction matches the other totals at 9 calories per gram of fat: 0.7 * 9 / 301 is about
    // 0.0209, which the window shows as 2 percent.
    week[1].PercentFat = nutrition::Real48::FromDouble(0.0209);
    Start({Food("Apple", 95, 0.3), Food("Beans", 41, 0.2), Food("Rice", 206, 0.4)}, week);

    window->Dispatch(122);
    EXPECT_EQ(Entries(), (std::vector<std::string>{Padded("Apple"), Padded("Rice")}));
    // Sorting affects only the rows on screen at this point; the working copy still has Rice
    // before Apple, exactly as stored.
    EXPECT_EQ(BytesOf(Selection().CurrentMeal), BytesOf(Slot(2)));
    EXPECT_EQ(Values(), (std::vector<std::string>{"  301", "  0.7", "    0", "    2"}));

    AddFood("Beans"); // goes into name entry 2, over "Stale 1"
    Meal()->close();

    const nutrition::MealRecord& slot = Slot(2);
    EXPECT_EQ(slot.NamesInUse(),
              (std::vector<std::string>{Padded("Apple"), Padded("Beans"), Padded("Rice")}));
    EXPECT_EQ(slot.NameAt(3), Padded("Stale 2"));
    // A name entry takes 34 bytes, so the four names end at 4 * 34 = 136 and the rest is filler.
    // The write-back replaces entries 0 to 2 and must leave entry 3 and this filler alone.
    EXPECT_TRUE(std::all_of(slot.Names.begin() + 136, slot.Names.end(),
                            [](std::uint8_t b) { return b == 0x5A; }));
}

class MealHelpTest : public MealCommandTest {
protected:
    void SetUp() override { oldDir = QDir::currentPath(); }
    void TearDown() override {
        // The help window is reached through the platform layer rather than the fixture, so it is
        // removed here to keep it out of later tests. Deleting null is harmless when a test ends
        // before help opens.
        delete platform::HelpWindow();
        QDir::setCurrent(oldDir);
        MealCommandTest::TearDown();
    }
    // The working directory belongs to the whole process, so a change left behind would reach
    // later tests.
    QString oldDir;
};

TEST_F(MealHelpTest, F1InTheMealWindowShowsHelp) {
    Start({Food("Bread", 120, 4.0)});
    QFile help(QDir(QString::fromStdString(folder.Path().string())).filePath("gramwise.hlp"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.write("<html><body><h1>Gramwise Help</h1></body></html>");
    // Closing flushes the text to disk before F1 makes the program look for it.
    help.close();

    window->Dispatch(151);
    Meal()->activateWindow();
    // Activation is asynchronous; without the wait, the list might not hold the keyboard when F1
    // is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Meal()));
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_F1);

    ASSERT_NE(platform::HelpWindow(), nullptr);
    EXPECT_TRUE(platform::HelpWindow()->isVisible());
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_NE(Meal(), nullptr); // help leaves the meal open
}

} // namespace
