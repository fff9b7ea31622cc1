/*
 * Converts between days counted from 1970-01-01 and calendar dates in whole-number arithmetic, and
 * builds date texts and weeks on top. Parts and text from outside become a Date through DateOf,
 * which checks them before counting. The functions that take a Date do not check its range;
 * ClampedDate is there for callers that need it held. Today alone reads the clock and the zone.
 */
#include "diary/calendar.h"

#include <algorithm>
#include <ctime>

namespace diary {
namespace {

// Days from 1970-01-01 to a Gregorian date and back, by counting whole
// 400-year eras of 146097 days from 0000-03-01, so that the leap day ends
// each counted year.
constexpr int DaysFromCivil(int year, int month, int day) {
    // The counted year begins in March, so January and February belong to the one before:
    // 2000-02-29 is the last day of counted year 1999.
    year -= month <= 2 ? 1 : 0;
    // Division rounds toward zero, so a negative year is moved back first: year -1 gives era -1,
    // not 0.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    // Months count from March as 0. (153 * m + 2) / 5 is the days before month m: 31 for April
    // (1), 61 for May (2).
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

constexpr CivilDate CivilFromDays(int days) {
    days += 719468;
    const int era = (days >= 0 ? days : days - 146096) / 146097;
    const int dayOfEra = days - era * 146097;
    // Takes out the leap days so that dividing by 365 finds the right year. Day 1460, the leap day
    // ending the fourth year, becomes 1459 and gives year 3; undivided by the correction it would
    // give 4.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // The inverse of the month formula above: day 30 gives 0 (March), day 31 gives 1 (April).
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return CivilDate{yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(DaysFromCivil(2000, 3, 1) == 11017);
static_assert(CivilFromDays(11016) == CivilDate{2000, 2, 29});

constexpr bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int DaysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Has no check for overflow, so it is meant for short text; ReadDateText passes two or four
// digits. Empty text gives 0.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<Date> DateOf(const CivilDate& parts) {
    // The month is tested before DaysInMonth is reached, because that indexes its table with it.
    if (parts.Year < FirstCivilDate.Year || parts.Year > LastCivilDate.Year || parts.Month < 1 ||
        parts.Month > 12 || parts.Day < 1 || parts.Day > DaysInMonth(parts.Year, parts.Month)) {
        return std::nullopt;
    }
    return Date{DaysFromCivil(parts.Year, parts.Month, parts.Day)};
}

CivilDate PartsOf(Date date) {
    return CivilFromDays(date.Days);
}

Date ClampedDate(Date date) {
    static const Date first = *DateOf(FirstCivilDate);
    static const Date last = *DateOf(LastCivilDate);
    return std::clamp(date, first, last);
}

std::string DateText(Date date) {
    const CivilDate parts = PartsOf(date);
    const auto padded = [](int value, std::size_t width) {
        std::string digits = std::to_string(value < 0 ? -value : value);
        if (digits.size() < width) {
            digits.insert(0, width - digits.size(), '0');
        }
        return value < 0 ? "-" + digits : digits;
    };
    return padded(parts.Year, 4) + '-' + padded(parts.Month, 2) + '-' + padded(parts.Day, 2);
}

std::optional<Date> ReadDateText(std::string_view text) {
    // The length comes first, so that the indexing and the slices below stay inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = Digits(text.substr(0, 4));
    const auto month = Digits(text.substr(5, 2));
    const auto day = Digits(text.substr(8, 2));
    if (!year || !month || !day) {
        return std::nullopt;
    }
    return DateOf(CivilDate{*year, *month, *day});
}

// The second modulo brings negative remainders back into 0 to 6: day -4 gives -1, then 6, so
// 1969-12-28 is a Sunday, 7.
int DayOfWeek(Date date) {
    // 1970-01-01 was a Thursday, day 4.
    const int fromMonday = ((date.Days + 3) % 7 + 7) % 7;
    return fromMonday + 1;
}

Date WeekStart(Date date, int firstDay) {
    // For a Wednesday (3) in weeks from Sunday (7), -4 becomes 3 days back.
    const int back = ((DayOfWeek(date) - firstDay) % 7 + 7) % 7;
    return AddDays(date, -back);
}

Date Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return Date{DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)};
}

} // namespace diary
