// Add Item, Edit Item and Delete Item as a user meets them: real dialogs over
// a real data file.
#include "item_dialog_fixture.h"

#include "mainwin/food_list_pane.h"
#include "nutrition/text_forms.h"
#include "platform/window/help_viewer.h"
#include "resources/command_ids.h"

#include <QClipboard>
#include <QLabel>

#include <sys/stat.h>

namespace {

using nutrition::FoodItem;
using nutrition::Real48;
using resources::IdItemCalories;
using resources::IdItemCancel;
using resources::IdItemCholesterol;
using resources::IdItemFat;
using resources::IdItemName;
using resources::IdItemOk;
using testsupport::Food;
using testsupport::Padded;

using testsupport::Read;

/// A food list row: the padded name, then the three columns, each after a blank.
std::string RowOf(const std::string& name, const std::string& calories, const std::string& fat,
                  const std::string& cholesterol) {
    // Only the name is padded here. Callers give the numbers at their full width of five
    // characters, such as "    0" or "  0.3".
    return Padded(name) + " " + calories + " " + fat + " " + cholesterol;
}

class ItemDialogTest : public ItemDialogFixture {
protected:
    // Confirms the dialog with its fields as they are; Enter would type over all four first.
    static void PressOk(mainwin::ItemDialog& dialog) {
        QTest::mouseClick(DialogButton(dialog, IdItemOk), Qt::LeftButton);
    }

    /// Makes calorie.dbt write-protected and confirms the dialog of command.
    void FailSaveAfter(int command) {
        StartWith({Food("Apple", 95, 0.3)});
        const std::vector<std::uint8_t> before = folder.ReadDataFile();
        // Permission bits don't hold back a process that runs as root, so these tests need an
        // ordinary user to see the write fail.
        ASSERT_EQ(::chmod(folder.DataFile().c_str(), 0444), 0);
        const bool stillOpen = InDialog(command, [&](mainwin::ItemDialog& dialog) {
            // Add starts with empty fields and gets a food typed in. The other modes already have
            // Apple, the only food, to work on.
            if (dialog.Mode() == mainwin::ItemDialogMode::Add) {
                Enter(dialog, "Tea", "2", "0", "0");
            } else {
                PressOk(dialog);
            }
            // The exit is recorded and not carried out, which lets the test go on. It is checked
            // inside the dialog because the write happens while Ok is being handled, before the
            // command returns.
            EXPECT_EQ(exits.Codes(), std::vector<int>{2});
        });
        // The program has ended: nothing after the failed write happens, so
        // the dialog never closed by itself.
        EXPECT_TRUE(stillOpen);
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(messages.Texts()[0], "Cannot open Calorie.dbt for output");
        // The same bytes as before: a failed write must not leave a cut or empty file behind.
        EXPECT_EQ(folder.ReadDataFile(), before);
        EXPECT_EQ(::chmod(folder.DataFile().c_str(), 0644), 0);
    }
};

TEST_F(ItemDialogTest, AddWithEveryFieldEmptyMakesABlankFoodOfZeros) {
    StartWith({Food("Apple", 95, 0.3, 0)});
    EXPECT_FALSE(InDialog(resources::CmAddItem, [&](mainwin::ItemDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add Item");
        PressOk(dialog);
    }));
    ASSERT_EQ(state->Foods.Count(), 2);
    // A blank name sorts before every letter.
    EXPECT_EQ(state->Foods.At(0).Row(), RowOf("", "    0", "  0.0", "    0"));
    // An empty number field is read as 0 and is no error; a Real48 made without a value is 0 as
    // well.
    EXPECT_EQ(state->Foods.At(0), FoodItem::Make("", 0, Real48(), 0));
    EXPECT_EQ(Selected(), 0);
    // The bar's values are food indexes, so its maximum is one less than the count: 1 for two
    // foods.
    EXPECT_EQ(Bar()->maximum(), 1);
    EXPECT_EQ(FoodsOnDisk(), FoodsInMemory());
    EXPECT_TRUE(messages.Messages().empty());
    // When the dialog closes, the focus goes back to the scroll bar, where the list takes its
    // keys.
    EXPECT_EQ(window->focusWidget(), Bar());
}

TEST_F(ItemDialogTest, NumberFieldsReadAsTyped) {
    struct Case {
        const char* calories;
        const char* fat;
        const char* cholesterol;
        bool accepted;
        int expectedCalories;
        const char* expectedFat;
        int expectedCholesterol;
    };
    // A blank counts as a 0 wherever it stands: "1 5" is 105, "12 " is 120 and " 12" is 012, which
    // is 12. Fat may have an exponent but no decimal comma. The whole numbers must fit 16 bits, so
    // 32767 is taken and 32768 is not.
    const Case cases[] = {
        {"1 5", "", "", true, 105, "0", 0},       {"12 ", "", "", true, 120, "0", 0},
        {" 12", "", "", true, 12, "0", 0},        {"", "1E2", "", true, 0, "100", 0},
        {"-5", "-0.5", "7", true, -5, "-0.5", 7}, {"32767", "", "-9999", true, 32767, "0", -9999},
        {"", "4,5", "", false, 0, "", 0},         {"abc", "", "", false, 0, "", 0},
        {"32768", "", "", false, 0, "", 0},       {"", "", "99999", false, 0, "", 0},
    };
    StartWith({});
    int added = 0;
    for (const Case& c : cases) {
        // The place in the table makes the name, so no two cases share one; a name already listed
        // would add no food. This needs c to be a reference into the array, not a copy.
        const std::string name = "Case " + std::to_string(&c - cases);
        SCOPED_TRACE(name);
        // Messages pile up over the cases, so each case compares with the count it started from.
        const std::size_t messagesBefore = messages.Messages().size();
        const bool stillOpen = InDialog(resources::CmAddItem, [&](mainwin::ItemDialog& dialog) {
            Enter(dialog, QString::fromStdString(name), c.calories, c.fat, c.cholesterol);
        });
        // A refused entry leaves the dialog open, and InDialog then cancels it, so that the next
        // case starts with a new one.
        EXPECT_EQ(stillOpen, !c.accepted);
        if (c.accepted) {
            ++added;
            ASSERT_EQ(state->Foods.Count(), added);
            // A food just added is the selected one, so the test needn't work out where its name
            // was sorted in.
            const FoodItem* food = state->SelectedItem();
            ASSERT_NE(food, nullptr);
            EXPECT_EQ(food->Name(), Padded(name));
            EXPECT_EQ(food->Calories, c.expectedCalories);
            EXPECT_EQ(food->Fat, Read(c.expectedFat));
            EXPECT_EQ(food->Cholesterol, c.expectedCholesterol);
            EXPECT_EQ(messages.Messages().size(), messagesBefore);
        } else {
            EXPECT_EQ(state->Foods.Count(), added);
            ASSERT_EQ(messages.Messages().size(), messagesBefore + 1);
            EXPECT_EQ(messages.Texts().back(), "There is an error with one of the number fields.");
        }
    }
    EXPECT_EQ(FoodsOnDisk(), FoodsInMemory());
}

TEST_F(ItemDialogTest, ANumberErrorKeepsTheInputAndACorrectionAddsTheFood) {
    StartWith({Food("Apple", 95, 0.3)});
    MarkDataFile();
    EXPECT_FALSE(InDialog(resources::CmAddItem, [&](mainwin::ItemDialog& dialog) {
        Enter(dialog, "Bagel", "abc", "1.5", "0");
        // An ASSERT in here leaves only this function and not the whole test, but it does keep the
        // next line from reading an empty list.
        ASSERT_EQ(messages.Messages().size(), 1u);
        const platform::Message& box = messages.Messages()[0];
        EXPECT_EQ(box.Text, "There is an error with one of the number fields.");
        EXPECT_EQ(box.Caption, "Error");
        EXPECT_EQ(box.Icon, platform::MessageIcon::Stop);
        EXPECT_EQ(box.Owner, &dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.Valid()); // the closing check set it back
        EXPECT_EQ(Field(dialog, IdItemName)->text(), "Bagel");
        EXPECT_EQ(Field(dialog, IdItemCalories)->text(), "abc");
        EXPECT_EQ(state->Foods.Count(), 1);
        // The file was written all the same, with the data unchanged.
        EXPECT_TRUE(DataFileRewritten());
        EXPECT_EQ(FoodsOnDisk(), FoodsInMemory());

        // Only the wrong field is typed again. The food added below still has the name, fat and
        // cholesterol of the first try, which shows that the dialog kept them.
        Type(dialog, IdItemCalories, "250");
        PressOk(dialog);
    }));
    ASSERT_EQ(state->Foods.Count(), 2);
    EXPECT_EQ(state->Foods.At(1), FoodItem::Make("Bagel", 250, Read("1.5"), 0));
    EXPECT_EQ(FoodsOnDisk(), FoodsInMemory());
}

TEST_F(ItemDialogTest, FieldsTakeOnlyAsManyCharactersAsTheirLimit) {
    StartWith({});
    InDialog(resources::CmAddItem, [&](mainwin::ItemDialog& dialog) {
        // Typed key by key, so the limit is met as a user meets it: the first 33 of 40 characters
        // stay and the rest have no effect.
        Type(dialog, IdItemName, QString(40, 'n'));
        EXPECT_EQ(Field(dialog, IdItemName)->text(), QString(33, 'n'));
        for (const int id : {IdItemCalories, IdItemFat, IdItemCholesterol}) {
            // Six characters, one too many: the last digit is dropped and "-3276" is left, which
            // is a valid number of its own.
            Type(dialog, id, "-32769");
            EXPECT_EQ(Field(dialog, id)->text(), "-3276") << id;
        }
    });
}

TEST_F(ItemDialogTest, TypedCharactersAreKeptAsSingleBytes) {
    StartWith({Food("Apple", 95, 0.3)});
    InDialog(resources::CmAddItem, [&](mainwin::ItemDialog& dialog) {
        // The literal is split before the last "e", which would otherwise be read as part of the
        // hex escape.
        Enter(dialog,
              QString::fromLatin1("Cr\xE8me br\xFBl\xE9"
                                  "e"),
              "300", "20", "100");
    });
    InDialog(resources::CmAddItem, [&](mainwin::ItemDialog& dialog) {
        // A character beyond Latin-1 has no byte of its own: the field
        // refuses it, so the food is named as the field shows it.
        Enter(dialog, QString::fromUtf8("Caf\u00e9 \u20ac"), "1", "0", "0");
    });
    ASSERT_EQ(state->Foods.Count(), 3);
    // The euro sign is gone, and the blank typed before it can't be told from the padding. The two
    // names sort after Apple, with "Caf" before "Cr", though they were added the other way round.
    EXPECT_EQ(state->Foods.At(1).Name(), Padded("Caf\xE9"));
    EXPECT_EQ(state->Foods.At(2).Name(), Padded("Cr\xE8me br\xFBl\xE9"
                                                "e"));
}

TEST_F(ItemDialogTest, EveryFieldRefusesWhatASingleByteCannotHoldTypedOrPasted) {
    StartWith({});
    InDialog(resources::CmAddItem, [&](mainwin::ItemDialog& dialog) {
        struct Case {
            int id;
            const char* typed;  // UTF-8
            const char* shown;  // UTF-8, after typing
            const char* pasted; // UTF-8, pasted at the end of what is shown
            const char* after;  // UTF-8, after the paste
        };
        // Typing drops just the character that doesn't fit, so "1€2" leaves "12". A paste is taken
        // whole or not at all: one such character also keeps out the " with milk" behind it. The
        // fields look at characters and not at numbers, so "½", which has a single byte, gets into
        // the fat field.
        const Case cases[] = {
            // The euro sign, a CJK character, an emoji (two UTF-16 halves).
            {IdItemName, "Tea \u20ac", "Tea ", "\u8336 with milk", "Tea "},
            {IdItemName, "Cr\u00e8me", "Cr\u00e8me", " br\u00fbl\u00e9e",
             "Cr\u00e8me br\u00fbl\u00e9e"},
            {IdItemName, "Pie", "Pie", " \U0001F967", "Pie"},
            {IdItemCalories, "1\u20ac2", "12", "\u0663", "12"},
            {IdItemFat, "0.5", "0.5", "\u00bd", "0.5\u00bd"},
            {IdItemCholesterol,
             "\u2212"
             "3",
             "3", "0", "30"},
        };
        // The cases share one dialog; Type empties a field before it types, so nothing is left
        // over from the case before.
        for (const Case& c : cases) {
            QLineEdit* field = Field(dialog, c.id);
            Type(dialog, c.id, QString::fromUtf8(c.typed));
            EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << "typed " << c.typed;
            QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
            // Puts the cursor at the end with nothing selected, so that the paste adds to the text
            // and doesn't replace it.
            field->end(false);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(field->text(), QString::fromUtf8(c.after)) << "pasted " << c.pasted;
        }
    });
}

TEST_F(ItemDialogTest, AddOfAListedNameSelectsThatFoodAndShowsItAtTheTop) {
    StartWith(testsupport::NumberedFoods(60));
    Pane()->SelectIndex(2);
    EXPECT_FALSE(InDialog(resources::CmAddItem, [&](mainwin::ItemDialog& dialog) {
        // Names are compared without regard to case, so this is the listed Food 030. The three
        // numbers typed with it are dropped: the food at index 30 must still equal the one the
        // list began with.
        Enter(dialog, "FOOD 030", "1", "1", "1");
    }));
    EXPECT_EQ(state->Foods.Count(), 60);
    EXPECT_EQ(state->Foods.At(30), testsupport::NumberedFoods(60)[30]);
    EXPECT_EQ(Selected(), 30);
    // With 60 foods the top row can go as far as 45, so food 30 can stand in the first row.
    EXPECT_EQ(TopRow(), 30);
    EXPECT_EQ(Bar()->value(), 30);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ItemDialogTest, AddShowsTheNewFoodAtTheTopAndWidensTheScrollRange) {
    StartWith(testsupport::NumberedFoods(60));
    EXPECT_FALSE(InDialog(resources::CmAddItem, [&](mainwin::ItemDialog& dialog) {
        Enter(dialog, "Food 010a", "10", "1", "0");
    }));
    EXPECT_EQ(state->Foods.Count(), 61);
    // Food 010 has index 10, and the longer name sorts right behind it.
    EXPECT_EQ(Selected(), 11);
    EXPECT_EQ(TopRow(), 11);
    // One less than the new count of 61. If the range stayed as it was, the last food couldn't be
    // reached with the bar.
    EXPECT_EQ(Bar()->maximum(), 60);
    EXPECT_EQ(Bar()->value(), 11);
    EXPECT_EQ(FoodsOnDisk(), FoodsInMemory());
}

TEST_F(ItemDialogTest, EditWithoutChangesMakesTheColumnsAnewInTheSamePlace) {
    StartWith(
        {Food("Apple", 95, 0.3, 0), Food("Butter", 100, 0.25, 30), Food("Cheese", 110, 9, 27)});
    Pane()->SelectIndex(1);
    EXPECT_FALSE(InDialog(resources::CmEditItem, [&](mainwin::ItemDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Edit Item");
        // The field holds the padded name, blanks included, so it is at its limit from the start.
        EXPECT_EQ(Field(dialog, IdItemName)->text().toStdString(), Padded("Butter"));
        EXPECT_EQ(Field(dialog, IdItemCalories)->text(), "  100");
        // The stored fat is 0.25 but the field shows one decimal. Ok reads the field, so the food
        // ends up with 0.3 although nobody typed anything.
        EXPECT_EQ(Field(dialog, IdItemFat)->text(), "  0.3");
        EXPECT_EQ(Field(dialog, IdItemCholesterol)->text(), "   30");
        // At its limit of 33 characters the name takes nothing more at its end.
        QLineEdit* name = Field(dialog, IdItemName);
        name->setFocus();
        name->end(false);
        QTest::keyClick(name, Qt::Key_X);
        EXPECT_EQ(name->text().toStdString(), Padded("Butter"));
        PressOk(dialog);
    }));
    ASSERT_EQ(state->Foods.Count(), 3);
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(state->Foods.At(1), FoodItem::Make("Butter", 100, Read("0.3"), 30));
    EXPECT_EQ(state->Foods.At(1).Row(), RowOf("Butter", "  100", "  0.3", "   30"));
    EXPECT_EQ(FoodsOnDisk(), FoodsInMemory());
}

TEST_F(ItemDialogTest, EditKeepsStoredNumbersLongerThanFiveCharacters) {
    StartWith({Food("Broth", -10000, 0, -32768)});
    EXPECT_FALSE(InDialog(resources::CmEditItem, [&](mainwin::ItemDialog& dialog) {
        // Six characters, more than a user can type here. If the limit cut the text when the
        // dialog fills the field, Ok would store -1000, and -3276 for the cholesterol.
        EXPECT_EQ(Field(dialog, IdItemCalories)->text(), "-10000");
        EXPECT_EQ(Field(dialog, IdItemCholesterol)->text(), "-32768");
        PressOk(dialog);
    }));
    EXPECT_EQ(state->Foods.At(0).Calories, -10000);
    EXPECT_EQ(state->Foods.At(0).Cholesterol, -32768);
}

TEST_F(ItemDialogTest, EditMovesARenamedFoodToItsNewPlace) {
    StartWith(testsupport::NumberedFoods(40));
    Pane()->SelectIndex(3);
    EXPECT_FALSE(InDialog(resources::CmEditItem, [&](mainwin::ItemDialog& dialog) {
        // Only the name is typed anew; the numbers come back out of the fields as the dialog
        // filled them.
        Type(dialog, IdItemName, "Food 033a");
        PressOk(dialog);
    }));
    ASSERT_EQ(state->Foods.Count(), 40);
    // Food 003 is gone; the renamed food follows Food 033, which moved up.
    EXPECT_EQ(state->Foods.At(3).Name(), Padded("Food 004"));
    EXPECT_EQ(state->Foods.At(33).Name(), Padded("Food 033a"));
    // The calories of the former Food 003 show that the food itself was moved, not made anew from
    // empty fields.
    EXPECT_EQ(state->Foods.At(33).Calories, 3);
    EXPECT_EQ(Selected(), 33);
    // Food 33 can't stand in the first row: 40 foods less fifteen rows make 25 the last top row.
    EXPECT_EQ(TopRow(), 25); // among the last fifteen
    EXPECT_EQ(FoodsOnDisk(), FoodsInMemory());
}

TEST_F(ItemDialogTest, EditToAnotherFoodsNameIsRefusedAndTheFoodKept) {
    const std::vector<FoodItem> foods = {Food("Apple", 95, 0.3), Food("Bread", 120, 4.0),
                                         Food("Cheese", 110, 9)};
    StartWith(foods);
    Pane()->SelectIndex(1);
    EXPECT_TRUE(InDialog(resources::CmEditItem, [&](mainwin::ItemDialog& dialog) {
        // Differs from Apple in case only, which is enough to clash. The numbers are valid, so the
        // name alone is the reason for the refusal.
        Enter(dialog, "APPLE", "130", "4.5", "2");
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].Caption, "Error");
        EXPECT_EQ(messages.Messages()[0].Owner, &dialog);
        EXPECT_EQ(messages.Texts()[0],
                  "Another food already has this name. Choose a different name, or cancel to "
                  "keep the food as it was.");
        // The user's input stays for another try.
        EXPECT_EQ(Field(dialog, IdItemName)->text(), "APPLE");
        EXPECT_EQ(Field(dialog, IdItemCalories)->text(), "130");
        EXPECT_EQ(Field(dialog, IdItemFat)->text(), "4.5");
        EXPECT_EQ(Field(dialog, IdItemCholesterol)->text(), "2");
    }));
    // By now InDialog has cancelled the dialog, so this also shows that the refused input left no
    // trace in the list, on disk or in the selection.
    EXPECT_EQ(FoodsInMemory(), foods);
    EXPECT_EQ(FoodsOnDisk(), foods);
    EXPECT_EQ(Selected(), 1);
}

TEST_F(ItemDialogTest, EditMayChangeTheLetterCaseOfItsOwnName) {
    StartWith({Food("Apple", 95, 0.3), Food("bread", 120, 4.0), Food("Cheese", 110, 9)});
    Pane()->SelectIndex(1);
    EXPECT_FALSE(InDialog(resources::CmEditItem, [&](mainwin::ItemDialog& dialog) {
        // The new name equals the old one when case is ignored, so the search for a clash has to
        // pass over the food being edited.
        Type(dialog, IdItemName, "Bread");
        PressOk(dialog);
    }));
    ASSERT_EQ(state->Foods.Count(), 3);
    EXPECT_EQ(state->Foods.At(1).Name(), Padded("Bread"));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ItemDialogTest, DeleteSelectsTheNextFoodOrTheNewLastOne) {
    struct Case {
        int selected;
        int expectedSelected;
        const char* expectedName;
    };
    // The index stays where it is, and the next food moves up into it: 7 then holds Food 008. Only
    // when the last food goes is there none to move up, and 19 becomes 18.
    const Case cases[] = {
        {19, 18, "Food 018"}, // the last food
        {7, 7, "Food 008"},   // a middle food
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        StartWith(testsupport::NumberedFoods(20));
        Pane()->SelectIndex(c.selected);
        const std::string deleted = std::string(state->SelectedItem()->Name());
        EXPECT_FALSE(InDialog(resources::CmDeleteItem, [&](mainwin::ItemDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Delete Item");
            const auto* name = platform::FindControlAs<QLabel>(&dialog, IdItemName);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->text().toStdString(), deleted);
            PressOk(dialog);
        }));
        ASSERT_EQ(state->Foods.Count(), 19);
        EXPECT_EQ(Selected(), c.expectedSelected);
        EXPECT_EQ(state->SelectedItem()->Name(), Padded(c.expectedName));
        EXPECT_EQ(Bar()->maximum(), 18);
        EXPECT_EQ(Bar()->value(), c.expectedSelected);
        // The thumb cannot go past the new end of the list.
        QTest::keyClick(Bar(), Qt::Key_End);
        EXPECT_EQ(Selected(), 18);
        EXPECT_EQ(FoodsOnDisk(), FoodsInMemory());
        EXPECT_EQ(window->focusWidget(), Bar());
        // Ends this case's window and data so that the next one can start anew. The test framework
        // calls TearDown once more after the test, so it has to bear a second call.
        TearDown();
    }
}

TEST_F(ItemDialogTest, DeletingTheOnlyFoodEmptiesTheList) {
    StartWith({Food("Tea", 2, 0)});
    EXPECT_FALSE(
        InDialog(resources::CmDeleteItem, [&](mainwin::ItemDialog& dialog) { PressOk(dialog); }));
    EXPECT_EQ(state->Foods.Count(), 0);
    // An empty list has no selected food, so callers of SelectedItem must be ready for a null
    // pointer.
    EXPECT_EQ(state->SelectedItem(), nullptr);
    EXPECT_TRUE(FoodsOnDisk().empty());
}

TEST_F(ItemDialogTest, CancelLeavesTheDataFileUntouched) {
    struct Case {
        int command;
        const char* how;
    };
    const Case cases[] = {
        {resources::CmAddItem, "button"},    {resources::CmEditItem, "button"},
        {resources::CmDeleteItem, "button"}, {resources::CmAddItem, "escape"},
        {resources::CmEditItem, "close"},
    };
    const std::vector<FoodItem> foods = {Food("Apple", 95, 0.3), Food("Bread", 120, 4.0)};
    StartWith(foods);
    // Comes before the copy of the bytes is taken. A save writes the reserved word as zero, so
    // even one with the same foods would differ from that copy.
    MarkDataFile();
    const std::vector<std::uint8_t> before = folder.ReadDataFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " " + c.how);
        EXPECT_FALSE(InDialog(c.command, [&](mainwin::ItemDialog& dialog) {
            // The Delete dialog shows the name in a label and has no fields to type in.
            if (dialog.Mode() != mainwin::ItemDialogMode::Delete) {
                Type(dialog, IdItemName, "Zebra");
                Type(dialog, IdItemCalories, "1");
            }
            // Turned into a string first, because == on two char pointers compares addresses and
            // not text.
            if (std::string(c.how) == "button") {
                QTest::mouseClick(DialogButton(dialog, IdItemCancel), Qt::LeftButton);
            } else if (std::string(c.how) == "escape") {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                dialog.close();
            }
        }));
        EXPECT_EQ(folder.ReadDataFile(), before);
        // One start serves every case, as none of them may change the list; a change would also
        // show in the cases after it.
        EXPECT_EQ(FoodsInMemory(), foods);
    }
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ItemDialogTest, AFailedSaveAfterAddEndsTheProgramAndKeepsTheOldFile) {
    FailSaveAfter(resources::CmAddItem);
}

TEST_F(ItemDialogTest, AFailedSaveAfterDeleteEndsTheProgramAndKeepsTheOldFile) {
    // The fixture's one food is deleted in this case, so the old file is the only place that still
    // has it.
    FailSaveAfter(resources::CmDeleteItem);
}

TEST_F(ItemDialogTest, EditAndDeleteOpenNoDialogOnAnEmptyList) {
    StartWith({});
    // With the mark in place, a needless save of the empty list would show too.
    MarkDataFile();
    const std::vector<std::uint8_t> before = folder.ReadDataFile();
    for (const int command : {int{resources::CmEditItem}, int{resources::CmDeleteItem}}) {
        SCOPED_TRACE("command " + std::to_string(command));
        // Fails if a dialog opens; a plain Dispatch would wait in it for an answer.
        testsupport::ExpectNoModal([&] { window->Dispatch(command); });
    }
    EXPECT_EQ(folder.ReadDataFile(), before);
    EXPECT_TRUE(messages.Messages().empty());
    // The focus stays on the scroll bar, so the keys still reach the list.
    EXPECT_EQ(window->focusWidget(), Bar());
}

TEST_F(ItemDialogTest, F1DoesNotOpenHelpWhileADialogIsUp) {
    StartWith({Food("Apple", 95, 0.3)});
    InDialog(resources::CmAddItem, [&](mainwin::ItemDialog& dialog) {
        // Tried on a field and on a button, since the two kinds of control handle keys
        // differently.
        QTest::keyClick(Field(dialog, IdItemName), Qt::Key_F1);
        QTest::keyClick(DialogButton(dialog, IdItemOk), Qt::Key_F1);
    });
    // With no help file, help would have shown a message box.
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(platform::HelpWindow(), nullptr);
    // Once the dialog is gone the key asks for help again.
    window->activateWindow();
    // The key goes out only when the main window is active again, after the dialog had taken that
    // from it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(Bar(), Qt::Key_F1);
    // The one message is about the missing help file, so it proves that the key reached the help
    // command this time.
    EXPECT_EQ(messages.Messages().size(), 1u);
}

TEST_F(ItemDialogTest, HugeFatValuesSaturateInsteadOfOverflowing) {
    StartWith({});
    EXPECT_FALSE(InDialog(resources::CmAddItem, [&](mainwin::ItemDialog& dialog) {
        Enter(dialog, "Lard", "1", "1E38", "0");
    }));
    ASSERT_EQ(state->Foods.Count(), 1);
    EXPECT_EQ(state->Foods.At(0).Fat, Read("1E38"));
    // The fat column is the first five characters of a 41-character text.
    EXPECT_EQ(state->Foods.At(0).Row(), RowOf("Lard", "    1", "10000", "    0"));

    // Two of them pass the largest Real48; the percent fat multiplies by 9.
    window->Dispatch(resources::CmAdd);
    // The same food twice: the calories come to 2, and the fat to 2E38, above the largest Real48
    // of about 1.7E38.
    window->Dispatch(resources::CmAdd);
    // A sum that is too large is held at the limit, while a typed number that is too large is
    // refused, as the end of this test shows.
    EXPECT_EQ(state->Totals.Fat, Real48::Largest(false));
    // Fat and percent fat have both reached the limit, so both show the first eight digits of the
    // same number.
    EXPECT_EQ(TotalsTexts(), (std::vector<std::string>{"    2", "17014118", "    0", "17014118"}));
    EXPECT_EQ(FoodsOnDisk(), FoodsInMemory());

    // 2E38 does not fit a Real48 at all: it is a number error.
    EXPECT_TRUE(InDialog(resources::CmAddItem, [&](mainwin::ItemDialog& dialog) {
        Enter(dialog, "More lard", "1", "2E38", "0");
    }));
    // Still only the first Lard: the refused food was not added with a value cut down to the
    // limit.
    EXPECT_EQ(state->Foods.Count(), 1);
}

} // namespace
