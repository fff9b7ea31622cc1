// What the Trends window adds to the store's daily sums: the whole Show of
// an open window (the trend worked out, the list of bars and the table of
// weeks filled) and a paint of its chart, offscreen, for a year of logged
// days (weekly bars) and for ten years (everything logged), with the days
// handed over as the store gives them.
#include "trendswin/trend_chart.h"
#include "trendswin/trends_window.h"

#include "diary/calendar.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Every day logged up to today, about 2000 kcal each.
std::vector<diary::DaySum> LoggedDays(diary::Date today, int days) {
    std::vector<diary::DaySum> logged;
    for (int back = days - 1; back >= 0; --back) {
        logged.push_back({diary::AddDays(today, -back), {1'700'000 + (back * 7919) % 600'000, 0}});
    }
    return logged;
}

void TrendsShow(benchmark::State& state, diary::TrendPeriod period, int days) {
    const diary::Date today = diary::Today();
    const std::vector<diary::DaySum> logged = LoggedDays(today, days);
    trendswin::TrendsWindow window(nullptr, [&logged](int, diary::TrendPeriod, diary::Date) {
        return userdb::Answer<std::vector<diary::DaySum>>{logged, std::nullopt};
    });
    window.SetPeriod(period);
    window.resize(900, 640);
    for (auto _ : state) {
        window.Show({}, today, 1);
        benchmark::DoNotOptimize(window.Shown().Bars.data());
    }
    state.counters["bars"] = static_cast<double>(window.Shown().Bars.size());
}

void TrendChartPaint(benchmark::State& state, diary::TrendPeriod period, int days) {
    const diary::Date today = diary::Today();
    const std::vector<diary::DaySum> logged = LoggedDays(today, days);
    trendswin::TrendChart chart(nullptr);
    chart.resize(560, 340);
    chart.Show(diary::TrendOf(208, logged, period, today, 1, {}), 208);
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}

BENCHMARK_CAPTURE(TrendsShow, FourWeeks, diary::TrendPeriod::FourWeeks, 35)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrendsShow, Year, diary::TrendPeriod::Year, 372)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrendsShow, TenYears, diary::TrendPeriod::Everything, 3653)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrendChartPaint, FourWeeks, diary::TrendPeriod::FourWeeks, 35)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrendChartPaint, Year, diary::TrendPeriod::Year, 372)
    ->Unit(benchmark::kMillisecond);

} // namespace
