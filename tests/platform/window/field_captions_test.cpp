// Fields named by their captions: the rule that pairs a caption with the
// field beside it, and every field of every dialog and window read by its
// caption as a screen reader reads it.
#include "platform/window/caption_pairing.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "platform/window/window_builder.h"
#include "resources/dialog_templates.h"
#include "resources/install_window_layout.h"
#include "resources/item_dialogs.h"
#include "resources/menu_title_dialog.h"
#include "resources/printing_dialogs.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks the pairing of captions with fields at two levels. The first test gives bare rectangles
// to PairCaptions and compares the indexes it returns. The others build real dialogs and the
// installer's controls, find fields by id and ask Qt's accessibility interface what a screen
// reader would be told. Some of them compare exact texts, while one walks all listed dialogs and
// asks only that a caption is there. Nothing is shown on screen, so the names and relations must
// be in place once the builder returns.
TEST(CaptionPairing, ACaptionNamesTheFieldJustBelowOrJustRightOfIt) {
    struct Case {
        const char* what;
        std::vector<QRect> captions;
        std::vector<QRect> fields;
        // One entry for each field, in the order of fields: the index of its caption in captions,
        // or -1 when it has none.
        std::vector<int> expected;
    };
    // Rectangles are x, y, width, height, and the limits are tried on both sides. A caption at y
    // 10 with height 15 ends at 25: a field of height 25 at y 50 is 25 away and paired, at y 51 it
    // is 26 away and not. To the left, a caption ending at x 70 is 51 from a field at x 121, just
    // over twice the height of 25. With two captions ending at 15 and 35 above a field at 40, the
    // gaps are 25 and 5, so index 1 wins.
    const Case cases[] = {
        {"above, edge to edge", {{10, 10, 100, 15}}, {{20, 25, 250, 25}}, {0}},
        {"above, a field's height apart", {{10, 10, 100, 15}}, {{20, 50, 250, 25}}, {0}},
        {"above, farther than a field's height", {{10, 10, 100, 15}}, {{20, 51, 250, 25}}, {-1}},
        {"above, reaching two pixels into the field",
         {{10, 10, 100, 17}},
         {{20, 25, 250, 25}},
         {0}},
        {"above, reaching three pixels into it", {{10, 10, 100, 18}}, {{20, 25, 250, 25}}, {-1}},
        {"above, but in another column", {{10, 10, 100, 15}}, {{110, 25, 50, 25}}, {-1}},
        {"below the field", {{10, 60, 100, 15}}, {{20, 25, 250, 25}}, {-1}},
        {"left on the same line", {{10, 30, 60, 15}}, {{80, 25, 100, 25}}, {0}},
        {"left, farther than two field heights", {{10, 30, 60, 15}}, {{121, 25, 100, 25}}, {-1}},
        {"right of the field", {{200, 30, 60, 15}}, {{80, 25, 100, 25}}, {-1}},
        // Three captions over three fields in a row, as the numbers of the
        // food item dialog stand.
        {"a row of captions over a row of fields",
         {{74, 98, 56, 18}, {200, 98, 32, 16}, {288, 98, 78, 18}},
         {{60, 120, 84, 26}, {172, 120, 84, 26}, {280, 120, 84, 26}},
         {0, 1, 2}},
        // The nearer of two captions wins; the other names nothing.
        {"two captions above one field",
         {{10, 0, 100, 15}, {10, 20, 100, 15}},
         {{10, 40, 100, 30}},
         {1}},
        // One caption names one field: the second field finds none left.
        {"one caption over two stacked fields",
         {{10, 0, 100, 15}},
         {{10, 15, 100, 20}, {10, 30, 100, 20}},
         {0, -1}},
        {"no captions", {}, {{10, 15, 100, 20}}, {-1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::PairCaptions(c.captions, c.fields), c.expected) << c.what;
    }
}

// What a screen reader takes as the field's label: the labelled-by relation.
std::string LabelOf(QWidget* field) {
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(field);
    const auto labels = read->relations(QAccessible::Label);
    // Anything but exactly one label gives a text such as "(0 labels)", so a failed comparison
    // shows how many there were instead of reading a missing entry.
    return labels.size() == 1 ? labels[0].first->text(QAccessible::Name).toStdString()
                              : "(" + std::to_string(labels.size()) + " labels)";
}

TEST(FieldCaptions, EveryDialogFieldIsReadByItsCaption) {
    struct Case {
        const char* dialog;
        int field;
        const char* caption;
    };
    const Case cases[] = {
        {"DIALOG_1", resources::IdItemName, "Food Item"},
        {"DIALOG_1", resources::IdItemCalories, "Calories"},
        {"DIALOG_1", resources::IdItemFat, "Fat"},
        {"DIALOG_1", resources::IdItemCholesterol, "Cholesterol"},
        {"DIALOG_2", resources::IdItemName, "Food Item"},
        {"DIALOG_2", resources::IdItemCalories, "Calories"},
        {"DIALOG_2", resources::IdItemFat, "Fat"},
        {"DIALOG_2", resources::IdItemCholesterol, "Cholesterol"},
        {"DIALOG_4", resources::IdMenuTitleField, "Enter menu title"},
        {"PrinterSetup", resources::IdPrinterList, "Printer and port"},
    };
    // The dialog is looked up by name in the same list the program's templates come from, and
    // built anew for each field, so no case depends on the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + std::to_string(c.field));
        const resources::DialogTemplate* found = nullptr;
        for (const resources::DialogTemplate* t : resources::DialogTemplates()) {
            if (std::strcmp(t->Name, c.dialog) == 0) {
                found = t;
            }
        }
        // Stops on a name that is not in the list, as the pointer is used for the build just
        // below.
        ASSERT_NE(found, nullptr);
        QDialog dialog;
        platform::BuildDialog(*found, dialog);
        QWidget* field = qobject_cast<QWidget*>(platform::FindControl(&dialog, c.field));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(LabelOf(field), c.caption);
    }
}

// Complements the table of exact texts: it knows no captions, but a field added to a listed dialog
// without one fails here with the dialog's name and the field's id.
TEST(FieldCaptions, EveryFieldOfEveryDialogHasACaption) {
    // New dialogs are listed in DialogTemplates(), and so are checked here.
    for (const resources::DialogTemplate* t : resources::DialogTemplates()) {
        QDialog dialog;
        platform::BuildDialog(*t, dialog);
        for (const resources::DialogControl& control : t->Controls) {
            // Only these three kinds need a caption beside them here; controls of other kinds are
            // passed over.
            if (control.Kind != resources::DialogControlKind::Edit &&
                control.Kind != resources::DialogControlKind::ComboBox &&
                control.Kind != resources::DialogControlKind::ListBox) {
                continue;
            }
            auto* field = qobject_cast<QWidget*>(platform::FindControl(&dialog, control.Id));
            ASSERT_NE(field, nullptr) << t->Name << " " << control.Id;
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(field);
            if (control.Kind == resources::DialogControlKind::ListBox) {
                // A list is read by its name, which its caption gives it.
                EXPECT_FALSE(read->text(QAccessible::Name).isEmpty())
                    << t->Name << " list " << control.Id << " has no caption";
                // Skips the relation check below, which is for edits and combo boxes.
                continue;
            }
            // Exactly one, so a field tied to two captions fails as well as one with none.
            EXPECT_EQ(read->relations(QAccessible::Label).size(), 1)
                << t->Name << " field " << control.Id << " has no caption";
        }
    }
}

TEST(FieldCaptions, AnEditIsNamedByItsCaption) {
    // A reader says "Calories, edit": the field's own name is the caption,
    // the mnemonic's ampersand left out.
    const resources::DialogControl controls[] = {
        {10, resources::DialogControlKind::Edit, "", 30, 60, 42, 13},
        {-1, resources::DialogControlKind::Static, "&Calories", 37, 49, 28, 9},
    };
    const resources::DialogTemplate withMnemonic{"T", "T", 0, 0, 200, 100, controls};
    QDialog dialog;
    platform::BuildDialog(withMnemonic, dialog);
    QAccessibleInterface* edit =
        QAccessible::queryAccessibleInterface(platform::FindControl(&dialog, 10));
    EXPECT_EQ(edit->text(QAccessible::Name), "Calories");
}

TEST(FieldCaptions, InstallerFieldsAreReadByTheirCaptions) {
    QWidget client;
    // The installer's controls go into a plain widget through the window builder, not the dialog
    // builder, so the captions are checked on that path too. The callback does nothing because the
    // test triggers no command.
    platform::BuildWindowControls(resources::InstallWindowControls(), client, [](int) {});
    const struct {
        int field;
        const char* caption;
    } cases[] = {{resources::IdDirectoryField, "Directory"},
                 {resources::IdGroupNameField, "Group Name"}};
    for (const auto& c : cases) {
        auto* field = qobject_cast<QWidget*>(platform::FindControl(&client, c.field));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(LabelOf(field), c.caption);
        // The relation and the field's own name are separate answers of the accessibility
        // interface, and a reader may use either, so both must give the caption.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), c.caption);
    }
}

} // namespace
