#pragma once

// The words of a trend: its dates, its bars as a screen reader says them,
// and the rows of its table of weeks, for the window and its tests.

#include "diary/trends.h"
#include "goals/daily_goals.h"

#include <QDate>
#include <QString>

namespace trendswin {

/// The calendar day of date.
QDate DateOf(diary::Date date);

/// A date as the window writes and says it: "Tuesday 5 January 2027".
QString DateWords(diary::Date date);
/// A date written short: "5 Jan".
QString ShortDateWords(diary::Date date);

/// A nutrient as the window names it: "Calories (kcal)", "Sodium, Na (mg)".
QString NutrientWords(int number);

/// What a screen reader says of bar (one of trend's, of nutrient number):
/// "Tuesday 5 January 2027: Energy 2350 kcal, over the goal of 2000 kcal",
/// for a week "Week of Monday 4 January 2027, 5 of 7 days logged: average
/// ...", "...: nothing logged" for a bar without a logged day; a day's bar
/// ends with its 7-day average where one is known.
QString BarWords(const diary::Trend& trend, std::size_t bar, int number,
                 const goals::DailyGoals& goals);

/// A mean as shown: the nutrient's decimals, "at least" before a mean of
/// parts not known, "-" for none.
QString MeanText(const std::optional<nutrition::NutrientSum>& mean, int number);

/// The cells of a row of the table of weeks: the week's first day, its
/// logged days of its days in the range, its average, and its mark.
struct WeekRowTexts {
    QString Week;
    QString Logged;
    QString Average;
    QString Mark;
};
WeekRowTexts WeekRowOf(const diary::Trend& trend, std::size_t week, int number);

/// The line over the chart: the nutrient, the range and its days logged.
QString RangeLine(const diary::Trend& trend, int number);

} // namespace trendswin
