// The table of weeks begins each week on the locale's first day of the
// week. CTest runs this program under a locale of each kind (LC_ALL), and
// each run finds its own row of the table below.
#include "trends_fixture.h"

#include <QLocale>
#include <QTableWidget>

namespace {

using testsupport::Food;

struct LocaleWeek {
    const char* Locale;
    /// The first day of its weeks, 1 Monday to 7 Sunday.
    int FirstDay;
    const char* ShortName;
};

const LocaleWeek LocaleWeeks[] = {
    {"en_GB", 1, "Mon"},
    {"en_US", 7, "Sun"},
};

class WEEK_START_SUITE : public TrendsFixture {};

TEST_F(WEEK_START_SUITE, EachWeekOfTheTableBeginsOnTheLocalesFirstDay) {
    const QString locale = QLocale::system().name();
    const LocaleWeek* expected = nullptr;
    for (const LocaleWeek& row : LocaleWeeks) {
        if (locale == QLatin1String(row.Locale)) {
            expected = &row;
        }
    }
    ASSERT_NE(expected, nullptr) << "run under LC_ALL=en_GB.UTF-8 or en_US.UTF-8, not "
                                 << locale.toStdString();
    Start({Food("Apple, raw, 1 medium", 81, 0.5)});
    const QDate today = QDate::currentDate();
    Log({Eaten(today, "Toast", 1'000, {{Calories, 80'000}})});

    trendswin::TrendsWindow& trends = Open();
    const QTableWidget& weeks = trends.WeekTable();
    ASSERT_GE(weeks.rowCount(), 4);
    // The first week starts on or before the range's first day, 27 days ago.
    QDate start = today.addDays(-27);
    while (start.dayOfWeek() != expected->FirstDay) {
        start = start.addDays(-1);
    }
    for (int row = 0; row < weeks.rowCount(); ++row) {
        const QDate week = start.addDays(7 * row);
        EXPECT_EQ(weeks.item(row, 0)->text().toStdString(),
                  std::string(expected->ShortName) + " " + std::to_string(week.day()) + " " +
                      QLocale::c().monthName(week.month(), QLocale::ShortFormat).toStdString() +
                      " " + std::to_string(week.year()))
            << "row " << row;
    }
    EXPECT_EQ(weeks.item(weeks.rowCount() - 1, 1)->text().toStdString().substr(0, 2), "1 ");
}

} // namespace
