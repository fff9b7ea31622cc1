// Copy Meal and Copy Day carried out in the program's own main window: the
// replace question answered both ways, a copy while the meal window is open
// on its source or its target, and the menu file Store Menu writes after it.
#include "copy_fixture.h"

#include <QPointer>

namespace {

using planner::CopyDayDialog;
using planner::CopyMealDialog;
using testsupport::Food;
using namespace resources;

class CopyCommandsTest : public CopyFixture {};

TEST_F(CopyCommandsTest, AMealThatHoldsFoodsIsReplacedOnlyAfterYes) {
    nutrition::WeeklyMenu week{};
    week[1] = MealOf({Padded("Soup"), Padded("Bread")}, 2, 210, 5.0, 10, 0x11); // Sunday Lunch
    week[5] = MealOf({Padded("Rice")}, 1, 206, 0.4);                            // Monday Lunch
    struct Case {
        const char* what;
        std::function<void(QMessageBox&)> answer;
        bool replaced;
    };
    const Case cases[] = {
        {"Yes button", ClickYes, true},
        {"Enter", EnterKey, true},
        {"No button", ClickNo, false},
        {"Esc", EscKey, false},
    };
    for (const Case& c : cases) {
        Start({Food("Rice", 206, 0.4)}, week);
        Question question;
        CopyMealWith(0, 1, 1, 1, ReplaceQuestion(question, c.answer));

        EXPECT_TRUE(question.Shown) << c.what;
        EXPECT_EQ(question.Text, "Replace Monday Lunch?") << c.what;
        EXPECT_EQ(question.Caption, "Copy Meal") << c.what;
        EXPECT_EQ(BytesOf(Slot(6)), BytesOf(c.replaced ? week[1] : week[5])) << c.what;
        EXPECT_EQ(BytesOf(Slot(2)), BytesOf(week[1])) << c.what;
        TearDown();
    }
}

TEST_F(CopyCommandsTest, EmptyTargetsAreReplacedWithoutAQuestion) {
    nutrition::WeeklyMenu week{};
    week[1] = MealOf({Padded("Soup")}, 1, 90, 2.0);
    week[5] = MealOf({Padded("Old"), Padded("Older")}, 0, 0, 0, 0, 0x22); // names, no foods
    Start({Food("Soup", 90, 2.0)}, week);
    // No question, nor any other box, comes once the dialog has closed.
    CopyMealWith(0, 1, 1, 1, NoQuestion);
    EXPECT_EQ(BytesOf(Slot(6)), BytesOf(week[1]));
}

TEST_F(CopyCommandsTest, CopyDayAsksOnceForTheDayAndOnceForTheWholeWeek) {
    nutrition::WeeklyMenu week{};
    for (int meal = 0; meal < 4; ++meal) { // Monday, every meal
        week[static_cast<std::size_t>(4 + meal)] =
            MealOf({Padded("Meal " + std::to_string(meal))}, 1, 100, 1.0, 0, 0x30);
    }
    week[9] = MealOf({Padded("Rice")}, 1, 206, 0.4);       // Tuesday Lunch
    week[11] = MealOf({Padded("Nuts")}, 1, 170, 15.0);     // Tuesday Snacks
    week[26] = MealOf({Padded("Stew")}, 1, 300, 12.0);     // Saturday Dinner
    week[0] = MealOf({Padded("Stale")}, 0, 0, 0, 0, 0x55); // Sunday Breakfast: no foods

    struct Case {
        const char* what;
        int toDay; // row: 0..6 a day, 7 all other days
        std::function<void(QMessageBox&)> answer;
        const char* question;
        std::vector<int> targetDays; // 1..7, changed when Yes
        bool yes;
    };
    const Case cases[] = {
        {"Tuesday, No", 2, ClickNo, "Replace 2 meals on Tuesday?", {3}, false},
        {"Tuesday, Yes", 2, ClickYes, "Replace 2 meals on Tuesday?", {3}, true},
        {"Saturday, one meal", 6, ClickYes, "Replace Saturday Dinner?", {7}, true},
        {"the week, No", 7, EscKey, "Replace 3 meals on the other days?", {}, false},
        {"the week, Yes",
         7,
         EnterKey,
         "Replace 3 meals on the other days?",
         {1, 3, 4, 5, 6, 7},
         true},
    };
    for (const Case& c : cases) {
        Start({Food("Rice", 206, 0.4)}, week);
        Question question;
        CopyDayWith(1, c.toDay, ReplaceQuestion(question, c.answer)); // from Monday

        EXPECT_EQ(question.Text, c.question) << c.what;
        EXPECT_EQ(question.Caption, "Copy Day") << c.what;
        nutrition::WeeklyMenu expected = week;
        if (c.yes) {
            for (const int day : c.targetDays) {
                for (int meal = 0; meal < 4; ++meal) {
                    expected[static_cast<std::size_t>((day - 1) * 4 + meal)] =
                        week[static_cast<std::size_t>(4 + meal)];
                }
            }
        }
        EXPECT_EQ(nutrition::SerializeMenuFile(state->Menu), nutrition::SerializeMenuFile(expected))
            << c.what;
        TearDown();
    }
}

TEST_F(CopyCommandsTest, AMealWindowOpenOnTheSourceGivesItsMealAndOpensAgain) {
    nutrition::WeeklyMenu week{};
    week[0] = MealOf({Padded("Bread"), Padded("Stale A"), Padded("Stale B")}, 1, 120, 4.0, 0, 0x66);
    Start({Food("Apple", 95, 0.3), Food("Bread", 120, 4.0)}, week);
    window->Dispatch(121); // Sunday Breakfast
    AddFood("Apple");      // not yet in the week
    Meal()->move(10, 10);
    QPointer<planner::MealWindow> before(Meal());

    CopyMealWith(0, 0, 1, 0); // to Monday Breakfast

    // The meal as the user saw it reached its slot and was copied whole.
    EXPECT_EQ(Slot(1).NamesInUse(), (std::vector<std::string>{Padded("Apple"), Padded("Bread")}));
    EXPECT_EQ(Slot(1).Values.Calories, 215);
    EXPECT_EQ(Slot(1).NameAt(2), Padded("Stale B"));
    EXPECT_EQ(BytesOf(Slot(5)), BytesOf(Slot(1)));

    // The window is open again on Sunday Breakfast, at its own place.
    ASSERT_NE(Meal(), nullptr);
    EXPECT_TRUE(before.isNull());
    EXPECT_EQ(Meal()->windowTitle(), "Sunday Breakfast");
    EXPECT_EQ(Meal()->pos(), QPoint(290, 300));
    EXPECT_EQ(Selection().OpenSlot, 1);
    EXPECT_EQ(Entries(), (std::vector<std::string>{Padded("Apple"), Padded("Bread")}));
    EXPECT_EQ(Values(), (std::vector<std::string>{"  215", "  4.3", "    0", "   18"}));

    // Store Menu writes both meals, the same 461 bytes twice.
    const auto file = nutrition::ReadWholeFile(StoreMenu("week.mnu"));
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->size(), 12908u);
    EXPECT_EQ(StoredRecord(*file, 1), StoredRecord(*file, 5));
    EXPECT_EQ(StoredRecord(*file, 1), BytesOf(Slot(1)));
    EXPECT_EQ(StoredRecord(*file, 1)[34 * 2], 'S'); // the stale name came along
    EXPECT_EQ(StoredRecord(*file, 1)[442], 0x66);
    for (int slot = 2; slot <= 28; ++slot) {
        if (slot != 5) {
            EXPECT_EQ(StoredRecord(*file, slot), MealBytes{}) << slot;
        }
    }
}

TEST_F(CopyCommandsTest, AMealWindowOpenOnTheTargetShowsTheCopyAfterYesAndKeepsItsMealAfterNo) {
    nutrition::WeeklyMenu week{};
    // Names in the list's order, so the reopened window writes back the same bytes.
    week[0] = MealOf({Padded("Bread"), Padded("Jam")}, 2, 176, 4.0, 0, 0x44);
    for (const bool yes : {false, true}) {
        Start({Food("Bread", 120, 4.0), Food("Jam", 56, 0.0), Food("Rice", 206, 0.4)}, week);
        window->Dispatch(131); // Monday Breakfast, empty in the week
        AddFood("Rice");       // now it holds a food, in the window only
        QPointer<planner::MealWindow> before(Meal());

        Question question;
        CopyMealWith(0, 0, 1, 0, ReplaceQuestion(question, yes ? ClickYes : ClickNo));

        EXPECT_EQ(question.Text, "Replace Monday Breakfast?");
        ASSERT_NE(Meal(), nullptr);
        EXPECT_EQ(Meal()->windowTitle(), "Monday Breakfast");
        EXPECT_EQ(Selection().OpenSlot, 5);
        if (yes) {
            EXPECT_TRUE(before.isNull());
            EXPECT_EQ(BytesOf(Slot(5)), BytesOf(week[0]));
            EXPECT_EQ(Entries(), (std::vector<std::string>{Padded("Bread"), Padded("Jam")}));
            EXPECT_EQ(Values(), (std::vector<std::string>{"  176", "  4.0", "    0", "    0"}));
        } else {
            // Nothing happened: the same window, the Rice still in it.
            EXPECT_EQ(Meal(), before.data());
            EXPECT_EQ(Entries(), (std::vector<std::string>{Padded("Rice")}));
            EXPECT_EQ(Slot(5).Count, 0);
        }

        Meal()->close();
        const auto file = nutrition::ReadWholeFile(StoreMenu("after.mnu"));
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(*file, nutrition::SerializeMenuFile(state->Menu));
        if (yes) {
            EXPECT_EQ(StoredRecord(*file, 5), BytesOf(week[0]));
            EXPECT_EQ(StoredRecord(*file, 1), BytesOf(week[0]));
        } else {
            EXPECT_EQ(nutrition::ParseMenuFile(*file)[4].NamesInUse(),
                      std::vector<std::string>{Padded("Rice")});
        }
        TearDown();
    }
}

} // namespace
