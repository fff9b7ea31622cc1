/*
 * Turns a nutrient's logged daily totals into bars, weekly means and 7-day averages. TrendOf fixes
 * the range first, since the choice between daily and weekly bars, the weeks and the averages all
 * depend on it, then takes the bars from the weeks or builds them day by day. Tally does the
 * adding both for fixed stretches and for the running averages. Days are found by binary search,
 * so they must come in date order.
 */
#include "diary/trends.h"

#include "diary/calendar.h"
#include "diary/day_totals.h"

#include "nutrition/whole_division.h"

#include <algorithm>

namespace diary {
namespace {

using nutrition::NutrientSum;

// The same day months before date, or the month's last day where that
// month is shorter; the diary's first day for one before it.
Date SameDayMonthsBefore(Date date, int months) {
    const CivilDate parts = PartsOf(date);
    // Counting in whole months lets the step cross years by itself: three months before 2027-05-31
    // is 24328 - 3 = 24325, which is month 2 of 2027. February has no 31st, so the loop below
    // steps down to the 28th.
    const int monthCount = parts.Year * 12 + (parts.Month - 1) - months;
    CivilDate before{monthCount / 12, monthCount % 12 + 1, parts.Day};
    if (before.Year < FirstCivilDate.Year) {
        return *DateOf(FirstCivilDate);
    }
    std::optional<Date> found = DateOf(before);
    while (!found) {
        --before.Day;
        found = DateOf(before);
    }
    return *found;
}

Date ThreeMonthsStart(Date last) {
    return AddDays(SameDayMonthsBefore(last, 3), 1);
}

// Adds up days' sums and counts them, and gives their mean.
struct Tally {
    // Kept as a plain sum in thousandths and divided only in Mean, so that Remove undoes Add
    // exactly and no rounding builds up in a running window.
    nutrition::Thousandths Known = 0;
    int NotKnownCount = 0;
    int Days = 0;

    void Add(const NutrientSum& sum) {
        Known += sum.Known;
        NotKnownCount += sum.NotKnownCount;
        ++Days;
    }
    void Remove(const NutrientSum& sum) {
        Known -= sum.Known;
        NotKnownCount -= sum.NotKnownCount;
        --Days;
    }
    std::optional<NutrientSum> Mean() const {
        if (Days == 0) {
            return std::nullopt;
        }
        return NutrientSum{nutrition::DivideHalfAway(Known, Days), NotKnownCount};
    }
};

// The first of days on or after date.
std::span<const DaySum>::iterator FirstFrom(std::span<const DaySum> days, Date date) {
    return std::ranges::lower_bound(days, date, {}, &DaySum::Day);
}

Stretch StretchOf(std::span<const DaySum> days, Date first, Date last) {
    Tally tally;
    for (auto day = FirstFrom(days, first); day != days.end() && day->Day <= last; ++day) {
        tally.Add(day->Sum);
    }
    return Stretch{first, last, tally.Days, tally.Mean()};
}

std::vector<WeekAverage> WeeksOf(std::span<const DaySum> days, DateRange range, int firstDay) {
    std::vector<WeekAverage> weeks;
    for (Date start = WeekStart(range.First, firstDay); start <= range.Last;
         start = AddDays(start, 7)) {
        // A week is cut to the range at both ends: with weeks from Monday and a range from
        // Wednesday 2027-01-06, start is 01-04 but the stretch runs from 01-06 to 01-10.
        const Date first = std::max(start, range.First);
        const Date last = std::min(AddDays(start, 6), range.Last);
        weeks.push_back({start, StretchOf(days, first, last)});
    }
    return weeks;
}

// One running window of seven days slides over the range: each day comes in
// once and leaves once.
std::vector<DayAverage> AveragesOf(std::span<const DaySum> days, DateRange range) {
    std::vector<DayAverage> averages;
    Tally window;
    // Starts six days early, so that the range's first day already has its full window behind it.
    auto entering = FirstFrom(days, AddDays(range.First, -6));
    auto leaving = entering;
    for (Date day = range.First; day <= range.Last; day = AddDays(day, 1)) {
        for (; entering != days.end() && entering->Day <= day; ++entering) {
            window.Add(entering->Sum);
        }
        // For 01-10 the window spans 01-04 to 01-10, so a total of 01-03 leaves here.
        for (; leaving != entering && leaving->Day < AddDays(day, -6); ++leaving) {
            window.Remove(leaving->Sum);
        }
        averages.push_back({day, window.Mean()});
    }
    return averages;
}

} // namespace

DateRange RangeOf(TrendPeriod period, Date today, std::span<const DaySum> days) {
    switch (period) {
    case TrendPeriod::FourWeeks:
        return {AddDays(today, -27), today};
    case TrendPeriod::ThreeMonths:
        return {ThreeMonthsStart(today), today};
    case TrendPeriod::Year:
        return {AddDays(SameDayMonthsBefore(today, 12), 1), today};
    case TrendPeriod::Everything:
        break;
    }
    // A first logged day after today would put the range's start past its end, so today caps it.
    return {days.empty() ? today : std::min(days.front().Day, today), today};
}

Trend TrendOf(int number, std::span<const DaySum> days, TrendPeriod period, Date today,
              int firstDay, const goals::DailyGoals& goals) {
    Trend trend;
    trend.Range = RangeOf(period, today, days);
    // The comparison is strict because a ThreeMonths range starts exactly on that day and keeps
    // its daily bars.
    trend.ByWeek = trend.Range.First < ThreeMonthsStart(trend.Range.Last);
    trend.Goal = GoalOf(number, goals);
    trend.Weeks = WeeksOf(days, trend.Range, firstDay);
    trend.Averages = AveragesOf(days, trend.Range);

    const auto barOf = [&](const Stretch& stretch) {
        const goals::GoalMark mark = stretch.Mean ? goals::MarkOf(number, *stretch.Mean, trend.Goal)
                                                  : goals::GoalMark::Within;
        return TrendBar{stretch, mark};
    };
    if (trend.ByWeek) {
        for (const WeekAverage& week : trend.Weeks) {
            trend.Bars.push_back(barOf(week.Days));
        }
    } else {
        for (Date day = trend.Range.First; day <= trend.Range.Last; day = AddDays(day, 1)) {
            trend.Bars.push_back(barOf(StretchOf(days, day, day)));
        }
    }
    return trend;
}

} // namespace diary
