#pragma once

// A real main window with the Diary menu's commands, over its data file and
// the user's database beside it, which the test reads back through a
// database object of its own.

#include "main_window_fixture.h"
#include "modal_answer.h"

#include "diarywin/attach_diary.h"
#include "diarywin/diary_window.h"
#include "nutrientswin/food_nutrients.h"
#include "platform/window/control_id.h"
#include "resources/command_ids.h"
#include "resources/diary_dialogs.h"
#include "userdb/diary_store.h"
#include "userdb/user_database.h"

#include "diary/calendar.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

class DiaryFixture : public MainWindowFixture {
protected:
    void Attach(mainwin::MainWindow& main) override {
        nutrientswin::AttachNutrients(main);
        diarywin::AttachDiary(main, [this] { return goals; });
    }

    static diary::Date Day(const char* text) { return *diary::ReadDateText(text); }

    /// The entries the diary holds for day, read by a database of the test's.
    std::vector<diary::Entry> Stored(const char* day) const {
        userdb::UserDatabase database(folder.Path());
        userdb::DiaryStore store(database);
        auto answer = store.EntriesOf(Day(day));
        EXPECT_TRUE(answer.Ok()) << answer.Problem->Message();
        return answer.Value;
    }

    nutrientswin::FoodNutrients& Values() { return *nutrientswin::NutrientsOf(*window); }

    /// Chooses the food at index of the food list.
    void Select(int index) { window->Table().ShowAtTop(index); }

    /// Log Food... of the selected food: the amount dialog answered with
    /// date, amount and unit (0 servings, 1 grams), then OK.
    void LogSelected(const char* date, const char* amount, int unit = 0) {
        auto answer = testsupport::AnswerModalTitled<QDialog>("Log Food", [&](QDialog& dialog) {
            Edit(dialog, resources::IdAmountDate)->setText(date);
            Edit(dialog, resources::IdAmountValue)->setText(amount);
            Combo(dialog, resources::IdAmountUnit)->setCurrentIndex(unit);
            Press(dialog, resources::IdAmountOk);
        });
        window->Dispatch(resources::CmLogFood);
        EXPECT_TRUE(answer.Answered());
        EXPECT_FALSE(answer.LeftOpen());
    }

    /// Copy From Date... answered with from and to, then OK.
    void CopyFromDate(const char* from, const char* to) {
        auto answer =
            testsupport::AnswerModalTitled<QDialog>("Copy From Date", [&](QDialog& dialog) {
                Edit(dialog, resources::IdDayFrom)->setText(from);
                Edit(dialog, resources::IdDayDate)->setText(to);
                Press(dialog, resources::IdDayOk);
            });
        window->Dispatch(resources::CmCopyFromDate);
        EXPECT_TRUE(answer.Answered());
        EXPECT_FALSE(answer.LeftOpen());
    }

    /// Log Planned Day... answered with the planned day (its index in the
    /// list: 1 for Monday) and the date, then OK.
    void LogPlannedDay(int plannedDay, const char* date) {
        auto answer =
            testsupport::AnswerModalTitled<QDialog>("Log Planned Day", [&](QDialog& dialog) {
                Combo(dialog, resources::IdDayFrom)->setCurrentIndex(plannedDay);
                Edit(dialog, resources::IdDayDate)->setText(date);
                Press(dialog, resources::IdDayOk);
            });
        window->Dispatch(resources::CmLogPlannedDay);
        EXPECT_TRUE(answer.Answered());
        EXPECT_FALSE(answer.LeftOpen());
    }

    /// Open Diary, and the window it opened.
    diarywin::DiaryWindow* OpenDiary() {
        window->Dispatch(resources::CmOpenDiary);
        auto* diary = window->findChild<diarywin::DiaryWindow*>();
        EXPECT_NE(diary, nullptr);
        EXPECT_TRUE(diary != nullptr && diary->isVisible());
        if (diary != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(diary));
            Activate(*diary);
        }
        return diary;
    }

    /// Makes window the active window, whose own keys then answer (the
    /// offscreen platform gives the activation back to no one in
    /// particular once a modal dialog has closed).
    static void Activate(QWidget& shown) {
        shown.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
    }

    /// The rows of the Diary window's entries, top to bottom.
    static std::vector<std::string> Rows(const diarywin::DiaryWindow& diary) {
        std::vector<std::string> rows;
        for (int row = 0; row < diary.EntryList()->count(); ++row) {
            rows.push_back(diary.EntryList()->item(row)->text().toStdString());
        }
        return rows;
    }

    static QLineEdit* Edit(const QWidget& dialog, int id) {
        auto* edit = platform::FindControlAs<QLineEdit>(&dialog, id);
        EXPECT_NE(edit, nullptr) << id;
        return edit;
    }
    static QComboBox* Combo(const QWidget& dialog, int id) {
        auto* combo = platform::FindControlAs<QComboBox>(&dialog, id);
        EXPECT_NE(combo, nullptr) << id;
        return combo;
    }
    static QLabel* Label(const QWidget& dialog, int id) {
        auto* label = platform::FindControlAs<QLabel>(&dialog, id);
        EXPECT_NE(label, nullptr) << id;
        return label;
    }
    static void Press(const QWidget& dialog, int id) {
        auto* button = platform::FindControlAs<QPushButton>(&dialog, id);
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }

    goals::DailyGoals goals;
};
