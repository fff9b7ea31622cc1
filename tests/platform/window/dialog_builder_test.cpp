// Dialogs made from their templates: dialog units as pixels, and every kind
// of control with its style.
#include "platform/window/dialog_builder.h"

#include "gui_test_support.h"
#include "platform/window/control_id.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::DialogBaseUnits;
using platform::DialogUnitsToPixels;
using testsupport::LabelWithText;
using testsupport::TabOrder;

TEST(DialogUnits, ScaleByAQuarterOfTheWidthAndAnEighthOfTheHeight) {
    struct Case {
        DialogBaseUnits base;
        int x, y, width, height;
        QRect expected;
    };
    const Case cases[] = {
        {{8, 16}, 5, 47, 218, 96, {10, 94, 436, 192}},
        {{4, 8}, 22, 23, 170, 12, {22, 23, 170, 12}},
        // Rounded to the nearest pixel: 381.5 -> 382, 76.375 -> 76,
        // 22.75 -> 23, 17.875 -> 18.
        {{7, 13}, 218, 47, 13, 11, {382, 76, 23, 18}},
        {{6, 14}, 0, 0, 1, 1, {0, 0, 2, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogUnitsToPixels(c.base, c.x, c.y, c.width, c.height), c.expected)
            << c.base.Width << "x" << c.base.Height << " " << c.x << "," << c.y;
    }
}

// A title dialog with a default button, an edit field and a label, as the
// menu printout asks for its title.
constexpr resources::DialogControl TitleControls[] = {
    {1, resources::DialogControlKind::PushButton, "Ok", 25, 52, 27, 14,
     resources::StyleDefaultButton | resources::StyleTabStop},
    {2, resources::DialogControlKind::PushButton, "Cancel", 84, 52, 27, 14}, // no tab stop
    {103, resources::DialogControlKind::Edit, "Weekly Menu", 16, 23, 104, 12,
     resources::StyleBorder | resources::StyleTabStop},
    {resources::NoControlId, resources::DialogControlKind::Static, "Enter menu title", 8, 9, 92, 8},
};
constexpr resources::DialogTemplate TitleDialog{"DIALOG_4", "Menu Title", 15,           21,
                                                138,        74,           TitleControls};

TEST(DialogBuilder, ADefaultButtonAnswersEnter) {
    QDialog dialog;
    platform::BuildDialog(TitleDialog, dialog);
    EXPECT_EQ(dialog.windowTitle(), "Menu Title");
    auto* ok = platform::FindControlAs<QPushButton>(&dialog, 1);
    auto* cancel = platform::FindControlAs<QPushButton>(&dialog, 2);
    auto* edit = platform::FindControlAs<QLineEdit>(&dialog, 103);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(cancel->isDefault());
    EXPECT_EQ(edit->text(), "Weekly Menu");
    EXPECT_EQ(edit->maxLength(), QLineEdit().maxLength()); // no limit set
    EXPECT_NE(LabelWithText(dialog, "Enter menu title"), nullptr);
    // Tab meets the tab stops in template order and skips the rest.
    EXPECT_EQ(TabOrder(dialog), (std::vector<int>{1, 103}));
    EXPECT_EQ(cancel->focusPolicy(), Qt::ClickFocus);

    int pressed = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++pressed; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
}

// A list box under its caption, between two fields: one row selected at a
// time, reached by Tab in template order, read by its caption, Enter still
// giving the dialog's command.
constexpr resources::DialogControl ListControls[] = {
    {resources::NoControlId, resources::DialogControlKind::Static, "&Rows", 8, 4, 60, 9},
    {201, resources::DialogControlKind::ListBox, "", 8, 14, 120, 40,
     resources::StyleBorder | resources::StyleTabStop},
    {202, resources::DialogControlKind::Edit, "", 8, 60, 60, 12, resources::StyleTabStop},
    {1, resources::DialogControlKind::PushButton, "Ok", 80, 60, 40, 14,
     resources::StyleDefaultButton | resources::StyleTabStop},
};
constexpr resources::DialogTemplate ListDialog{"List", "List", 0, 0, 136, 80, ListControls};

TEST(DialogBuilder, AListBoxHoldsRowsAndOneIsSelected) {
    QDialog dialog;
    platform::BuildDialog(ListDialog, dialog);
    auto* list = platform::FindControlAs<QListWidget>(&dialog, 201);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->geometry(),
              DialogUnitsToPixels(platform::BaseUnitsOf(dialog.font()), 8, 14, 120, 40));
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(TabOrder(dialog), (std::vector<int>{201, 202, 1}));
    EXPECT_EQ(qobject_cast<QLabel*>(LabelWithText(dialog, "&Rows"))->buddy(), list);
    EXPECT_EQ(list->accessibleName(), "Rows");

    list->addItems({"one", "two", "three"});
    int pressed = 0;
    QObject::connect(platform::FindControlAs<QPushButton>(&dialog, 1), &QPushButton::clicked,
                     [&] { ++pressed; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(list->selectedItems().size(), 1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
}

} // namespace
