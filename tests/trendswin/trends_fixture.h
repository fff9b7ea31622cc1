#pragma once

// A real main window with the Trends command, its diary in the program
// folder's user's database and its goals in a settings folder of the test.

#include "main_window_fixture.h"
#include "nutrientswin/food_nutrients.h"
#include "resources/command_ids.h"
#include "trendswin/attach_trends.h"
#include "trendswin/trends_window.h"
#include "userdb/diary_store.h"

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

    /// The diary's date of day.
    static diary::Date DayOf(const QDate& day) {
        return diary::Date{static_cast<std::int32_t>(QDate(1970, 1, 1).daysTo(day))};
    }

    /// An entry of servings (in thousandths) of a food holding perServing.
    static diary::Entry Eaten(const QDate& day, std::string name, nutrition::Thousandths servings,
                              std::vector<diary::Value> perServing) {
        diary::Entry entry;
        entry.Day = DayOf(day);
        entry.Name = std::move(name);
        entry.Eaten = {servings, diary::AmountUnit::Servings};
        entry.Food.PerServing = std::move(perServing);
        return entry;
    }

    /// Logs entries in the program's own diary, in one change.
    void Log(const std::vector<diary::Entry>& entries) {
        userdb::DiaryStore store(nutrientswin::NutrientsOf(*window)->Database());
        const auto logged = store.LogMany(entries);
        ASSERT_TRUE(logged.Ok()) << logged.Problem->Message();
    }

    /// Trends from the Diary menu's command.
    trendswin::TrendsWindow& Open() {
        window->Dispatch(resources::CmTrends);
        trendswin::TrendsWindow* trends = trendswin::TrendsOf(*window);
        EXPECT_NE(trends, nullptr);
        return *trends;
    }
};
