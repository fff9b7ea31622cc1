// The Week Summary's table for the fullest week (28 meals of ten foods, each
// food its own), with no nutrient picked and with more and more picked: what
// the picked columns cost on top of the four, their values already read.

#include "full_week.h"
#include "goals/daily_goals.h"
#include "nutrition/nutrient_table.h"
#include "planner/week_summary.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace {

using benchsupport::FullWeek;

// The first count nutrients beyond the four, as a user picks them.
std::vector<int> Picked(std::size_t count) {
    std::vector<int> picked;
    for (const nutrition::NutrientDefinition& nutrient : nutrition::AllNutrients) {
        if (picked.size() == count) {
            break;
        }
        if (nutrition::KeepingOf(nutrient) == nutrition::NutrientKeeping::UserDatabase) {
            picked.push_back(nutrient.Number);
        }
    }
    return picked;
}

void BM_SummarizeWeek(benchmark::State& state) {
    const nutrition::WeeklyMenu week = FullWeek();
    const goals::DailyGoals goals;
    const std::vector<int> picked = Picked(static_cast<std::size_t>(state.range(0)));
    // Every food knows every picked value but the last, so that each day is
    // "at least" where one is picked.
    planner::FoodAmounts amounts;
    for (const nutrition::FoodName& food : planner::FoodsOfWeek(week)) {
        auto& known = amounts[food.Folded()];
        for (std::size_t i = 0; i + 1 < picked.size(); ++i) {
            known[picked[i]] = 1234 + static_cast<nutrition::Thousandths>(i);
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(planner::SummarizeWeek(week, goals, picked, amounts));
    }
}
BENCHMARK(BM_SummarizeWeek)
    ->Arg(0)
    ->Arg(1)
    ->Arg(5)
    ->Arg(20)
    ->Arg(147)
    ->Unit(benchmark::kMicrosecond);

// The distinct foods a summary with picked nutrients reads, each once.
void BM_FoodsOfWeek(benchmark::State& state) {
    const nutrition::WeeklyMenu week = FullWeek();
    for (auto _ : state) {
        benchmark::DoNotOptimize(planner::FoodsOfWeek(week));
    }
}
BENCHMARK(BM_FoodsOfWeek)->Unit(benchmark::kMicrosecond);

} // namespace
