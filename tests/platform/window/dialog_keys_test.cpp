// Enter and Esc in dialogs made by the builder: Enter on a push button
// presses it, Enter elsewhere gives the default command (the default button,
// else 1), Esc gives 2; a dialog without those buttons is accepted or
// rejected.
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using resources::DialogControl;
using resources::DialogTemplate;
using enum resources::DialogControlKind;

// Builds small dialogs from the templates written out here and checks which button a key reaches
// and how the dialog ends. Each key case gets a fresh dialog: listeners are connected first, then
// the dialog is shown, one control takes the focus and one key is sent to it. The recorded presses
// and result are then compared with the table. A second test shows two of the same templates and
// reads which buttons are the default. Control ids link the templates, the focus and the expected
// presses.
constexpr auto Tab = resources::StyleTabStop;
constexpr auto Field = resources::StyleBorder | resources::StyleTabStop;
constexpr auto Default = resources::StyleDefaultButton | resources::StyleTabStop;

// Ok, Cancel, another button and a field; no default button.
constexpr DialogControl PlainControls[] = {
    {103, Edit, "", 10, 10, 80, 12, Field},
    {1, PushButton, "Ok", 10, 30, 30, 12, Tab},
    {2, PushButton, "Cancel", 50, 30, 30, 12, Tab},
    {3, PushButton, "Other", 90, 30, 30, 12, Tab},
};
constexpr DialogTemplate Plain{"TEST_PLAIN", "Plain", 0, 0, 130, 50, PlainControls};

// The same with button 3 marked as the default.
constexpr DialogControl WithDefaultControls[] = {
    {103, Edit, "", 10, 10, 80, 12, Field},
    {1, PushButton, "Ok", 10, 30, 30, 12, Tab},
    {2, PushButton, "Cancel", 50, 30, 30, 12, Tab},
    {3, PushButton, "Other", 90, 30, 30, 12, Default},
};
// Button 3 carries the mark, not 1, so a case that expects {3} can tell the marked default from
// the fallback to 1.
constexpr DialogTemplate WithDefault{"TEST_DEFAULT", "Default", 0, 0, 130, 50, WithDefaultControls};

// A field and a label, no buttons at all.
constexpr DialogControl NoButtonControls[] = {
    {103, Edit, "", 10, 10, 80, 12, Field},
    {resources::NoControlId, Static, "Name", 10, 30, 80, 8},
};
constexpr DialogTemplate NoButtons{"TEST_BARE", "Bare", 0, 0, 100, 40, NoButtonControls};

struct KeyCase {
    const char* what;
    const DialogTemplate* dialog;
    int focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool okDisabled;
    // Compared whole and in order: a key that pressed Ok twice would give {1, 1} and fail against
    // {1}.
    std::vector<int> pressed;  // the buttons pressed, by id
    // Optional because QDialog::Rejected is 0, which a plain int could not tell from a dialog that
    // never ended.
    std::optional<int> result; // how the dialog ended; none: still open
};

TEST(DialogKeys, EnterGivesTheFocusedButtonOrTheDefaultCommandAndEscGivesCancel) {
    constexpr auto None = Qt::NoModifier;
    // Left empty for the cases whose dialog must stay open. Those include Ok and Cancel, since
    // their clicks are only recorded here and nothing in the test closes the dialog in answer.
    const std::optional<int> open;
    const KeyCase cases[] = {
        {"Enter in a field gives Ok", &Plain, 103, Qt::Key_Return, None, false, {1}, open},
        {"keypad Enter too", &Plain, 103, Qt::Key_Enter, Qt::KeypadModifier, false, {1}, open},
        {"Enter on Ok", &Plain, 1, Qt::Key_Return, None, false, {1}, open},
        {"Enter on Cancel", &Plain, 2, Qt::Key_Return, None, false, {2}, open},
        {"Enter on another button", &Plain, 3, Qt::Key_Return, None, false, {3}, open},
        {"Esc in a field gives Cancel", &Plain, 103, Qt::Key_Escape, None, false, {2}, open},
        {"Esc on Ok gives Cancel", &Plain, 1, Qt::Key_Escape, None, false, {2}, open},
        {"a disabled Ok refuses Enter", &Plain, 103, Qt::Key_Return, None, true, {}, open},
        {"Ctrl+Enter is not Enter",
         &Plain,
         103,
         Qt::Key_Return,
         Qt::ControlModifier,
         false,
         {},
         open},
        {"Enter in a field gives the default",
         &WithDefault,
         103,
         Qt::Key_Return,
         None,
         false,
         {3},
         open},
        {"Enter on Ok beside a default", &WithDefault, 1, Qt::Key_Return, None, false, {1}, open},
        {"Enter on Cancel beside a default",
         &WithDefault,
         2,
         Qt::Key_Return,
         None,
         false,
         {2},
         open},
        {"Enter without an Ok accepts",
         &NoButtons,
         103,
         Qt::Key_Return,
         None,
         false,
         {},
         QDialog::Accepted},
        {"Esc without a Cancel rejects",
         &NoButtons,
         103,
         Qt::Key_Escape,
         None,
         false,
         {},
         QDialog::Rejected},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog dialog;
        platform::BuildDialog(*c.dialog, dialog);
        std::vector<int> pressed;
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            QObject::connect(button, &QPushButton::clicked, [&pressed, button] {
                pressed.push_back(platform::ControlId(button));
            });
        }
        std::optional<int> result;
        QObject::connect(&dialog, &QDialog::finished, [&result](int r) { result = r; });
        // Done before the dialog is shown and the key is sent: Enter in the field would otherwise
        // press 1, and now must press nothing and leave the dialog open.
        if (c.okDisabled) {
            platform::FindControlAs<QPushButton>(&dialog, 1)->setEnabled(false);
        }
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* focus = qobject_cast<QWidget*>(platform::FindControl(&dialog, c.focus));
        ASSERT_NE(focus, nullptr);
        focus->setFocus();
        // A control that cannot take the focus would leave it elsewhere, and the case would not
        // test what its name says.
        ASSERT_EQ(dialog.focusWidget(), focus);

        QTest::keyClick(focus, c.key, c.modifiers);
        EXPECT_EQ(pressed, c.pressed);
        EXPECT_EQ(result, c.result);
        // Ties the signal to the window: Esc in NoButtons gives Rejected, so the dialog must be
        // hidden; Enter on Ok in Plain gives no result, so it must still be visible.
        EXPECT_EQ(dialog.isVisible(), !c.result.has_value());
    }
}

TEST(DialogKeys, OnlyTheMarkedButtonIsDrawnAsTheDefault) {
    for (const DialogTemplate* t : {&Plain, &WithDefault}) {
        QDialog dialog;
        platform::BuildDialog(*t, dialog);
        // Shown before the check because Qt may itself make an auto-default button the default
        // when a dialog appears; in Plain that would go unseen if the buttons were read right
        // after the build.
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            // The template is told apart by its address. For Plain this is false for 1, 2 and 3;
            // for WithDefault it is true for 3 alone.
            const bool marked = t == &WithDefault && platform::ControlId(button) == 3;
            EXPECT_EQ(button->isDefault(), marked) << t->Name << " " << platform::ControlId(button);
        }
    }
}

} // namespace
