#pragma once

// A real main window with the Trends command, its diary in the program
// folder's user's database and its goals in a settings folder of the test.

#include "diary_log.h"
#include "main_window_fixture.h"
#include "resources/command_ids.h"
#include "trendswin/attach_trends.h"
#include "trendswin/trends_window.h"

#include <QDate>
#include <QFile>

#include <string>
#include <vector>

class TrendsFixture : public MainWindowFixture {
protected:
    static constexpr int Calories = 208;
    static constexpr int Protein = 203;

    void SetUp() override { qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfigFolder())); }
    void TearDown() override {
        MainWindowFixture::TearDown();
        qunsetenv("XDG_CONFIG_HOME");
    }
    void Attach(mainwin::MainWindow& main) override { trendswin::AttachTrends(main); }

    QString ConfigFolder() const { return QFile::decodeName((folder.Path() / "config").c_str()); }
    QString GoalsFile() const { return ConfigFolder() + QStringLiteral("/gramwise/goals.conf"); }

    static diary::Date DayOf(const QDate& day) { return testsupport::DiaryDate(day); }
    static diary::Entry Eaten(const QDate& day, std::string name, nutrition::Thousandths servings,
                              std::vector<diary::Value> perServing) {
        return testsupport::Eaten(day, std::move(name), servings, std::move(perServing));
    }
    void Log(const std::vector<diary::Entry>& entries) {
        testsupport::LogInDiary(*window, entries);
    }

    /// Trends from the Diary menu's command.
    trendswin::TrendsWindow& Open() {
        window->Dispatch(resources::CmTrends);
        trendswin::TrendsWindow* trends = trendswin::TrendsOf(*window);
        EXPECT_NE(trends, nullptr);
        return *trends;
    }
};
