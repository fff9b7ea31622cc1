// Copy Meal and Copy Day through the real dialogs and the real question box,
// in the program's own main window: the presets, Enter and Esc, the refused
// copy onto itself, the replace question answered both ways, a copy while
// the meal window is open on its source or its target, and the menu file
// Store Menu writes afterwards.
#include "planner_fixture.h"

#include "nutrition/menu_file.h"
#include "planner/copy_dialogs.h"
#include "platform/window/file_dialog.h"
#include "resources/command_ids.h"
#include "resources/copy_dialogs.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

using planner::CopyDayDialog;
using planner::CopyMealDialog;
using testsupport::Food;
using namespace resources;

/// Runs answer on the modal dialog of type T once it is the active modal
/// widget (dialogs run their own event loops), trying for two seconds while
/// context lives; a dialog that never comes in that time is a failure.
/// Deleting context drops the wait, so no answer reaches a later test.
template <typename T>
void WhenShown(QObject* context, std::function<void(T&)> answer, bool* shown = nullptr,
               int triesLeft = 200) {
    QTimer::singleShot(10, context, [context, answer, shown, triesLeft] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            if (shown != nullptr) {
                *shown = true;
            }
            answer(*dialog);
        } else if (triesLeft > 0) {
            WhenShown<T>(context, answer, shown, triesLeft - 1);
        } else {
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " came up";
        }
    });
}

void PressKey(QWidget& dialog, Qt::Key key) {
    QTest::keyClick(dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog, key);
}

/// Picks row of a drop-down list as the user does, with the keyboard.
void Pick(QComboBox& list, int row) {
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Home);
    for (int i = 0; i < row; ++i) {
        QTest::keyClick(&list, Qt::Key_Down);
    }
    ASSERT_EQ(list.currentIndex(), row);
}

std::vector<std::string> Rows(const QComboBox& list) {
    std::vector<std::string> rows;
    for (int row = 0; row < list.count(); ++row) {
        rows.push_back(list.itemText(row).toStdString());
    }
    return rows;
}

const std::vector<std::string> Days = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
const std::vector<std::string> MealNames = {"Breakfast", "Lunch", "Dinner", "Snacks"};

/// What the replace question showed, if it came.
struct Question {
    bool Shown = false;
    QString Text;
    QString Caption;
};

const auto ClickYes = [](QMessageBox& box) {
    QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
};
const auto ClickNo = [](QMessageBox& box) {
    QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton);
};
const auto EnterKey = [](QMessageBox& box) { PressKey(box, Qt::Key_Return); };
const auto EscKey = [](QMessageBox& box) { PressKey(box, Qt::Key_Escape); };

class CopyCommandsTest : public PlannerFixture {
protected:
    void TearDown() override {
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // Waits still pending end here, and the next start gets its own.
        waits = std::make_unique<QObject>();
        PlannerFixture::TearDown();
    }

    template <typename T> void WhenShown(std::function<void(T&)> answer, bool* shown = nullptr) {
        ::WhenShown<T>(waits.get(), std::move(answer), shown);
    }

    /// Answers the next question box with answer, recording what it asked.
    void AnswerQuestion(Question& question, std::function<void(QMessageBox&)> answer) {
        WhenShown<QMessageBox>(
            [&question, answer](QMessageBox& box) {
                question.Text = box.text();
                question.Caption = box.windowTitle();
                answer(box);
            },
            &question.Shown);
    }

    /// Copy Meal from (day, meal) to (day, meal), rows counted from 0, then
    /// Enter.
    void CopyMealWith(int fromDay, int fromMeal, int toDay, int toMeal) {
        WhenShown<CopyMealDialog>([=](CopyMealDialog& dialog) {
            Pick(dialog.FromDay(), fromDay);
            Pick(dialog.FromMeal(), fromMeal);
            Pick(dialog.ToDay(), toDay);
            Pick(dialog.ToMeal(), toMeal);
            PressKey(dialog, Qt::Key_Return);
        });
        window->Dispatch(CmCopyMeal);
    }

    /// Copy Day from a day to a day (row 7 is "All other days"), then Enter.
    void CopyDayWith(int fromDay, int toDay) {
        WhenShown<CopyDayDialog>([=](CopyDayDialog& dialog) {
            Pick(dialog.FromDay(), fromDay);
            Pick(dialog.ToDay(), toDay);
            PressKey(dialog, Qt::Key_Return);
        });
        window->Dispatch(CmCopyDay);
    }

    std::filesystem::path StoreMenu(const std::string& name) {
        const std::filesystem::path path = folder.Path() / name;
        platform::SetNextFileName(QFile::decodeName(path.c_str()));
        window->Dispatch(CmStoreMenu);
        return path;
    }

    /// Record slot (1..28) of a stored menu file, as its bytes.
    static MealBytes StoredRecord(const std::vector<std::uint8_t>& file, int slot) {
        MealBytes bytes{};
        std::copy_n(file.begin() + (slot - 1) * 461, 461, bytes.begin());
        return bytes;
    }

    std::unique_ptr<QObject> waits = std::make_unique<QObject>();
};

TEST_F(CopyCommandsTest, TheDialogsOpenOnTheLastMealChosenAndTheNextDay) {
    struct Case {
        int command; // the last meal command; 0 for none yet
        int fromDay, fromMeal, toDay, toMeal;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 0},   // Sunday Breakfast to Monday Breakfast
        {132, 1, 1, 2, 1}, // Monday Lunch to Tuesday Lunch
        {163, 4, 2, 5, 2}, // Thursday Dinner to Friday Dinner
        {184, 6, 3, 0, 3}, // Saturday Snacks to Sunday Snacks
    };
    for (const Case& c : cases) {
        Start({Food("Bread", 120, 4.0)});
        if (c.command != 0) {
            window->Dispatch(c.command);
            Meal()->close();
        }
        bool mealShown = false;
        WhenShown<CopyMealDialog>(
            [&](CopyMealDialog& dialog) {
                EXPECT_EQ(dialog.windowTitle(), "Copy Meal");
                EXPECT_EQ(Rows(dialog.FromDay()), Days);
                EXPECT_EQ(Rows(dialog.ToDay()), Days);
                EXPECT_EQ(Rows(dialog.FromMeal()), MealNames);
                EXPECT_EQ(Rows(dialog.ToMeal()), MealNames);
                EXPECT_EQ(dialog.FromDay().currentIndex(), c.fromDay) << c.command;
                EXPECT_EQ(dialog.FromMeal().currentIndex(), c.fromMeal) << c.command;
                EXPECT_EQ(dialog.ToDay().currentIndex(), c.toDay) << c.command;
                EXPECT_EQ(dialog.ToMeal().currentIndex(), c.toMeal) << c.command;
                EXPECT_EQ(dialog.focusWidget(), &dialog.FromDay());
                EXPECT_EQ(dialog.FromDay().accessibleName(), "From day");
                EXPECT_EQ(dialog.FromMeal().accessibleName(), "From meal");
                EXPECT_EQ(dialog.ToDay().accessibleName(), "To day");
                EXPECT_EQ(dialog.ToMeal().accessibleName(), "To meal");
                EXPECT_EQ(testsupport::TabOrder(dialog),
                          (std::vector<int>{IdCopyFromDay, IdCopyFromMeal, IdCopyToDay,
                                            IdCopyToMeal, IdCopyOk, IdCopyCancel}));
                PressKey(dialog, Qt::Key_Escape);
            },
            &mealShown);
        window->Dispatch(CmCopyMeal);
        EXPECT_TRUE(mealShown);

        bool dayShown = false;
        WhenShown<CopyDayDialog>(
            [&](CopyDayDialog& dialog) {
                EXPECT_EQ(dialog.windowTitle(), "Copy Day");
                EXPECT_EQ(Rows(dialog.FromDay()), Days);
                std::vector<std::string> targets = Days;
                targets.push_back("All other days");
                EXPECT_EQ(Rows(dialog.ToDay()), targets);
                EXPECT_EQ(dialog.FromDay().currentIndex(), c.fromDay) << c.command;
                EXPECT_EQ(dialog.ToDay().currentIndex(), c.toDay) << c.command;
                EXPECT_EQ(dialog.focusWidget(), &dialog.FromDay());
                EXPECT_EQ(dialog.ToDay().accessibleName(), "To day");
                PressKey(dialog, Qt::Key_Escape);
            },
            &dayShown);
        window->Dispatch(CmCopyDay);
        EXPECT_TRUE(dayShown);
        TearDown();
    }
}

TEST_F(CopyCommandsTest, EnterCopiesTheOfferedMealAndEscCancelAndCloseChangeNothing) {
    nutrition::WeeklyMenu week{};
    week[0] = MealOf({Padded("Bread"), Padded("Jam"), Padded("Stale")}, 2, 176, 4.0, 0, 0x77);
    struct Case {
        const char* what;
        std::function<void(CopyMealDialog&)> finish;
        bool copied;
    };
    const Case cases[] = {
        {"Enter", [](CopyMealDialog& d) { PressKey(d, Qt::Key_Return); }, true},
        {"Ok button",
         [](CopyMealDialog& d) {
             QTest::mouseClick(platform::FindControlAs<QPushButton>(&d, IdCopyOk), Qt::LeftButton);
         },
         true},
        {"Esc", [](CopyMealDialog& d) { PressKey(d, Qt::Key_Escape); }, false},
        {"Cancel button",
         [](CopyMealDialog& d) {
             QTest::mouseClick(platform::FindControlAs<QPushButton>(&d, IdCopyCancel),
                               Qt::LeftButton);
         },
         false},
        {"close box", [](CopyMealDialog& d) { d.close(); }, false},
    };
    for (const Case& c : cases) {
        Start({Food("Bread", 120, 4.0), Food("Jam", 56, 0.0)}, week);
        WhenShown<CopyMealDialog>(c.finish);
        window->Dispatch(CmCopyMeal);

        nutrition::WeeklyMenu expected = week;
        if (c.copied) {
            expected[4] = week[0]; // Monday Breakfast
        }
        EXPECT_EQ(nutrition::SerializeMenuFile(state->Menu), nutrition::SerializeMenuFile(expected))
            << c.what;
        EXPECT_TRUE(messages.Messages().empty()) << c.what;
        TearDown();
    }
}

TEST_F(CopyCommandsTest, ACopyOntoItselfIsRefusedAndTheDialogStaysOpen) {
    nutrition::WeeklyMenu week{};
    week[9] = MealOf({Padded("Rice")}, 1, 206, 0.4); // Tuesday Lunch
    Start({Food("Rice", 206, 0.4)}, week);

    bool stillOpen = false;
    WhenShown<CopyMealDialog>([&](CopyMealDialog& dialog) {
        Pick(dialog.FromDay(), 2);
        Pick(dialog.FromMeal(), 1);
        Pick(dialog.ToDay(), 2);
        Pick(dialog.ToMeal(), 1);
        PressKey(dialog, Qt::Key_Return);
        stillOpen = dialog.isVisible();
        EXPECT_EQ(dialog.focusWidget(), &dialog.ToDay());
        Pick(dialog.ToDay(), 3); // Wednesday Lunch
        PressKey(dialog, Qt::Key_Return);
    });
    window->Dispatch(CmCopyMeal);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Text,
              "A meal cannot be copied onto itself. Choose another meal to copy to.");
    EXPECT_EQ(messages.Messages()[0].Caption, "Copy Meal");
    EXPECT_EQ(messages.Messages()[0].Icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(BytesOf(Slot(14)), BytesOf(week[9]));

    stillOpen = false;
    WhenShown<CopyDayDialog>([&](CopyDayDialog& dialog) {
        Pick(dialog.FromDay(), 4);
        Pick(dialog.ToDay(), 4);
        PressKey(dialog, Qt::Key_Return);
        stillOpen = dialog.isVisible();
        PressKey(dialog, Qt::Key_Escape);
    });
    window->Dispatch(CmCopyDay);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[1].Text,
              "A day cannot be copied onto itself. Choose another day to copy to.");
    EXPECT_EQ(messages.Messages()[1].Caption, "Copy Day");
}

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
        AnswerQuestion(question, c.answer);
        CopyMealWith(0, 1, 1, 1);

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
    Question question;
    AnswerQuestion(question, ClickNo);
    CopyMealWith(0, 1, 1, 1);
    EXPECT_EQ(BytesOf(Slot(6)), BytesOf(week[1]));
    // The copy is over: a question could only have come during it.
    EXPECT_FALSE(question.Shown);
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
        AnswerQuestion(question, c.answer);
        CopyDayWith(1, c.toDay); // from Monday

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
        AnswerQuestion(question, yes ? ClickYes : ClickNo);
        CopyMealWith(0, 0, 1, 0);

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

TEST(CopyDialogs, EveryRowFitsItsListInTheDialogFont) {
    std::vector<QFont> fonts{QApplication::font()};
    for (const char* family : {"DejaVu Sans", "DejaVu Serif"}) {
        for (int pixels = 9; pixels <= 24; ++pixels) {
            QFont font(QString::fromLatin1(family));
            font.setPixelSize(pixels);
            fonts.push_back(font);
        }
    }
    for (const QFont& font : fonts) {
        SCOPED_TRACE(font.toString().toStdString());
        QWidget owner;
        owner.setFont(font);
        CopyMealDialog meal(&owner, 0);
        CopyDayDialog day(&owner, 0);
        for (QDialog* dialog : std::initializer_list<QDialog*>{&meal, &day}) {
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            for (const QComboBox* list : dialog->findChildren<QComboBox*>()) {
                QStyleOptionComboBox option;
                option.initFrom(list);
                const QRect area = list->style()->subControlRect(
                    QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
                for (int row = 0; row < list->count(); ++row) {
                    EXPECT_LE(QFontMetricsF(list->font()).horizontalAdvance(list->itemText(row)),
                              area.width())
                        << list->itemText(row).toStdString();
                }
            }
            dialog->hide();
        }
    }
}

} // namespace
