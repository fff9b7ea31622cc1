// The food item dialogs as built from their templates: controls, texts,
// limits, places in dialog units and the tab order.
#include "item_dialog_fixture.h"

#include "platform/window/dialog_builder.h"

#include <QLabel>

#include <map>
#include <optional>

namespace {

using mainwin::ItemDialog;
using mainwin::ItemDialogMode;
using platform::DialogBaseUnits;
using platform::DialogUnitsToPixels;
using testsupport::LabelWithText;
using testsupport::TabOrder;

// One row of a dialog as the user should meet it.
struct Expected {
    int id; // -1: a label without id, found by its text
    const char* kind;
    const char* text;
    // In dialog units, which depend on the font; the test turns them into pixels before it
    // compares.
    int x, y, width, height;
    int maxLength = 0; // edit fields
    bool centred = false;
};

// The order of these rows says nothing about the tab order, which each case lists by itself. The
// name is left-aligned and takes 33 characters, the three numbers are centred and take 5.
const Expected NameAndNumbers[] = {
    {101, "edit", "", 22, 23, 170, 12, 33, false}, {102, "edit", "", 30, 60, 42, 13, 5, true},
    {103, "edit", "", 86, 60, 42, 13, 5, true},    {104, "edit", "", 140, 60, 42, 13, 5, true},
    {1, "button", "Ok", 49, 81, 38, 11},           {2, "button", "Cancel", 132, 81, 38, 11},
    {-1, "label", "Food Item", 22, 13, 45, 9},     {-1, "label", "Calories", 37, 49, 28, 9},
    {-1, "label", "Fat", 100, 49, 16, 8},          {-1, "label", "Cholesterol", 144, 49, 39, 9},
};

// The name keeps id 101 but is a label here, so a search for an edit field with that id finds
// nothing in the Delete dialog.
const Expected NameOnly[] = {
    {1, "button", "Ok", 49, 81, 38, 11},
    {2, "button", "Cancel", 132, 81, 38, 11},
    {-1, "label", "Food Item", 22, 13, 45, 9},
    {101, "label", "", 22, 23, 169, 11},
};

// A widget of no known kind gives "other", which matches no row and so shows up as a failed
// comparison.
const char* KindOf(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget)) {
        return "edit";
    }
    if (qobject_cast<const QPushButton*>(widget)) {
        return "button";
    }
    if (qobject_cast<const QLabel*>(widget)) {
        return "label";
    }
    return "other";
}

class ItemDialogTemplateTest : public ItemDialogFixture {};

TEST_F(ItemDialogTemplateTest, EachModeBuildsItsDialogWithEveryControl) {
    struct Case {
        ItemDialogMode mode;
        const char* caption;
        int x, y;
        std::span<const Expected> controls;
        // Labels take no part in it, which leaves Delete with its two buttons.
        std::vector<int> tabOrder;
    };
    const Case cases[] = {
        {ItemDialogMode::Add, "Add Item", 5, 47, NameAndNumbers, {101, 102, 103, 104, 1, 2}},
        {ItemDialogMode::Edit, "Edit Item", 9, 75, NameAndNumbers, {101, 102, 103, 104, 1, 2}},
        {ItemDialogMode::Delete, "Delete Item", 13, 54, NameOnly, {1, 2}},
    };
    // Edit and Delete work on the selected food, so the list needs one.
    StartWith({testsupport::Food("Apple", 95, 0.3)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ItemDialog dialog(c.mode, *window);
        // Taken from the dialog's own font, so the expected places hold with whatever font the
        // machine has. With a base of 0 the rectangles would shrink to nothing and the comparisons
        // would prove little.
        const DialogBaseUnits base = platform::BaseUnitsOf(dialog.font());
        ASSERT_GT(base.Width, 0);
        ASSERT_GT(base.Height, 0);
        EXPECT_EQ(dialog.windowTitle(), c.caption);
        EXPECT_EQ(dialog.parentWidget(), window.get());
        // The three dialogs share a size of 218 by 96 units and differ only in their place, which
        // counts from the top left corner of the central widget, not of the screen.
        const QRect place = DialogUnitsToPixels(base, c.x, c.y, 218, 96);
        EXPECT_EQ(dialog.size(), place.size());
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()); // a fixed frame
        EXPECT_EQ(dialog.pos(),
                  window->centralWidget()->mapToGlobal(QPoint(0, 0)) + place.topLeft());

        for (const Expected& e : c.controls) {
            SCOPED_TRACE(std::string(e.kind) + " " + std::to_string(e.id) + " " + e.text);
            QWidget* widget = e.id == -1
                                  ? LabelWithText(dialog, e.text)
                                  : qobject_cast<QWidget*>(platform::FindControl(&dialog, e.id));
            ASSERT_NE(widget, nullptr);
            EXPECT_STREQ(KindOf(widget), e.kind);
            EXPECT_EQ(widget->geometry(), DialogUnitsToPixels(base, e.x, e.y, e.width, e.height));
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                EXPECT_EQ(edit->maxLength(), e.maxLength);
                // The mask leaves out the vertical part, which a QLineEdit also sets by default
                // and which would make a plain comparison fail.
                EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask,
                          e.centred ? Qt::AlignHCenter : Qt::AlignLeft);
                EXPECT_TRUE(edit->hasFrame());
            }
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                EXPECT_EQ(button->text(), e.text);
                // Neither is drawn as the default.
                EXPECT_FALSE(button->isDefault());
                EXPECT_FALSE(button->autoDefault());
            }
        }
        // The loop finds only what the table names; this count catches a control that the table
        // doesn't have.
        EXPECT_EQ(dialog.findChildren<QWidget*>().size(),
                  static_cast<qsizetype>(c.controls.size()));
        EXPECT_EQ(TabOrder(dialog), c.tabOrder);
    }
}

TEST_F(ItemDialogTemplateTest, DeleteShowsTheNameInAFramedLabel) {
    // The name has 12 characters, and the label shows it filled up to 33, hence the 21 blanks
    // expected below.
    StartWith({testsupport::Food("<b>Apple</b>", 95, 0.3)});
    ItemDialog dialog(ItemDialogMode::Delete, *window);
    auto* name = platform::FindControlAs<QLabel>(&dialog, resources::IdItemName);
    ASSERT_NE(name, nullptr);
    // Shown as typed, never as markup.
    EXPECT_EQ(name->text().toStdString(), "<b>Apple</b>" + std::string(21, ' '));
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_EQ(name->frameShape(), QFrame::Box);
}

TEST_F(ItemDialogTemplateTest, TheFirstFieldHasTheFocusWhenTheDialogOpens) {
    StartWith({testsupport::Food("Apple", 95, 0.3)});
    ItemDialog dialog(ItemDialogMode::Add, *window);
    // show() returns at once, unlike a modal run, so the test can go on while the dialog is open.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.focusWidget(), Field(dialog, resources::IdItemName));
    // Sent to the dialog, not to the field, so this also shows that Tab moves on from the name to
    // the calories.
    QTest::keyClick(&dialog, Qt::Key_Tab);
    EXPECT_EQ(dialog.focusWidget(), Field(dialog, resources::IdItemCalories));
}

} // namespace
