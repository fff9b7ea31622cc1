#pragma once

// Calendar dates for the diary: a date's year, month and day, its text in
// files ("2027-01-05"), its day of the week, and the date of today on this
// machine's clock and zone.

#include "diary/diary_entry.h"

#include <optional>
#include <string>
#include <string_view>

namespace diary {

/// A date's parts in the Gregorian calendar: month 1-12, day 1-31.
struct CivilDate {
    int Year = 1970;
    int Month = 1;
    int Day = 1;

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

/// The earliest and latest dates the diary takes: years 1 to 9999, all a
/// four-digit year can write.
inline constexpr CivilDate FirstCivilDate{1, 1, 1};
inline constexpr CivilDate LastCivilDate{9999, 12, 31};

/// The date of parts; nothing when they name no day of years 1 to 9999
/// (February 30th, month 13).
std::optional<Date> DateOf(const CivilDate& parts);
/// The parts of date.
CivilDate PartsOf(Date date);

/// date, or the first or last date the diary takes when it lies beyond:
/// a day before or after is as far as one goes.
Date ClampedDate(Date date);

/// The date as files write it: "2027-01-05"; a year past 9999 (which no
/// file holds) with all its digits.
std::string DateText(Date date);
/// A date written as DateText writes it, and nothing else: four digits,
/// two, two, between dashes, naming a real day. Nothing for other text.
std::optional<Date> ReadDateText(std::string_view text);

/// The day of the week: 1 Monday to 7 Sunday, as ISO 8601 counts them.
int DayOfWeek(Date date);
/// The first day of the week holding date, for weeks that begin on
/// firstDay (1 Monday to 7 Sunday).
Date WeekStart(Date date, int firstDay);

/// Today's date on this machine's clock, in its zone now.
Date Today();

/// The dates from First to Last, both included: a trend's days, a file's
/// dates.
struct DateRange {
    Date First;
    Date Last;

    bool Holds(Date date) const { return First <= date && date <= Last; }

    friend bool operator==(const DateRange&, const DateRange&) = default;
};

/// date moved by days.
constexpr Date AddDays(Date date, int days) {
    return Date{date.Days + days};
}

} // namespace diary
