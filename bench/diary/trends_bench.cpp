// Trends from daily totals of one nutrient: a year's chart (a bar a week)
// from a year of logged days, and the whole diary's from ten years of them,
// each with a day in seven not logged and a day in eleven holding a value
// not known. The daily totals are given; reading them from the store is
// the store's own benchmark.
#include "diary/calendar.h"
#include "diary/trends.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const diary::Date Today = *diary::DateOf({2027, 1, 5});

std::vector<diary::DaySum> LoggedDays(int years) {
    std::vector<diary::DaySum> days;
    const int count = years * 365;
    for (int i = count - 1; i >= 0; --i) {
        if (i % 7 == 3) {
            continue;
        }
        const nutrition::Thousandths calories = 1'500'000 + (i * 7'919) % 1'200'000;
        days.push_back({diary::AddDays(Today, -i), {calories, i % 11 == 0 ? 1 : 0}});
    }
    return days;
}

void Trend(benchmark::State& state, int years, diary::TrendPeriod period) {
    const std::vector<diary::DaySum> days = LoggedDays(years);
    const goals::DailyGoals goals;
    for (auto _ : state) {
        diary::Trend trend = diary::TrendOf(208, days, period, Today, 1, goals);
        benchmark::DoNotOptimize(trend);
    }
    state.counters["days"] = static_cast<double>(days.size());
}

void BM_TrendOfAYear(benchmark::State& state) {
    Trend(state, 1, diary::TrendPeriod::Year);
}
BENCHMARK(BM_TrendOfAYear)->Unit(benchmark::kMicrosecond);

void BM_TrendOfTenYearsLastYear(benchmark::State& state) {
    Trend(state, 10, diary::TrendPeriod::Year);
}
BENCHMARK(BM_TrendOfTenYearsLastYear)->Unit(benchmark::kMicrosecond);

void BM_TrendOfTenYearsEverything(benchmark::State& state) {
    Trend(state, 10, diary::TrendPeriod::Everything);
}
BENCHMARK(BM_TrendOfTenYearsEverything)->Unit(benchmark::kMicrosecond);

void BM_TrendOfTenYearsFourWeeks(benchmark::State& state) {
    Trend(state, 10, diary::TrendPeriod::FourWeeks);
}
BENCHMARK(BM_TrendOfTenYearsFourWeeks)->Unit(benchmark::kMicrosecond);

} // namespace
