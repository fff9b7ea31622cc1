/*
 * Turns a trend into the text around the chart: dates, nutrient names, spoken bars, week rows and
 * the range line. The functions keep no state and take the nutrient number along with the trend,
 * because names and decimals are looked up by it. Bar and week indexes are used unchecked and must
 * lie within the trend given.
 */
#include "trendswin/trend_words.h"

#include "diary/calendar.h"
#include "diary/day_totals.h"
#include "nutrition/nutrient_table.h"
#include "nutrition/nutrients.h"
#include "resources/trends_strings.h"

#include <QLocale>

namespace trendswin {
namespace {

using namespace resources;

int DecimalsOf(int number) {
    const nutrition::NutrientDefinition* nutrient = nutrition::FindNutrient(number);
    // A number the table lacks is written without decimals rather than refused.
    return nutrient != nullptr ? nutrient->Decimals : 0;
}

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int DaysOf(const diary::Stretch& stretch) {
    // First and last both count: 4 to 10 January is 7 days.
    return stretch.Last.Days - stretch.First.Days + 1;
}

QString MarkWords(goals::GoalMark mark) {
    switch (mark) {
    case goals::GoalMark::Over:
        return QString::fromUtf8(TrendsMarkOver);
    case goals::GoalMark::Under:
        return QString::fromUtf8(TrendsMarkUnder);
    case goals::GoalMark::Within:
        break;
    }
    return QString::fromUtf8(TrendsMarkWithin);
}

} // namespace

QDate DateOf(diary::Date date) {
    const diary::CivilDate parts = diary::PartsOf(date);
    return {parts.Year, parts.Month, parts.Day};
}

// The program speaks English whatever the desktop's language, so its dates
// do too; only the week's first day is the locale's.
QString DateWords(diary::Date date) {
    return QLocale::c().toString(DateOf(date), QString::fromLatin1(TrendsDateFormat));
}

QString ShortDateWords(diary::Date date) {
    return QLocale::c().toString(DateOf(date), QString::fromLatin1(TrendsShortDateFormat));
}

QString NutrientWords(int number) {
    const nutrition::NutrientDefinition* nutrient = nutrition::FindNutrient(number);
    if (nutrient == nullptr) {
        return {};
    }
    // The data file's three go by the program's own names, as everywhere.
    std::string_view name = nutrient->Name;
    // A label found here replaces the table's name, while the unit still comes from the table.
    for (const nutrition::Nutrient& held : nutrition::Nutrients) {
        if (held.UsdaNumber == number) {
            name = held.Label;
        }
    }
    // Both texts go in with one call, so a percent sign within the name cannot be taken for the
    // unit's placeholder.
    return QString::fromUtf8(TrendsNutrientName)
        .arg(Utf8(std::string(name)), Utf8(std::string(nutrient->Unit)));
}

QString BarWords(const diary::Trend& trend, std::size_t bar, int number,
                 const goals::DailyGoals& goals) {
    const diary::Stretch& days = trend.Bars[bar].Days;
    const QString when = trend.ByWeek ? QString::fromUtf8(TrendsWeekOf).arg(DateWords(days.First))
                                      : DateWords(days.First);
    if (!days.Mean) {
        return QString::fromUtf8(TrendsNothingLogged).arg(when);
    }
    const QString mark = Utf8(diary::MarkOfTotal(number, *days.Mean, goals).Spoken);
    if (trend.ByWeek) {
        // Each arg fills the lowest placeholder still open, so this order has to follow the
        // numbering in the resource text.
        return QString::fromUtf8(TrendsWeekBar)
            .arg(when)
            .arg(days.LoggedDays)
            .arg(DaysOf(days))
            .arg(mark);
    }
    QString words = QString::fromUtf8(TrendsDayBar).arg(when, mark);
    // Averages is indexed by days since the range began, so it must hold an entry for each day,
    // logged or not: in a range from 1 March, the bar of 5 March reads entry 4.
    const auto index = static_cast<std::size_t>(days.First.Days - trend.Range.First.Days);
    if (const auto& average = trend.Averages[index].Average) {
        words += QString::fromUtf8(TrendsSevenDays).arg(MeanText(average, number));
    }
    return words;
}

QString MeanText(const std::optional<nutrition::NutrientSum>& mean, int number) {
    if (!mean) {
        return QString::fromUtf8(TrendsNoAverage);
    }
    return Utf8(nutrition::SumText(*mean, DecimalsOf(number)));
}

WeekRowTexts WeekRowOf(const diary::Trend& trend, std::size_t week, int number) {
    const diary::WeekAverage& row = trend.Weeks[week];
    // Without a mean, Within only fills the variable; the last cell below then shows the
    // no-average text instead of a mark.
    const goals::GoalMark mark =
        row.Days.Mean ? goals::MarkOf(number, *row.Days.Mean, trend.Goal) : goals::GoalMark::Within;
    return {QLocale::c().toString(DateOf(row.WeekStart), QString::fromLatin1(TrendsWeekDateFormat)),
            QString::fromUtf8(TrendsLoggedOf).arg(row.Days.LoggedDays).arg(DaysOf(row.Days)),
            MeanText(row.Days.Mean, number),
            row.Days.Mean ? MarkWords(mark) : QString::fromUtf8(TrendsNoAverage)};
}

QString RangeLine(const diary::Trend& trend, int number) {
    // Summed over the weeks, which works the same whether the bars stand for days or for weeks.
    int logged = 0;
    for (const diary::WeekAverage& week : trend.Weeks) {
        logged += week.Days.LoggedDays;
    }
    // The three texts take the first placeholders in one pass, then the logged days and the length
    // of the range take the next two.
    return QString::fromUtf8(TrendsRangeLine)
        .arg(NutrientWords(number), DateWords(trend.Range.First), DateWords(trend.Range.Last))
        .arg(logged)
        .arg(trend.Range.Last.Days - trend.Range.First.Days + 1);
}

} // namespace trendswin
