#pragma once

// A real main window over a real data file in a temporary program folder.

#include "gui_test_support.h"
#include "mainwin/food_list_pane.h"
#include "mainwin/main_window.h"
#include "mainwin/start_up.h"
#include "platform/window/control_id.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class MainWindowFixture : public ::testing::Test {
protected:
    /// Starts the program on a data file holding foods, totals and week, and
    /// shows its window.
    void Start(const std::vector<nutrition::FoodItem>& foods,
               const nutrition::NutrientValues& totals = {},
               const nutrition::WeeklyMenu& week = {}) {
        folder.WriteDataFile(foods, totals, week);
        state = mainwin::StartUp(folder.Path());
        ASSERT_NE(state, nullptr);
        window = std::make_unique<mainwin::MainWindow>(*state);
        Attach(*window);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    /// Adds a subsystem's commands to the window before it is shown.
    virtual void Attach(mainwin::MainWindow&) {}

    void TearDown() override {
        if (window) {
            window->hide();
        }
        window.reset();
    }

    mainwin::FoodListPane* Pane() const { return window->Pane(); }
    QScrollBar* Bar() const { return window->FoodScrollBar(); }

    QPushButton* Button(int id) const {
        return platform::FindControlAs<QPushButton>(window.get(), id);
    }

    /// The four value texts, top to bottom: label 306, then the three
    /// labels 308 in the order the window made them.
    std::vector<std::string> TotalsTexts() const {
        std::vector<std::string> texts;
        for (const int id : {306, 308}) {
            for (QObject* label : platform::FindControls(window.get(), id)) {
                texts.push_back(qobject_cast<QLabel*>(label)->text().toStdString());
            }
        }
        return texts;
    }

    /// Clicks the pane at a row's height.
    void ClickRow(int row, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Pane(), button, {}, QPoint(100, 5 + 14 * row + 7));
    }

    int Selected() const { return state->Selection.SelectedIndex; }
    int TopRow() const { return state->Selection.TopRow; }

    testsupport::ProgramFolder folder;
    testsupport::MessageRecorder messages;
    testsupport::ExitRecorder exits;
    std::unique_ptr<mainwin::ProgramState> state;
    std::unique_ptr<mainwin::MainWindow> window;
};
