// Enter and Esc in the real Add Item and Edit Item dialogs, wherever the
// focus is: Enter in a field or on Ok gives Ok, Enter on Cancel and Esc
// give Cancel.
#include "item_dialog_fixture.h"

#include "resources/command_ids.h"

#include <ostream>

namespace {

using resources::IdItemCalories;
using resources::IdItemCancel;
using resources::IdItemCholesterol;
using resources::IdItemFat;
using resources::IdItemName;
using resources::IdItemOk;
using testsupport::Food;

struct KeyCase {
    int command; // CmAddItem or CmEditItem
    int focus;   // the control id that has the focus
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool ok; // true: the key gives Ok; false: Cancel
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
    const char* key = c.key == Qt::Key_Return ? "Return" : c.key == Qt::Key_Enter ? "Enter" : "Esc";
    return out << (c.command == resources::CmAddItem ? "Add" : "Edit") << " focus " << c.focus
               << " " << key << (c.ok ? " gives Ok" : " gives Cancel");
}

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

// Every field and both buttons with Return, the keypad's Enter and Esc.
std::vector<KeyCase> Cases() {
    std::vector<KeyCase> cases;
    for (const int command : {int{resources::CmAddItem}, int{resources::CmEditItem}}) {
        for (const int focus :
             {IdItemName, IdItemCalories, IdItemFat, IdItemCholesterol, IdItemOk, IdItemCancel}) {
            const bool onCancel = focus == IdItemCancel;
            cases.push_back({command, focus, Qt::Key_Return, None, !onCancel});
            cases.push_back({command, focus, Qt::Key_Enter, Keypad, !onCancel});
            cases.push_back({command, focus, Qt::Key_Escape, None, false});
        }
    }
    return cases;
}

class ItemDialogKeysTest : public ItemDialogFixture,
                           public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ItemDialogKeysTest, EnterGivesOkOrTheFocusedButtonAndEscCancels) {
    const KeyCase& c = GetParam();
    const nutrition::FoodItem apple = Food("Apple", 95, 0.3, 0);
    StartWith({apple});
    MarkDataFile();
    const bool stillOpen = InDialog(c.command, [&](mainwin::ItemDialog& dialog) {
        Type(dialog, IdItemName, "Tea");
        Type(dialog, IdItemCalories, "40");
        Type(dialog, IdItemFat, "0.5");
        Type(dialog, IdItemCholesterol, "12");
        QWidget* focus = qobject_cast<QWidget*>(platform::FindControl(&dialog, c.focus));
        ASSERT_NE(focus, nullptr);
        focus->setFocus();
        ASSERT_EQ(dialog.focusWidget(), focus);
        QTest::keyClick(focus, c.key, c.modifiers);
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(messages.Messages().empty());

    const nutrition::FoodItem tea = Food("Tea", 40, 0.5, 12);
    std::vector<nutrition::FoodItem> expected{apple};
    if (c.ok) {
        // Add puts Tea beside Apple; Edit turns Apple into Tea.
        expected = c.command == resources::CmAddItem ? std::vector{apple, tea} : std::vector{tea};
    }
    EXPECT_EQ(FoodsInMemory(), expected);
    EXPECT_EQ(DataFileRewritten(), c.ok);
    if (c.ok) {
        EXPECT_EQ(FoodsOnDisk(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryControl, ItemDialogKeysTest, ::testing::ValuesIn(Cases()));

TEST_F(ItemDialogKeysTest, EnterRunsTheChecksOfOk) {
    StartWith({});
    EXPECT_TRUE(InDialog(resources::CmAddItem, [&](mainwin::ItemDialog& dialog) {
        Type(dialog, IdItemName, "Tea");
        Type(dialog, IdItemCalories, "abc");
        QTest::keyClick(Field(dialog, IdItemCalories), Qt::Key_Return);
    }));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"There is an error with one of the number fields."});
    EXPECT_EQ(state->Foods.Count(), 0);
}

} // namespace
