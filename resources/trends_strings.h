#pragma once

// Texts of the Trends window; UTF-8, %1, %2 filled in as QString::arg fills
// them.

namespace resources {

inline constexpr const char* TrendsCaption = "Trends";

/// The choosers' captions and the periods, in the order of TrendPeriod.
inline constexpr const char* TrendsPeriodCaption = "&Period:";
inline constexpr const char* TrendsGroupCaption = "Nutrient &group:";
inline constexpr const char* TrendsNutrientCaption = "&Nutrient:";
inline constexpr const char* TrendsPeriods[] = {"Last 4 weeks", "Last 3 months", "Last year",
                                                "Everything logged"};

/// A nutrient in the chooser and over the chart: its name and unit.
inline constexpr const char* TrendsNutrientName = "%1 (%2)";
/// The line over the chart: the nutrient, the first and last day, how many
/// days are logged of how many.
inline constexpr const char* TrendsRangeLine = "%1 from %2 to %3: %4 of %5 days logged";
/// How a date is written in the window and said by a screen reader, in
/// QDate's format letters: "Tuesday 5 January 2027".
inline constexpr const char* TrendsDateFormat = "dddd d MMMM yyyy";
/// The same, short, for the table and under the bars: "5 Jan".
inline constexpr const char* TrendsShortDateFormat = "d MMM";
/// A week's first day in the table of weeks: "Mon 4 Jan 2027".
inline constexpr const char* TrendsWeekDateFormat = "ddd d MMM yyyy";

/// What a screen reader says of a bar: the day (or the week), then what the
/// diary says of the total against its goal ("Energy 2350 kcal, over the
/// goal of 2000 kcal").
inline constexpr const char* TrendsDayBar = "%1: %2";
inline constexpr const char* TrendsWeekOf = "Week of %1";
inline constexpr const char* TrendsWeekBar = "%1, %2 of %3 days logged: average %4";
inline constexpr const char* TrendsNothingLogged = "%1: nothing logged";
/// Said after a bar's words when its 7-day average is known.
inline constexpr const char* TrendsSevenDays = "; 7-day average %1";

/// The names of the chart, the list of its bars and the table of weeks.
inline constexpr const char* TrendsChartName = "Chart of %1";
inline constexpr const char* TrendsBarsName = "Bars of the chart";
inline constexpr const char* TrendsWeeksName = "Averages of each week";
/// The chart's key, so that its lines are told apart without colour.
inline constexpr const char* TrendsKey =
    "Bars: %1. Solid line: 7-day average. Dashed line: goal. Hatched bar with \u25B2: over the "
    "goal; \u25BC: under it.";
inline constexpr const char* TrendsKeyDays = "a day each";
inline constexpr const char* TrendsKeyWeeks = "the average of each week's logged days";
/// Under a bar past its goal, and under one short of it.
inline constexpr const char* TrendsOverMark = "\u25B2";
inline constexpr const char* TrendsUnderMark = "\u25BC";

/// The table of weeks' headings.
inline constexpr const char* TrendsWeekHeading = "Week of";
inline constexpr const char* TrendsLoggedHeading = "Days logged";
inline constexpr const char* TrendsAverageHeading = "Average";
inline constexpr const char* TrendsMarkHeading = "Goal";
inline constexpr const char* TrendsMarkOver = "\u25B2 over";
inline constexpr const char* TrendsMarkUnder = "\u25BC under";
inline constexpr const char* TrendsMarkWithin = "within";
/// A week's logged days: "5 of 7".
inline constexpr const char* TrendsLoggedOf = "%1 of %2";
/// An average over no logged day.
inline constexpr const char* TrendsNoAverage = "-";

/// The diary could not be read; the problem follows.
inline constexpr const char* MsgTrendsCannotRead = "Cannot read the diary for its trends:";

} // namespace resources
