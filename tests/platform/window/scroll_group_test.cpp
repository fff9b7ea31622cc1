// A scroll group: rows of caption, field and unit that a dialog gives it
// after it is built, reached by Tab in row order and kept in view.
#include "platform/window/scroll_group.h"

#include "gui_test_support.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using testsupport::TabOrder;

constexpr int IdBefore = 201;
constexpr int IdGroup = 202;

// The group's entry has no tab stop style, so Tab can only reach the fields set into it later. It
// stands between the edit field and the button, and the tests expect its rows at that place in the
// tab order.
constexpr resources::DialogControl GroupControls[] = {
    {resources::NoControlId, resources::DialogControlKind::Static, "&Name", 8, 4, 60, 9},
    {IdBefore, resources::DialogControlKind::Edit, "", 8, 14, 100, 12,
     resources::StyleBorder | resources::StyleTabStop},
    {IdGroup, resources::DialogControlKind::ScrollGroup, "", 8, 30, 150, 60},
    {1, resources::DialogControlKind::PushButton, "Ok", 8, 96, 40, 14,
     resources::StyleDefaultButton | resources::StyleTabStop},
};
constexpr resources::DialogTemplate GroupDialog{"Group", "Group", 0, 0, 166, 116, GroupControls};

// Row i gets the id firstId + i and the text i * 10: Rows(3, 500) makes the ids 500, 501 and 502
// with the texts "0", "10" and "20".
std::vector<platform::ScrollGroupRow> Rows(int count, int firstId) {
    std::vector<platform::ScrollGroupRow> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back({QStringLiteral("Nutrient %1").arg(i), firstId + i, QString::number(i * 10),
                        QStringLiteral("mg")});
    }
    return rows;
}

// Deferred deletions wait for an event loop, which a test body does not run, so they are delivered
// here by hand, for every object that has one pending.
void DeleteLeftovers() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ScrollGroup, RowsAreCaptionFieldAndUnitReachedByTabInRowOrder) {
    QDialog dialog;
    platform::BuildDialog(GroupDialog, dialog);
    auto* group = platform::FindControlAs<QScrollArea>(&dialog, IdGroup);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->geometry(),
              platform::DialogUnitsToPixels(platform::BaseUnitsOf(dialog.font()), 8, 30, 150, 60));
    // With no rows yet, the group adds no stop between the field and the button.
    EXPECT_EQ(TabOrder(dialog), (std::vector<int>{IdBefore, 1}));

    const auto fields = platform::SetScrollGroupRows(*group, Rows(3, 500));
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(TabOrder(dialog), (std::vector<int>{IdBefore, 500, 501, 502, 1}));
    EXPECT_EQ(fields[1]->text(), "10");
    // The accessible name joins caption and unit, so the unit is read out with the field.
    EXPECT_EQ(fields[1]->accessibleName(), "Nutrient 1 mg");
    EXPECT_EQ(platform::FindControlAs<QLineEdit>(&dialog, 502), fields[2]);
    const auto labels = group->widget()->findChildren<QLabel*>();
    // Two labels a row, so three rows give six. They are found in the order they were added: 0 and
    // 1 are the first row's caption and unit.
    ASSERT_EQ(labels.size(), 6);
    EXPECT_EQ(labels[0]->text(), "Nutrient 0");
    EXPECT_EQ(labels[0]->buddy(), fields[0]);
    EXPECT_EQ(labels[1]->text(), "mg");

    // A second set replaces the first, in the same place of the tab order.
    platform::SetScrollGroupRows(*group, Rows(2, 700));
    // Must come before the checks below: a replaced field still waiting for its deletion could be
    // found under its old id.
    DeleteLeftovers();
    EXPECT_EQ(TabOrder(dialog), (std::vector<int>{IdBefore, 700, 701, 1}));
    EXPECT_EQ(platform::FindControl(&dialog, 500), nullptr);
    EXPECT_EQ(platform::ScrollGroupFields(*group).size(), 2u);
}

TEST(ScrollGroup, TheFieldWithTheFocusIsScrolledIntoView) {
    QDialog dialog;
    platform::BuildDialog(GroupDialog, dialog);
    auto* group = platform::FindControlAs<QScrollArea>(&dialog, IdGroup);
    const auto fields = platform::SetScrollGroupRows(*group, Rows(40, 500));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QScrollBar* bar = group->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "forty rows must not fit";
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(group->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // The last of the forty fields lies at the bottom, so showing it takes the bar to its maximum.
    fields.back()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());

    // Tab from the field before the group goes to its first row, back at the top.
    platform::FindControlAs<QLineEdit>(&dialog, IdBefore)->setFocus();
    // The key goes to whichever widget really has the focus, so the step also depends on the
    // setFocus above having worked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), fields.front());
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(fields.front(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), fields[1]);
}

} // namespace
