// The food item dialogs as built from their templates: controls, texts,
// limits, places in dialog units and the tab order; and the builder itself.
#include "item_dialog_fixture.h"

#include "platform/dialog_builder.h"

#include <QLabel>

#include <map>
#include <optional>

namespace {

using mainwin::ItemDialog;
using mainwin::ItemDialogMode;
using platform::DialogBaseUnits;
using platform::DialogUnitsToPixels;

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

// One row of a dialog as the user should meet it.
struct Expected {
    int id; // -1: a label without id, found by its text
    const char* kind;
    const char* text;
    int x, y, width, height;
    int maxLength = 0; // edit fields
    bool centred = false;
};

const Expected NameAndNumbers[] = {
    {101, "edit", "", 22, 23, 170, 12, 33, false}, {102, "edit", "", 30, 60, 42, 13, 5, true},
    {103, "edit", "", 86, 60, 42, 13, 5, true},    {104, "edit", "", 140, 60, 42, 13, 5, true},
    {1, "button", "Ok", 49, 81, 38, 11},           {2, "button", "Cancel", 132, 81, 38, 11},
    {-1, "label", "Food Item", 22, 13, 45, 9},     {-1, "label", "Calories", 37, 49, 28, 9},
    {-1, "label", "Fat", 100, 49, 16, 8},          {-1, "label", "Cholesterol", 144, 49, 39, 9},
};

const Expected NameOnly[] = {
    {1, "button", "Ok", 49, 81, 38, 11},
    {2, "button", "Cancel", 132, 81, 38, 11},
    {-1, "label", "Food Item", 22, 13, 45, 9},
    {101, "label", "", 22, 23, 169, 11},
};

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

QWidget* LabelWithText(const QWidget& dialog, const char* text) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == QString::fromLatin1(text)) {
            return label;
        }
    }
    return nullptr;
}

/// The control ids of the controls Tab reaches, in the order it reaches them.
std::vector<int> TabOrder(const QWidget& dialog) {
    std::vector<int> ids;
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus) {
            ids.push_back(platform::ControlId(w));
        }
    }
    return ids;
}

class ItemDialogTemplateTest : public ItemDialogFixture {};

TEST_F(ItemDialogTemplateTest, EachModeBuildsItsDialogWithEveryControl) {
    struct Case {
        ItemDialogMode mode;
        const char* caption;
        int x, y;
        std::span<const Expected> controls;
        std::vector<int> tabOrder;
    };
    const Case cases[] = {
        {ItemDialogMode::Add, "Add Item", 5, 47, NameAndNumbers, {101, 102, 103, 104, 1, 2}},
        {ItemDialogMode::Edit, "Edit Item", 9, 75, NameAndNumbers, {101, 102, 103, 104, 1, 2}},
        {ItemDialogMode::Delete, "Delete Item", 13, 54, NameOnly, {1, 2}},
    };
    StartWith({testsupport::Food("Apple", 95, 0.3)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ItemDialog dialog(c.mode, *window);
        const DialogBaseUnits base = platform::BaseUnitsOf(dialog.font());
        ASSERT_GT(base.Width, 0);
        ASSERT_GT(base.Height, 0);
        EXPECT_EQ(dialog.windowTitle(), c.caption);
        EXPECT_EQ(dialog.parentWidget(), window.get());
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
        EXPECT_EQ(dialog.findChildren<QWidget*>().size(),
                  static_cast<qsizetype>(c.controls.size()));
        EXPECT_EQ(TabOrder(dialog), c.tabOrder);
    }
}

TEST_F(ItemDialogTemplateTest, DeleteShowsTheNameInAFramedLabel) {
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
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.focusWidget(), Field(dialog, resources::IdItemName));
    QTest::keyClick(&dialog, Qt::Key_Tab);
    EXPECT_EQ(dialog.focusWidget(), Field(dialog, resources::IdItemCalories));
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

} // namespace
