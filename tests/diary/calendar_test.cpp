/*
 * Checks the calendar arithmetic on Date, which counts days from 1970-01-01, against known days, a
 * walk through the years 1 to 9999, texts that are no date, dates past both ends and the starts of
 * weeks. Most tests go from text to a day count and back, so reading and writing check one
 * another. The last test changes TZ for the whole process and puts it back before it compares
 * anything.
 */
#include "diary/calendar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace diary {
namespace {

struct KnownDay {
    const char* Text;
    int Days;
    // Counted from 1 for Monday, so 1970-01-01, a Thursday, has 4.
    int Weekday;
};

// Days counted from 1970-01-01 and weekdays as any almanac gives them.
constexpr KnownDay KnownDays[] = {
    {"1970-01-01", 0, 4},       {"1969-12-31", -1, 3},      {"2000-02-29", 11016, 2},
    {"2000-03-01", 11017, 3},   {"1900-03-01", -25508, 4},  {"2027-01-05", 20823, 2},
    {"0001-01-01", -719162, 1}, {"9999-12-31", 2932896, 5}, {"2024-12-31", 20088, 2},
};

TEST(Calendar, KnownDaysReadWriteAndFallOnTheirWeekday) {
    for (const KnownDay& day : KnownDays) {
        SCOPED_TRACE(day.Text);
        const auto date = ReadDateText(day.Text);
        ASSERT_TRUE(date.has_value());
        EXPECT_EQ(date->Days, day.Days);
        EXPECT_EQ(DateText(*date), day.Text);
        EXPECT_EQ(DayOfWeek(*date), day.Weekday);
    }
}

TEST(Calendar, EveryDayOfFourDigitYearsGoesToTextAndBack) {
    const Date first = *DateOf(FirstCivilDate);
    const Date last = *DateOf(LastCivilDate);
    // Lies before the first four-digit year, but is not compared with: the walk starts on
    // 0001-01-01, a first of the month.
    Date previous = AddDays(first, -1);
    // The walk covers 3'652'059 days, from -719162 to 2932896, so the checks inside assert and
    // stop at the first wrong day instead of reporting thousands.
    for (Date date = first; date <= last; date = AddDays(date, 1)) {
        const CivilDate parts = PartsOf(date);
        ASSERT_EQ(DateOf(parts), date) << DateText(date);
        ASSERT_EQ(ReadDateText(DateText(date)), date) << DateText(date);
        // Each day follows the one before: a day later, or the first of a month.
        const CivilDate before = PartsOf(previous);
        if (parts.Day != 1) {
            ASSERT_EQ(parts.Day, before.Day + 1) << DateText(date);
        }
        previous = date;
    }
}

TEST(Calendar, TextThatIsNoDayIsRefused) {
    for (const char* text :
         {"", "2027-1-05", "2027-01-5", "27-01-05", "2027/01/05", "2027-13-01", "2027-00-10",
          "2027-01-00", "2027-02-29", "1900-02-29", "2027-04-31", "0000-01-01", "+027-01-05",
          "2027-01-05 ", " 2027-01-05", "2027-01-0x", "20270105", "2027-01-05T00"}) {
        EXPECT_FALSE(ReadDateText(text).has_value()) << '"' << text << '"';
    }
    // The same day is refused above for 2027 and 1900. 2024 divides by 4 and 2000 by 400, but 1900
    // divides by 100 and not by 400, so it has no leap day.
    EXPECT_TRUE(ReadDateText("2024-02-29").has_value());
    EXPECT_TRUE(ReadDateText("2000-02-29").has_value());
}

TEST(Calendar, DatesBeyondFourDigitYearsAreWrittenWholeAndClampedForGoingOn) {
    const Date last = *DateOf(LastCivilDate);
    const Date first = *DateOf(FirstCivilDate);
    EXPECT_EQ(DateText(AddDays(last, 1)), "10000-01-01");
    EXPECT_EQ(DateText(AddDays(first, -1)), "0000-12-31");
    EXPECT_EQ(DateText(AddDays(first, -366)), "0000-01-01"); // year 0 leaps
    EXPECT_EQ(DateText(AddDays(first, -367)), "-0001-12-31");
    EXPECT_FALSE(ReadDateText(DateText(AddDays(last, 1))).has_value());
    EXPECT_EQ(ClampedDate(AddDays(last, 1)), last);
    EXPECT_EQ(ClampedDate(AddDays(first, -1)), first);
    EXPECT_EQ(ClampedDate(Date{20823}), Date{20823});
}

TEST(Calendar, WeekStartsOnTheDayTheLocaleBeginsItsWeeks) {
    // A Tuesday, weekday 2. The start is the last day on or before it with the weekday asked for:
    // for 6 that is (2 - 6 + 7) % 7 = 3 days back, 2027-01-02.
    const Date tuesday = *ReadDateText("2027-01-05");
    EXPECT_EQ(DateText(WeekStart(tuesday, 1)), "2027-01-04"); // Monday
    EXPECT_EQ(DateText(WeekStart(tuesday, 7)), "2027-01-03"); // Sunday
    EXPECT_EQ(DateText(WeekStart(tuesday, 6)), "2027-01-02"); // Saturday
    EXPECT_EQ(DateText(WeekStart(tuesday, 2)), "2027-01-05"); // the day itself
    EXPECT_EQ(DateText(WeekStart(*ReadDateText("1969-12-31"), 1)), "1969-12-29");
}

// Today is the local calendar's date: a zone far east of UTC and one far
// west give dates a day apart for most of each day, and the date follows
// the zone, not UTC.
TEST(Calendar, TodayIsTheDateInTheZoneNow) {
    const char* saved = std::getenv("TZ");
    // Copied, because the pointer from getenv may no longer hold the old value once setenv has
    // run.
    const std::string before = saved ? saved : "";
    const auto dateIn = [](const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
        return Today();
    };
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The C library counts tm_year from 1900 and tm_mon from 0.
    const Date utcDate = *DateOf(CivilDate{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday});
    // POSIX zone texts give what is added to local time to reach UTC, so UTC-14 is 14 hours ahead
    // of UTC and UTC+12 is 12 hours behind.
    const Date east = dateIn("UTC-14");
    const Date west = dateIn("UTC+12");
    const Date zero = dateIn("UTC0");
    // Restored before the checks, so that later tests in the process see the old zone. A TZ that
    // was not set is removed, since any value left there would override the system's zone.
    if (saved) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    EXPECT_EQ(zero, utcDate);
    EXPECT_GE(east, utcDate);
    EXPECT_LE(west, utcDate);
    // The two clocks are 26 hours apart, more than a day, so their dates differ at any moment.
    EXPECT_GE(east.Days - west.Days, 1);
}

} // namespace
} // namespace diary
