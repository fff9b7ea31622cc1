#pragma once

// The numbers behind the diary's trends: one nutrient's daily totals over a
// stretch of days, as bars, a 7-day average, the goal and a table of weeks.
// The window draws and names them; nothing here knows of Qt.
//
// Every mean is over the days that have entries, never over the calendar:
// a day not logged is a day the user did not write down, not a day of 0
// calories, and counting it as 0 would pull a week of three logged days of
// 2000 kcal down to 857. So a week's bar, a week's row and the 7-day
// average all divide the logged days' sum by the number of logged days, in
// thousandths, rounded once half away from zero.

#include "diary/calendar.h"
#include "diary/diary_entry.h"

#include "goals/daily_goals.h"
#include "goals/nutrient_goals.h"
#include "nutrition/thousandths.h"

#include <optional>
#include <span>
#include <vector>

namespace diary {

/// One logged day's total of the nutrient: days without entries have none.
struct DaySum {
    Date Day;
    nutrition::NutrientSum Sum;

    friend bool operator==(const DaySum&, const DaySum&) = default;
};

/// The stretch a trend shows, each ending today.
enum class TrendPeriod {
    /// 28 days.
    FourWeeks,
    /// From the day after the same date three months before (the month's
    /// last day where that month is shorter).
    ThreeMonths,
    /// From the day after the same date a year before (28 February for
    /// the 29th): 365 or 366 days.
    Year,
    /// From the first logged day, or today when nothing is logged.
    Everything,
};

/// The days of period ending today; days holds the logged days in date
/// order (only Everything looks at it).
DateRange RangeOf(TrendPeriod period, Date today, std::span<const DaySum> days);

/// Days First to Last within the trend's range and what was logged there.
struct Stretch {
    Date First;
    Date Last;
    /// How many of its days have entries.
    int LoggedDays = 0;
    /// The mean of its logged days, rounded once; a sum with parts not
    /// known makes the mean "at least" (its NotKnownCount is theirs added
    /// up). None when no day is logged.
    std::optional<nutrition::NutrientSum> Mean;

    friend bool operator==(const Stretch&, const Stretch&) = default;
};

/// One bar: a day, or a week cut to the range. A bar of no logged day is
/// not drawn.
struct TrendBar {
    Stretch Days;
    /// How the bar stands against the goal, compared as shown (Within
    /// without a goal and for a bar not drawn).
    goals::GoalMark Mark = goals::GoalMark::Within;

    friend bool operator==(const TrendBar&, const TrendBar&) = default;
};

/// The 7-day average of a day: the mean of the logged days among it and
/// the six before it (which may lie before the range); none when none of
/// the seven is logged.
struct DayAverage {
    Date Day;
    std::optional<nutrition::NutrientSum> Average;

    friend bool operator==(const DayAverage&, const DayAverage&) = default;
};

/// A row of the table of weeks: the week's first day (before the range
/// for a first week cut short) and its days within the range.
struct WeekAverage {
    Date WeekStart;
    Stretch Days;

    friend bool operator==(const WeekAverage&, const WeekAverage&) = default;
};

/// Everything a trend's chart and table show.
struct Trend {
    DateRange Range;
    /// Whether the bars are weeks: for a range longer than three months.
    bool ByWeek = false;
    std::vector<TrendBar> Bars;
    /// One for each day of the range, in order.
    std::vector<DayAverage> Averages;
    /// The goal's line or lines: the nutrient's least and most, or the
    /// daily goal of calories or cholesterol as a most.
    goals::NutrientGoal Goal;
    /// Every week that meets the range, in order, weeks starting on the
    /// first day the trend was given.
    std::vector<WeekAverage> Weeks;
};

/// The trend of nutrient number over period ending today, from days (the
/// logged days' totals in date order, each date once; days outside the
/// range count only for the first days' 7-day averages), weeks beginning on
/// firstDay (1 Monday to 7 Sunday, the locale's), held to goals.
Trend TrendOf(int number, std::span<const DaySum> days, TrendPeriod period, Date today,
              int firstDay, const goals::DailyGoals& goals);

} // namespace diary
