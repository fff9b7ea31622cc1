#pragma once

// The real program's main window with its menu planner, over a real data
// file in a temporary program folder.

#include "gui_test_support.h"
#include "main_window_fixture.h"
#include "mainwin/food_list_pane.h"
#include "mainwin/main_window.h"
#include "mainwin/start_up.h"
#include "meal_test_support.h"
#include "nutrition/data_file.h"
#include "nutrition/file_io.h"
#include "nutrition/meal_record.h"
#include "planner/attach_planner.h"
#include "planner/meal_planner.h"
#include "planner/meal_window.h"
#include "platform/window/control_id.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class PlannerFixture : public MainWindowFixture {
protected:
    /// Starts the program, with its menu planner, on a data file holding
    /// foods and week.
    void Start(const std::vector<nutrition::FoodItem>& foods,
               const nutrition::WeeklyMenu& week = {}) {
        MainWindowFixture::Start(foods, {}, week);
    }

    void Attach(mainwin::MainWindow& mainWindow) override { planner::AttachPlanner(mainWindow); }

    planner::MealPlanner& Planner() const {
        auto* planner = window->findChild<planner::MealPlanner*>();
        EXPECT_NE(planner, nullptr);
        return *planner;
    }
    planner::MealSelection& Selection() const { return Planner().Selection(); }
    planner::MealWindow* Meal() const { return Planner().Window(); }

    QListWidget* List() const { return platform::FindControlAs<QListWidget>(Meal(), 313); }
    QPushButton* DeleteButton() const { return platform::FindControlAs<QPushButton>(Meal(), 314); }

    /// The list's entries as the user sees them, top to bottom.
    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        for (int row = 0; row < List()->count(); ++row) {
            entries.push_back(List()->item(row)->text().toLatin1().toStdString());
        }
        return entries;
    }

    /// The meal window's four value texts: calories, fat, cholesterol,
    /// percent fat.
    std::vector<std::string> Values() const {
        std::vector<std::string> texts;
        for (const int id : {316, 318, 320, 322}) {
            texts.push_back(
                platform::FindControlAs<QLabel>(Meal(), id)->text().toLatin1().toStdString());
        }
        return texts;
    }

    /// Selects the food of that name in the food list and presses Add.
    void AddFood(const std::string& name) {
        const auto found = state->Foods.Search(Padded(name));
        ASSERT_TRUE(found.Found) << name;
        window->Pane()->SelectIndex(found.Index);
        QTest::mouseClick(platform::FindControlAs<QPushButton>(window.get(), 301), Qt::LeftButton);
    }

    /// Selects the list entry in row and presses Delete.
    void DeleteRow(int row) {
        List()->setCurrentRow(row);
        QTest::mouseClick(DeleteButton(), Qt::LeftButton);
    }

    const nutrition::MealRecord& Slot(int slot) const {
        return state->Menu[static_cast<std::size_t>(slot - 1)];
    }
};
