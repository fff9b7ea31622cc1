// The user's database at its largest: a full food table (16380 foods), each
// with 150 extra values, a serving weight and a number. Reading every extra
// value of one food, storing one food's values committed to the disk (median
// and worst of many), the first opening (with its page check) and the file's
// size.
#include "userdb/user_database.h"

#include "bench_support.h"

#include "nutrition/food_list.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int Foods = nutrition::FoodList::MaxCount;
constexpr int ValuesPerFood = 150;

nutrition::FoodItem FoodNumber(int i) {
    char name[40];
    std::snprintf(name, sizeof name, "Food %05d, cooked, 1 cup", i);
    return nutrition::FoodItem::Make(name, static_cast<std::int16_t>(i % 900),
                                     nutrition::Real48::FromInt(i % 40),
                                     static_cast<std::int16_t>(i % 300));
}

// Amounts of every size a nutrient has: from a few thousandths to grams.
userdb::FoodExtras ExtrasNumber(int i) {
    userdb::FoodExtras extras;
    for (int n = 0; n < ValuesPerFood; ++n) {
        extras.Values.push_back({203 + n, (static_cast<std::int64_t>(i) * 7919 + n * 104729) %
                                              (n % 3 == 0   ? 1000
                                               : n % 3 == 1 ? 100000
                                                            : 10000000)});
    }
    extras.ServingMilligrams = 1000 + i % 400000;
    extras.Ndb = 1000 + i;
    return extras;
}

// The folder of the full database, made once for the whole run and removed
// at its end.
struct FullDatabase {
    FullDatabase() {
        std::vector<userdb::FoodWithExtras> foods;
        foods.reserve(Foods);
        for (int i = 0; i < Foods; ++i) {
            foods.push_back({FoodNumber(i), ExtrasNumber(i)});
        }
        userdb::UserDatabase database(Folder);
        const auto start = std::chrono::steady_clock::now();
        if (database.SetExtras(foods)) {
            std::abort();
        }
        MakeSeconds = userdb::bench::SecondsSince(start);
    }
    userdb::bench::RunFolder Run{"gramwise-bench"};
    const fs::path& Folder = Run.Path();
    double MakeSeconds = 0;
};

const FullDatabase& Full() {
    static const FullDatabase full;
    return full;
}

void BM_ReadEveryExtraValueOfAFood(benchmark::State& state) {
    userdb::UserDatabase database(Full().Folder);
    benchmark::DoNotOptimize(database.ExtrasOf(FoodNumber(0)));
    std::mt19937 random(1);
    benchmark::IterationCount values = 0;
    for (auto _ : state) {
        const auto answer = database.ExtrasOf(FoodNumber(static_cast<int>(random() % Foods)));
        values +=
            static_cast<benchmark::IterationCount>(answer.Value ? answer.Value->Values.size() : 0);
        benchmark::DoNotOptimize(answer);
    }
    if (values != state.iterations() * ValuesPerFood) {
        state.SkipWithError("a food's values did not come back whole");
    }
}
BENCHMARK(BM_ReadEveryExtraValueOfAFood);

void BM_StoreAFoodsValuesCommitted(benchmark::State& state) {
    userdb::UserDatabase database(Full().Folder);
    // Opened (and checked) before the first timing, as it is after the
    // first reading.
    benchmark::DoNotOptimize(database.ExtrasOf(FoodNumber(0)));
    std::mt19937 random(2);
    userdb::bench::TimeCommits(state, [&] {
        const int i = static_cast<int>(random() % Foods);
        return database.SetExtras(FoodNumber(i), ExtrasNumber(i + 1));
    });
}
BENCHMARK(BM_StoreAFoodsValuesCommitted)->UseManualTime()->Iterations(300);

void BM_FirstOpeningOfTheFullDatabase(benchmark::State& state) {
    for (auto _ : state) {
        userdb::UserDatabase database(Full().Folder);
        benchmark::DoNotOptimize(database.ExtrasOf(FoodNumber(7)));
    }
}
BENCHMARK(BM_FirstOpeningOfTheFullDatabase)->Unit(benchmark::kMillisecond);

void BM_SizeOfTheFullDatabase(benchmark::State& state) {
    const auto size = static_cast<double>(fs::file_size(Full().Folder / userdb::DatabaseFileName));
    for (auto _ : state) {
        benchmark::DoNotOptimize(size);
    }
    state.counters["bytes"] = size;
    state.counters["bytes_per_value"] = size / (static_cast<double>(Foods) * ValuesPerFood);
    state.counters["made_in_s"] = Full().MakeSeconds;
}
BENCHMARK(BM_SizeOfTheFullDatabase)->Iterations(1);

} // namespace
