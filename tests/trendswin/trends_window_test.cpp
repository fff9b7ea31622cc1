// Trends through the Diary menu of a real main window, over entries logged
// in its own database: the bars, the 7-day averages, the goal's marks and
// the words a screen reader gets, against sums worked out here.
#include "goalstore/goals_store.h"
#include "trends_fixture.h"
#include "trendswin/trend_chart.h"

#include <QAccessible>
#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>

#include <fstream>
#include <iterator>
#include <map>

namespace {

using testsupport::Food;

const std::vector<nutrition::FoodItem> Table = {Food("Apple, raw, 1 medium", 81, 0.5)};

// Days and months written out, so that the test's dates owe nothing to the
// window's way of writing them.
const char* const WeekDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                "Friday", "Saturday", "Sunday"};
const char* const Months[] = {"January",   "February", "March",    "April",
                              "May",       "June",     "July",     "August",
                              "September", "October",  "November", "December"};

std::string Words(const QDate& day) {
    return std::string(WeekDays[day.dayOfWeek() - 1]) + " " + std::to_string(day.day()) + " " +
           Months[day.month() - 1] + " " + std::to_string(day.year());
}

// Thousandths to whole units, half away from zero, as a total is shown.
long long Whole(long long thousandths) {
    return (thousandths + 500) / 1000;
}

// The mean of sum over days, in thousandths, half away from zero.
long long Mean(long long sum, long long days) {
    return (2 * sum + days) / (2 * days);
}

class TrendsWindowTest : public TrendsFixture {
protected:
    static std::string Spoken(const trendswin::TrendsWindow& trends, int row) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&trends.BarList());
        if (list == nullptr || list->child(row) == nullptr) {
            return "(no accessible row " + std::to_string(row) + ")";
        }
        return list->child(row)->text(QAccessible::Name).toStdString();
    }

    /// Presses Down in chooser until it shows text; false when it never does.
    static bool ChooseByKeys(QComboBox& chooser, const char* text) {
        chooser.setFocus();
        while (chooser.currentText() != QString::fromUtf8(text)) {
            const int before = chooser.currentIndex();
            QTest::keyClick(&chooser, Qt::Key_Down);
            if (chooser.currentIndex() == before) {
                return false;
            }
        }
        return true;
    }

    static std::string Cell(const trendswin::TrendsWindow& trends, int row, int column) {
        const QTableWidgetItem* item = trends.WeekTable().item(row, column);
        return item != nullptr ? item->text().toStdString() : "(empty)";
    }
};

// The month's first day and the two days before it lie in every three
// months' range that ends today.
TEST_F(TrendsWindowTest, ThreeMonthsShowADayABarWithSevenDayAveragesAcrossAMonthBoundary) {
    Start(Table);
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    const QDate last = first.addDays(-1);
    const QDate lastButOne = first.addDays(-2);
    Log({Eaten(lastButOne, "Porridge", 1'000, {{Calories, 1'800'000}}),
         // 1.5 x 1333 = 1999.5 and 0.5 x 96 = 48: 2047.5, shown 2048.
         Eaten(last, "Stew", 1'500, {{Calories, 1'333'000}}),
         Eaten(last, "Apple", 500, {{Calories, 96'000}}),
         Eaten(first, "Feast", 1'000, {{Calories, 2'500'000}})});

    trendswin::TrendsWindow& trends = Open();
    trends.SetPeriod(diary::TrendPeriod::ThreeMonths);
    const QDate rangeFirst = today.addMonths(-3).addDays(1);
    const int days = static_cast<int>(rangeFirst.daysTo(today)) + 1;
    ASSERT_EQ(trends.BarList().count(), days);
    EXPECT_FALSE(trends.Shown().ByWeek);
    EXPECT_EQ(trends.RangeText().text().toStdString(), "Calories (kcal) from " + Words(rangeFirst) +
                                                           " to " + Words(today) + ": 3 of " +
                                                           std::to_string(days) + " days logged");

    const auto row = [&](const QDate& day) { return static_cast<int>(rangeFirst.daysTo(day)); };
    // 7-day averages of the logged days only: 1800; (1800 + 2047.5) / 2 =
    // 1923.75; (1800 + 2047.5 + 2500) / 3 = 2115.83.
    EXPECT_EQ(Spoken(trends, row(lastButOne)),
              Words(lastButOne) +
                  ": Calories 1800 kcal, within the goal of 2000 kcal; 7-day average 1800");
    EXPECT_EQ(Spoken(trends, row(last)),
              Words(last) + ": Calories 2048 kcal, over the goal of 2000 kcal; 7-day average 1924");
    EXPECT_EQ(Spoken(trends, row(first)),
              Words(first) +
                  ": Calories 2500 kcal, over the goal of 2000 kcal; 7-day average 2116");
    const QDate before = lastButOne.addDays(-1);
    EXPECT_EQ(Spoken(trends, row(before)), Words(before) + ": nothing logged");

    // The chart: a day not logged has no bar, a higher total a taller one,
    // and the marks are the goal's.
    const trendswin::TrendChart& chart = trends.Chart();
    EXPECT_TRUE(chart.BarRect(static_cast<std::size_t>(row(before))).isEmpty());
    const QRect low = chart.BarRect(static_cast<std::size_t>(row(lastButOne)));
    const QRect high = chart.BarRect(static_cast<std::size_t>(row(first)));
    EXPECT_LT(high.top(), low.top());
    EXPECT_EQ(high.bottom(), low.bottom());
    const auto& bars = trends.Shown().Bars;
    EXPECT_EQ(bars[static_cast<std::size_t>(row(lastButOne))].Mark, goals::GoalMark::Within);
    EXPECT_EQ(bars[static_cast<std::size_t>(row(last))].Mark, goals::GoalMark::Over);
    EXPECT_EQ(bars[static_cast<std::size_t>(row(first))].Mark, goals::GoalMark::Over);
    EXPECT_TRUE(messages.Texts().empty());
}

// The goals are the kept ones; a nutrient of another group is chosen by
// keyboard, and its bar is marked under its least or over its most.
TEST_F(TrendsWindowTest, BarsAreHeldToTheKeptGoalsOfTheChosenNutrient) {
    Start(Table);
    goals::DailyGoals kept;
    kept.Calories = 1800;
    ASSERT_TRUE(goalstore::SaveGoals(kept, GoalsFile()));
    const QDate today = QDate::currentDate();
    Log({Eaten(today, "Soup", 1'000,
               {{Protein, 42'500}, {Calories, 1'900'000}, {307, 2'400'000}})});

    trendswin::TrendsWindow& trends = Open();
    const int todayRow = trends.BarList().count() - 1;
    ASSERT_EQ(todayRow, 27);
    EXPECT_EQ(Spoken(trends, todayRow),
              Words(today) +
                  ": Calories 1900 kcal, over the goal of 1800 kcal; 7-day average 1900");

    // Minerals, then down to Sodium, by keyboard.
    ASSERT_TRUE(ChooseByKeys(trends.GroupChooser(), "Minerals"));
    ASSERT_TRUE(ChooseByKeys(trends.NutrientChooser(), "Sodium, Na (mg)"));
    EXPECT_EQ(trends.Nutrient(), 307);
    EXPECT_EQ(Spoken(trends, todayRow),
              Words(today) +
                  ": Sodium, Na 2400 mg, over the goal of at most 2300 mg; 7-day average 2400");
    EXPECT_EQ(trends.Shown().Bars.back().Mark, goals::GoalMark::Over);

    trends.SetNutrient(Protein);
    EXPECT_EQ(trends.GroupChooser().currentText().toStdString(), "Food label");
    EXPECT_EQ(Spoken(trends, todayRow),
              Words(today) + ": Protein 42.50 g, under the goal of at least 50.00 g; 7-day "
                             "average 42.50");
    EXPECT_EQ(trends.Shown().Bars.back().Mark, goals::GoalMark::Under);
    EXPECT_EQ(Cell(trends, trends.WeekTable().rowCount() - 1, 3), "\u25BC under");

    // Esc closes the window; Trends again reads the diary as it is now.
    QTest::keyClick(&trends, Qt::Key_Escape);
    EXPECT_FALSE(trends.isVisible());
    Log({Eaten(today, "Egg", 1'000, {{Protein, 7'500}})});
    trendswin::TrendsWindow& again = Open();
    EXPECT_EQ(&again, &trends);
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(Spoken(again, todayRow),
              Words(today) + ": Protein 50.00 g, within the goal of at least 50.00 g; 7-day "
                             "average 50.00");
    EXPECT_TRUE(messages.Texts().empty());
}

// A year of two meals a day, every ninth day not logged: a bar a week, and
// each week's average of its logged days in the table.
TEST_F(TrendsWindowTest, AYearOfEntriesShowsAWeekABarAndEachWeeksAverage) {
    Start(Table);
    const QDate today = QDate::currentDate();
    std::vector<diary::Entry> entries;
    std::map<qint64, long long> dayTotals; // thousandths, by days from today
    for (int back = 0; back < 365; ++back) {
        if (back % 9 == 4) {
            continue;
        }
        const long long breakfast = 400 + (back * 37) % 300;
        const long long dinner = 1000 + (back % 5) * 11;
        const QDate day = today.addDays(-back);
        entries.push_back(Eaten(day, "Breakfast", 1'000, {{Calories, breakfast * 1000}}));
        entries.push_back(Eaten(day, "Dinner", 1'250, {{Calories, dinner * 1000}}));
        dayTotals[-back] = breakfast * 1000 + dinner * 1250;
    }
    Log(entries);

    trendswin::TrendsWindow& trends = Open();
    trends.SetPeriod(diary::TrendPeriod::Year);
    EXPECT_TRUE(trends.Shown().ByWeek);

    const QDate rangeFirst = today.addYears(-1).addDays(1);
    const int firstDay = static_cast<int>(QLocale::system().firstDayOfWeek());
    QDate weekStart = rangeFirst;
    while (weekStart.dayOfWeek() != firstDay) {
        weekStart = weekStart.addDays(-1);
    }
    struct Week {
        QDate Start;
        int Days = 0;
        int Logged = 0;
        long long Sum = 0;
    };
    std::vector<Week> weeks;
    for (QDate start = weekStart; start <= today; start = start.addDays(7)) {
        Week week{start};
        for (QDate day = std::max(start, rangeFirst); day <= today && day < start.addDays(7);
             day = day.addDays(1)) {
            ++week.Days;
            if (const auto found = dayTotals.find(today.daysTo(day)); found != dayTotals.end()) {
                ++week.Logged;
                week.Sum += found->second;
            }
        }
        weeks.push_back(week);
    }
    ASSERT_EQ(trends.WeekTable().rowCount(), static_cast<int>(weeks.size()));
    ASSERT_EQ(trends.BarList().count(), static_cast<int>(weeks.size()));
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        const Week& week = weeks[i];
        const int row = static_cast<int>(i);
        const std::string average = std::to_string(Whole(Mean(week.Sum, week.Logged)));
        EXPECT_EQ(Cell(trends, row, 1),
                  std::to_string(week.Logged) + " of " + std::to_string(week.Days))
            << "week " << i;
        EXPECT_EQ(Cell(trends, row, 2), average) << "week " << i;
        const bool over = Whole(Mean(week.Sum, week.Logged)) > 2000;
        EXPECT_EQ(Spoken(trends, row), "Week of " + Words(std::max(week.Start, rangeFirst)) + ", " +
                                           std::to_string(week.Logged) + " of " +
                                           std::to_string(week.Days) +
                                           " days logged: average Calories " + average + " kcal, " +
                                           (over ? "over" : "within") + " the goal of 2000 kcal")
            << "week " << i;
    }
    EXPECT_EQ(Cell(trends, 0, 0).substr(0, 3), std::string(WeekDays[firstDay - 1]).substr(0, 3));

    // Everything logged reaches back to the first entry (364 days back is
    // one of the days not logged).
    trends.SetPeriod(diary::TrendPeriod::Everything);
    EXPECT_EQ(trends.Shown().Range.First, DayOf(today.addDays(-363)));
    EXPECT_TRUE(messages.Texts().empty());
}

// A damaged database is named, the trend shows nothing logged, and the file
// is left as it was.
TEST_F(TrendsWindowTest, ADamagedDiaryIsToldAndNeverWritten) {
    Start(Table);
    const auto database = folder.Path() / "gramwise.db";
    const std::string damaged(4096, 'x');
    std::ofstream(database, std::ios::binary) << damaged;

    trendswin::TrendsWindow& trends = Open();
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string told = messages.Texts()[0];
    EXPECT_EQ(told.rfind("Cannot read the diary for its trends: " + database.string(), 0), 0u)
        << told;
    for (const diary::TrendBar& bar : trends.Shown().Bars) {
        EXPECT_EQ(bar.Days.LoggedDays, 0);
    }
    // Choosing again tells no more, until Trends is opened again.
    trends.SetPeriod(diary::TrendPeriod::Year);
    EXPECT_EQ(messages.Texts().size(), 1u);
    std::ifstream file(database, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), damaged);
}

} // namespace
