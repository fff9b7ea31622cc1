// The "Copy Meal" and "Copy Day" dialogs through the menu commands: what
// they offer, Enter, Esc, Cancel and the close box, the refused copy onto
// itself, and lists wide enough for every row.
#include "copy_fixture.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

using planner::CopyDayDialog;
using planner::CopyMealDialog;
using testsupport::Food;
using namespace resources;

class CopyDialogTest : public CopyFixture {};

TEST_F(CopyDialogTest, TheDialogsOpenOnTheLastMealChosenAndTheNextDay) {
    // The command numbers follow the rows: the tens less 12 give the day and the units less 1 the
    // meal. For 163 that is day 4 and meal 2, Thursday Dinner. The target keeps the meal and takes
    // the next day, (fromDay + 1) % 7, so Saturday's 6 wraps to 0.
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
            // The meal window is closed before the copy dialog opens, so the choice has to outlast
            // the window it was made in.
            Meal()->close();
        }
        {
            // The answer must be in place before Dispatch, which does not return while the modal
            // dialog runs. The checks inside the lambda run during that call.
            const testsupport::ModalAnswer meal =
                testsupport::AnswerModal<CopyMealDialog>([&](CopyMealDialog& dialog) {
                    EXPECT_EQ(dialog.windowTitle(), "Copy Meal");
                    EXPECT_EQ(Rows(dialog.FromDay()), ShownDays);
                    EXPECT_EQ(Rows(dialog.ToDay()), ShownDays);
                    EXPECT_EQ(Rows(dialog.FromMeal()), ShownMeals);
                    EXPECT_EQ(Rows(dialog.ToMeal()), ShownMeals);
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
                    // Esc ends the modal dialog so that Dispatch can return, and copies nothing.
                    PressKey(dialog, Qt::Key_Escape);
                });
            window->Dispatch(CmCopyMeal);
            // If the dialog never came up, the checks in the lambda would be skipped without a
            // failure; this one catches that.
            EXPECT_TRUE(meal.Answered());
            EXPECT_FALSE(meal.LeftOpen());
        }
        {
            const testsupport::ModalAnswer day =
                testsupport::AnswerModal<CopyDayDialog>([&](CopyDayDialog& dialog) {
                    EXPECT_EQ(dialog.windowTitle(), "Copy Day");
                    EXPECT_EQ(Rows(dialog.FromDay()), ShownDays);
                    // The target list has an eighth row, index 7, after the seven days. The
                    // offered day never lands on it: Saturday leads to row 0, not 7.
                    std::vector<std::string> targets = ShownDays;
                    targets.push_back("All other days");
                    EXPECT_EQ(Rows(dialog.ToDay()), targets);
                    EXPECT_EQ(dialog.FromDay().currentIndex(), c.fromDay) << c.command;
                    EXPECT_EQ(dialog.ToDay().currentIndex(), c.toDay) << c.command;
                    EXPECT_EQ(dialog.focusWidget(), &dialog.FromDay());
                    EXPECT_EQ(dialog.ToDay().accessibleName(), "To day");
                    PressKey(dialog, Qt::Key_Escape);
                });
            window->Dispatch(CmCopyDay);
            EXPECT_TRUE(day.Answered());
            EXPECT_FALSE(day.LeftOpen());
        }
        // Each case starts a fresh window, so the old one is taken down by hand. GoogleTest calls
        // TearDown once more after the test body, so it must bear being repeated.
        TearDown();
    }
}

TEST_F(CopyDialogTest, EnterCopiesTheOfferedMealAndEscCancelAndCloseChangeNothing) {
    nutrition::WeeklyMenu week{};
    // The third name lies beyond the count of 2. The comparison of whole menus below would show a
    // copy that left it behind.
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
             // The buttons are found by control id, so a changed caption does not break these
             // cases.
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
        {
            const testsupport::ModalAnswer answer =
                testsupport::AnswerModal<CopyMealDialog>(c.finish);
            window->Dispatch(CmCopyMeal);
            EXPECT_FALSE(answer.LeftOpen()) << c.what;
        }

        nutrition::WeeklyMenu expected = week;
        if (c.copied) {
            // No meal was chosen after Start, so the dialog offers Sunday Breakfast to Monday
            // Breakfast. The index is day * 4 + meal, here 1 * 4 + 0.
            expected[4] = week[0]; // Monday Breakfast
        }
        // Comparing the serialized menus covers all slots, so a copy that also touched another
        // meal would fail too.
        EXPECT_EQ(nutrition::SerializeMenuFile(state->Menu), nutrition::SerializeMenuFile(expected))
            << c.what;
        // Monday Breakfast is empty in this week, so even the accepted copies must pass without a
        // message.
        EXPECT_TRUE(messages.Messages().empty()) << c.what;
        TearDown();
    }
}

TEST_F(CopyDialogTest, ACopyOntoItselfIsRefusedAndTheDialogStaysOpen) {
    nutrition::WeeklyMenu week{};
    week[9] = MealOf({Padded("Rice")}, 1, 206, 0.4); // Tuesday Lunch
    Start({Food("Rice", 206, 0.4)}, week);

    bool stillOpen = false;
    const testsupport::ModalAnswer meal =
        testsupport::AnswerModal<CopyMealDialog>([&](CopyMealDialog& dialog) {
            // Both sides are set to Tuesday Lunch, row 2 and row 1, so the first Enter must be
            // refused.
            Pick(dialog.FromDay(), 2);
            Pick(dialog.FromMeal(), 1);
            Pick(dialog.ToDay(), 2);
            Pick(dialog.ToMeal(), 1);
            PressKey(dialog, Qt::Key_Return);
            // Visibility is noted between the two Enters, because the second one closes the dialog
            // and the test could no longer tell.
            stillOpen = dialog.isVisible();
            // The refusal puts the focus on the target day, where the user can correct the choice
            // at once.
            EXPECT_EQ(dialog.focusWidget(), &dialog.ToDay());
            Pick(dialog.ToDay(), 3); // Wednesday Lunch
            PressKey(dialog, Qt::Key_Return);
        });
    window->Dispatch(CmCopyMeal);
    EXPECT_TRUE(stillOpen);
    // One message for two Enters shows that the corrected copy went through quietly. The assertion
    // also guards the index below.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Text,
              "A meal cannot be copied onto itself. Choose another meal to copy to.");
    EXPECT_EQ(messages.Messages()[0].Caption, "Copy Meal");
    EXPECT_EQ(messages.Messages()[0].Icon, platform::MessageIcon::Exclamation);
    // Slot counts from 1 and week from 0: Wednesday Lunch is 3 * 4 + 1 = 13, hence Slot(14).
    EXPECT_EQ(BytesOf(Slot(14)), BytesOf(week[9]));

    // Reset, or the true left by the first dialog would satisfy the second check.
    stillOpen = false;
    const testsupport::ModalAnswer day =
        testsupport::AnswerModal<CopyDayDialog>([&](CopyDayDialog& dialog) {
            Pick(dialog.FromDay(), 4);
            Pick(dialog.ToDay(), 4);
            PressKey(dialog, Qt::Key_Return);
            stillOpen = dialog.isVisible();
            PressKey(dialog, Qt::Key_Escape);
        });
    window->Dispatch(CmCopyDay);
    EXPECT_TRUE(stillOpen);
    // The messages add up over both dialogs, so the day's refusal is the second, at index 1.
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[1].Text,
              "A day cannot be copied onto itself. Choose another day to copy to.");
    EXPECT_EQ(messages.Messages()[1].Caption, "Copy Day");
}

TEST(CopyDialogs, EveryRowFitsItsListInTheDialogFont) {
    // The application font comes first, then two families at 16 pixel sizes each, 33 fonts in all.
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
        // The owner is declared before the dialogs, so they are destroyed first. In the other
        // order it would delete its children, which live on the stack.
        QWidget owner;
        owner.setFont(font);
        CopyMealDialog meal(&owner, 0);
        CopyDayDialog day(&owner, 0);
        for (QDialog* dialog : std::initializer_list<QDialog*>{&meal, &day}) {
            dialog->show();
            // The list widths are read only once the dialog is on screen, when its layout has
            // given them their real sizes.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            for (const QComboBox* list : dialog->findChildren<QComboBox*>()) {
                QStyleOptionComboBox option;
                option.initFrom(list);
                // This is the part of the box left for text, without the frame and the arrow, so
                // it is narrower than the widget itself.
                const QRect area = list->style()->subControlRect(
                    QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
                for (int row = 0; row < list->count(); ++row) {
                    // The text is measured in the list's own font, the one it is drawn with. An
                    // expectation rather than an assertion lets one run report all rows that are
                    // too wide.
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
