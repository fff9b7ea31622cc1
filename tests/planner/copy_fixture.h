#pragma once

// Copy Meal and Copy Day in the program's own main window: answering their
// dialogs and the question box as the user would, and reading the menu
// file Store Menu writes.

#include "planner_fixture.h"

#include "nutrition/menu_file.h"
#include "planner/copy_dialogs.h"
#include "platform/window/file_dialog.h"
#include "resources/command_ids.h"
#include "resources/copy_dialogs.h"

#include <QComboBox>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

/// Runs answer on the modal dialog of type T once it is the active modal
/// widget (dialogs run their own event loops), trying for two seconds while
/// context lives; a dialog that never comes in that time is a failure.
/// Deleting context drops the wait, so no answer reaches a later test.
template <typename T>
void WhenShown(QObject* context, std::function<void(T&)> answer, bool* shown = nullptr,
               int triesLeft = 200) {
    QTimer::singleShot(10, context, [context, answer, shown, triesLeft] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            if (shown != nullptr) {
                *shown = true;
            }
            answer(*dialog);
        } else if (triesLeft > 0) {
            WhenShown<T>(context, answer, shown, triesLeft - 1);
        } else {
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " came up";
        }
    });
}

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

/// What the replace question showed, if it came.
struct Question {
    bool Shown = false;
    QString Text;
    QString Caption;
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
        // Waits still pending end here, and the next start gets its own.
        waits = std::make_unique<QObject>();
        PlannerFixture::TearDown();
    }

    template <typename T> void WhenShown(std::function<void(T&)> answer, bool* shown = nullptr) {
        ::WhenShown<T>(waits.get(), std::move(answer), shown);
    }

    /// Answers the next question box with answer, recording what it asked.
    void AnswerQuestion(Question& question, std::function<void(QMessageBox&)> answer) {
        WhenShown<QMessageBox>(
            [&question, answer](QMessageBox& box) {
                question.Text = box.text();
                question.Caption = box.windowTitle();
                answer(box);
            },
            &question.Shown);
    }

    /// Copy Meal from (day, meal) to (day, meal), rows counted from 0, then
    /// Enter.
    void CopyMealWith(int fromDay, int fromMeal, int toDay, int toMeal) {
        WhenShown<planner::CopyMealDialog>([=](planner::CopyMealDialog& dialog) {
            Pick(dialog.FromDay(), fromDay);
            Pick(dialog.FromMeal(), fromMeal);
            Pick(dialog.ToDay(), toDay);
            Pick(dialog.ToMeal(), toMeal);
            PressKey(dialog, Qt::Key_Return);
        });
        window->Dispatch(resources::CmCopyMeal);
    }

    /// Copy Day from a day to a day (row 7 is "All other days"), then Enter.
    void CopyDayWith(int fromDay, int toDay) {
        WhenShown<planner::CopyDayDialog>([=](planner::CopyDayDialog& dialog) {
            Pick(dialog.FromDay(), fromDay);
            Pick(dialog.ToDay(), toDay);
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

    std::unique_ptr<QObject> waits = std::make_unique<QObject>();
};
