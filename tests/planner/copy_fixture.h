#pragma once

// Copy Meal and Copy Day in the program's own main window: answering their
// dialogs and the question box as the user would, and reading the menu
// file Store Menu writes.

#include "planner_fixture.h"

#include "modal_answer.h"
#include "nutrition/menu_file.h"
#include "planner/copy_dialogs.h"
#include "platform/window/file_dialog.h"
#include "resources/command_ids.h"
#include "resources/copy_dialogs.h"

#include <QComboBox>
#include <QMessageBox>

#include <algorithm>
#include <functional>
#include <memory>

inline void PressKey(QWidget& dialog, Qt::Key key) {
    QTest::keyClick(dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog, key);
}

/// Picks row of a drop-down list as the user does, with the keyboard.
inline void Pick(QComboBox& list, int row) {
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Home);
    for (int i = 0; i < row; ++i) {
        QTest::keyClick(&list, Qt::Key_Down);
    }
    ASSERT_EQ(list.currentIndex(), row);
}

inline std::vector<std::string> Rows(const QComboBox& list) {
    std::vector<std::string> rows;
    for (int row = 0; row < list.count(); ++row) {
        rows.push_back(list.itemText(row).toStdString());
    }
    return rows;
}

/// The rows the day and meal lists show, top to bottom.
inline const std::vector<std::string> ShownDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
inline const std::vector<std::string> ShownMeals = {"Breakfast", "Lunch", "Dinner", "Snacks"};

/// What the replace question showed.
struct Question {
    bool Shown = false;
    QString Text;
    QString Caption;
};

/// Arms, while a copy dialog is still up, the watch on what comes once the
/// dialog has closed; the command keeps the watch until it is over.
using AfterDialog = std::function<std::shared_ptr<void>()>;

/// The replace question comes and answer answers it; question records what
/// it asked.
inline AfterDialog ReplaceQuestion(Question& question, std::function<void(QMessageBox&)> answer) {
    return [&question, answer = std::move(answer)] {
        return std::make_shared<testsupport::ModalAnswer>(
            testsupport::ModalOfClass<QMessageBox>(), [&question, answer](QWidget& widget) {
                auto& box = *qobject_cast<QMessageBox*>(&widget);
                question.Shown = true;
                question.Text = box.text();
                question.Caption = box.windowTitle();
                answer(box);
            });
    };
}

/// Nothing comes after the dialog: no question, no message box.
inline const AfterDialog NoQuestion = [] {
    return std::make_shared<testsupport::NoModalExpected>();
};

inline const auto ClickYes = [](QMessageBox& box) {
    QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
};
inline const auto ClickNo = [](QMessageBox& box) {
    QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton);
};
inline const auto EnterKey = [](QMessageBox& box) { PressKey(box, Qt::Key_Return); };
inline const auto EscKey = [](QMessageBox& box) { PressKey(box, Qt::Key_Escape); };

class CopyFixture : public PlannerFixture {
protected:
    void TearDown() override {
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        PlannerFixture::TearDown();
    }

    /// Copy Meal from (day, meal) to (day, meal), rows counted from 0, then
    /// Enter; after watches what comes once the dialog has closed.
    void CopyMealWith(int fromDay, int fromMeal, int toDay, int toMeal,
                      const AfterDialog& after = NoQuestion) {
        std::shared_ptr<void> watch;
        const testsupport::ModalAnswer answer = testsupport::AnswerModal<planner::CopyMealDialog>(
            [&, fromDay, fromMeal, toDay, toMeal](planner::CopyMealDialog& dialog) {
                Pick(dialog.FromDay(), fromDay);
                Pick(dialog.FromMeal(), fromMeal);
                Pick(dialog.ToDay(), toDay);
                Pick(dialog.ToMeal(), toMeal);
                watch = after();
                PressKey(dialog, Qt::Key_Return);
            });
        window->Dispatch(resources::CmCopyMeal);
    }

    /// Copy Day from a day to a day (row 7 is "All other days"), then Enter;
    /// after watches what comes once the dialog has closed.
    void CopyDayWith(int fromDay, int toDay, const AfterDialog& after = NoQuestion) {
        std::shared_ptr<void> watch;
        const testsupport::ModalAnswer answer = testsupport::AnswerModal<planner::CopyDayDialog>(
            [&, fromDay, toDay](planner::CopyDayDialog& dialog) {
                Pick(dialog.FromDay(), fromDay);
                Pick(dialog.ToDay(), toDay);
                watch = after();
                PressKey(dialog, Qt::Key_Return);
            });
        window->Dispatch(resources::CmCopyDay);
    }

    std::filesystem::path StoreMenu(const std::string& name) {
        const std::filesystem::path path = folder.Path() / name;
        platform::SetNextFileName(QFile::decodeName(path.c_str()));
        window->Dispatch(resources::CmStoreMenu);
        return path;
    }

    /// Record slot (1..28) of a stored menu file, as its bytes.
    static MealBytes StoredRecord(const std::vector<std::uint8_t>& file, int slot) {
        MealBytes bytes{};
        std::copy_n(file.begin() + (slot - 1) * 461, 461, bytes.begin());
        return bytes;
    }
};
