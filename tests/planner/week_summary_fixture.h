#pragma once

// The Week Summary window in the program's own main window, over settings of
// the test's own: its table's cells as the eye and a screen reader get them.

#include "copy_fixture.h"

#include "planner/week_glance.h"
#include "planner/week_summary_window.h"

#include <QAccessible>
#include <QFile>
#include <QTableWidget>

#include <string>

class WeekSummaryFixture : public CopyFixture {
protected:
    void SetUp() override {
        // The goals of the test, never the user's.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfigFolder()));
    }
    void TearDown() override {
        CopyFixture::TearDown();
        qunsetenv("XDG_CONFIG_HOME");
    }

    QString ConfigFolder() const { return QFile::decodeName((folder.Path() / "config").c_str()); }
    QString GoalsFile() const { return ConfigFolder() + QStringLiteral("/gramwise/goals.conf"); }

    planner::WeekSummaryWindow* Summary() const {
        auto* glance = window->findChild<planner::WeekGlance*>();
        return glance != nullptr ? glance->Window() : nullptr;
    }

    QTableWidget& Table() const { return Summary()->Table(); }

    std::string Cell(int row, int column) const {
        return Table().item(row, column)->text().toStdString();
    }

    /// What a screen reader reads for a cell.
    std::string SpokenName(int row, int column) const {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&Table());
        EXPECT_NE(table, nullptr);
        EXPECT_NE(table->tableInterface(), nullptr);
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
        EXPECT_NE(cell, nullptr);
        return cell->text(QAccessible::Name).toStdString();
    }
};
