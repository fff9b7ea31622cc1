#pragma once

// The main window with the Food List commands installed, and a way to act in
// the modal dialog a command opens.

#include "main_window_fixture.h"
#include "modal_answer.h"

#include "food_test_support.h"
#include "mainwin/item_commands.h"
#include "mainwin/item_dialog.h"
#include "resources/command_ids.h"
#include "resources/item_dialogs.h"

#include <QLineEdit>

#include <functional>
#include <string>
#include <vector>

class ItemDialogFixture : public MainWindowFixture {
protected:
    void StartWith(const std::vector<nutrition::FoodItem>& foods,
                   const nutrition::NutrientValues& totals = {}) {
        Start(foods, totals);
        mainwin::AttachItemCommands(*window);
    }

    /// Runs command; act runs in the modal dialog it opens. Returns whether
    /// the dialog was still open after act (it is then cancelled, so that the
    /// command ends).
    bool InDialog(int command, const std::function<void(mainwin::ItemDialog&)>& act) {
        SCOPED_TRACE("command " + std::to_string(command));
        const testsupport::ModalAnswer answer = testsupport::AnswerModal<mainwin::ItemDialog>(act);
        window->Dispatch(command);
        return answer.LeftOpen();
    }

    static QLineEdit* Field(const QWidget& dialog, int id) {
        return platform::FindControlAs<QLineEdit>(&dialog, id);
    }

    static QPushButton* DialogButton(const QWidget& dialog, int id) {
        return platform::FindControlAs<QPushButton>(&dialog, id);
    }

    /// Replaces a field's text by typing, as a user would.
    static void Type(const QWidget& dialog, int id, const QString& text) {
        QLineEdit* field = Field(dialog, id);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        for (const QChar c : text) {
            // The key code matters little to a field; it inserts the key's text.
            QTest::sendKeyEvent(QTest::Click, field, static_cast<Qt::Key>(c.toUpper().unicode()),
                                QString(c), Qt::NoModifier);
        }
    }

    /// Types the four fields of Add or Edit and presses Ok.
    static void Enter(const QWidget& dialog, const QString& name, const QString& calories,
                      const QString& fat, const QString& cholesterol) {
        Type(dialog, resources::IdItemName, name);
        Type(dialog, resources::IdItemCalories, calories);
        Type(dialog, resources::IdItemFat, fat);
        Type(dialog, resources::IdItemCholesterol, cholesterol);
        QTest::mouseClick(DialogButton(dialog, resources::IdItemOk), Qt::LeftButton);
    }

    /// Makes calorie.dbt's reserved word non-zero: the program always writes
    /// it as zero, so the file shows whether it was written since.
    void MarkDataFile() {
        std::vector<std::uint8_t> bytes = folder.ReadDataFile();
        ASSERT_GE(bytes.size(), 12u);
        bytes[10] = 0xAB;
        bytes[11] = 0xCD;
        ASSERT_EQ(nutrition::SaveFileSafely(folder.DataFile(), bytes), nutrition::SaveError::None);
    }

    bool DataFileRewritten() const {
        const std::vector<std::uint8_t> bytes = folder.ReadDataFile();
        return bytes.size() >= 12 && bytes[10] == 0 && bytes[11] == 0;
    }

    /// The foods calorie.dbt holds now.
    std::vector<nutrition::FoodItem> FoodsOnDisk() const {
        const auto contents = nutrition::ParseDataFile(folder.ReadDataFile());
        std::vector<nutrition::FoodItem> foods;
        for (int i = 0; i < contents.Foods.Count(); ++i) {
            foods.push_back(contents.Foods.At(i));
        }
        return foods;
    }

    /// A command that changes the running totals, and the totals as a reader
    /// says them afterwards.
    struct TotalsCommand {
        const char* How;
        std::function<void()> Act;
        const char* Spoken;
    };

    /// Starts on Bread (120 calories, 4.0 g fat, 10 mg cholesterol) and Oil
    /// (40, 4.5, 0) with cleared totals, and gives the commands to run in
    /// turn: Space on Add, a double click on Oil, Subtract and Clear Totals
    /// from the menu.
    std::vector<TotalsCommand> StartForTotalsCommands() {
        StartWith({testsupport::Food("Bread", 120, 4.0, 10), testsupport::Food("Oil", 40, 4.5, 0)});
        return {
            {"Space on Add",
             [this] {
                 QPushButton* add = Button(resources::IdAddButton);
                 add->setFocus();
                 QTest::keyClick(add, Qt::Key_Space);
             },
             "Total 120 calories, 4.0 grams fat, 10 milligrams cholesterol, 30 percent fat"},
            {"double click on Oil",
             [this] {
                 ClickRow(1);
                 QTest::mouseDClick(Pane(), Qt::LeftButton, {}, QPoint(100, 5 + 14 + 7));
             },
             "Total 160 calories, 8.5 grams fat, 10 milligrams cholesterol, 48 percent fat"},
            {"Subtract from the menu", [this] { window->Dispatch(resources::CmSubtract); },
             "Total 120 calories, 4.0 grams fat, 10 milligrams cholesterol, 30 percent fat"},
            {"Clear Totals from the menu", [this] { window->Dispatch(resources::CmClearTotals); },
             "Total 0 calories, 0.0 grams fat, 0 milligrams cholesterol, 0 percent fat"},
        };
    }

    std::vector<nutrition::FoodItem> FoodsInMemory() const {
        std::vector<nutrition::FoodItem> foods;
        for (int i = 0; i < state->Foods.Count(); ++i) {
            foods.push_back(state->Foods.At(i));
        }
        return foods;
    }
};
