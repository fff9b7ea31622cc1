// The diary after ten years at 20 entries a day (73,000 entries) of 400
// foods with 30 nutrients each, whose values change now and then: opening a
// day, a year's daily sums of one nutrient, logging an entry committed to
// the disk (median and worst), the daily backup, the first opening of the
// file and its size.
#include "userdb/daily_backup.h"
#include "userdb/diary_store.h"

#include "diary/calendar.h"

#include "bench_support.h"

#include <SQLiteCpp/Database.h>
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
using diary::Date;
using diary::Entry;

constexpr int Years = 10;
// Years here are blocks of 365 days with no leap days, so the diary covers 3,650 days and 3,650 *
// 20 = 73,000 entries.
constexpr int Days = Years * 365;
constexpr int EntriesADay = 20;
constexpr int FoodCount = 400;
constexpr int NutrientsAFood = 30;
constexpr Date FirstDay{20454}; // 2026-01-01

// Food i as it was in year: values of every size a nutrient has, from
// micrograms to hundreds of calories; a tenth of the foods change each year.
diary::FoodSnapshot FoodIn(int i, int year) {
    // The change lasts one year: food 13 has version 3 in year 3 and version 0 in the years before
    // and after. Foods whose number ends in 0 keep version 0 throughout, as their turn comes in
    // year 0.
    const int version = (i % 10 == year % 10) ? year : 0;
    diary::FoodSnapshot food;
    const int numbers[NutrientsAFood] = {203, 204, 205, 208, 209, 210, 211, 212, 213, 221,
                                         255, 262, 263, 269, 291, 301, 303, 304, 305, 306,
                                         307, 309, 312, 315, 317, 401, 404, 405, 406, 601};
    for (int n = 0; n < NutrientsAFood; ++n) {
        // The scale goes by the nutrient's place in the list, not its number. Food 13 at n = 2
        // gives (102947 + 209458 + 0) % 100 = 5, and 8 in year 3. A version stays below 10, less
        // than the smallest scale, so a changed food differs in every nutrient.
        const std::int64_t scale = n % 3 == 0 ? 1000000 : n % 3 == 1 ? 10000 : 100;
        food.PerServing.push_back(
            {numbers[n], (static_cast<std::int64_t>(i) * 7919 + n * 104729 + version) % scale});
    }
    food.ServingGrams = 20000 + (i % 50) * 5000;
    food.Ndb = 1000 + i;
    return food;
}

std::string FoodName(int i) {
    char name[48];
    std::snprintf(name, sizeof name, "Food %03d, cooked, with a longer name", i);
    return name;
}

// Draws the food first and the amount second from the caller's generator, so a fixed seed gives
// the same entries on every run. The snapshot is the food as it was in the year of the day.
Entry EntryOf(Date day, int slot, std::mt19937& random) {
    const int food = static_cast<int>(random() % FoodCount);
    const int year = (day.Days - FirstDay.Days) / 365;
    // Slots 0, 4, 8 and so on are in grams, 50000 to 249999; the others are in servings, 250 to
    // 3249.
    const bool grams = slot % 4 == 0;
    return {0,
            day,
            FoodName(food),
            {grams ? 50000 + static_cast<std::int64_t>(random() % 200000)
                   : 250 + static_cast<std::int64_t>(random() % 3000),
             grams ? diary::AmountUnit::Grams : diary::AmountUnit::Servings},
            FoodIn(food, year)};
}

// Fills the file one year at a time, 7,300 entries to a LogMany call. The database and store are
// local to the constructor, so they are gone before a benchmark opens the file for itself.
struct FullDiary {
    FullDiary() {
        userdb::UserDatabase database(Folder);
        userdb::DiaryStore store(database);
        std::mt19937 random(3);
        const auto start = std::chrono::steady_clock::now();
        for (int year = 0; year < Years; ++year) {
            std::vector<Entry> entries;
            for (int day = year * 365; day < (year + 1) * 365; ++day) {
                for (int slot = 0; slot < EntriesADay; ++slot) {
                    entries.push_back(EntryOf(diary::AddDays(FirstDay, day), slot, random));
                }
            }
            if (store.LogMany(entries).Problem) {
                std::abort();
            }
        }
        MakeSeconds = userdb::bench::SecondsSince(start);
    }
    userdb::bench::RunFolder Run{"gramwise-diary"};
    // Refers into Run, so it must stay declared after it. Both are initialized before the
    // constructor's body, which already uses the folder.
    const fs::path& Folder = Run.Path();
    double MakeSeconds = 0;
};

// Built at the first call and shared by the benchmarks of this file, which makes what one of them
// writes visible to the next.
const FullDiary& Full() {
    static const FullDiary full;
    return full;
}

void BM_OpenADay(benchmark::State& state) {
    userdb::UserDatabase database(Full().Folder);
    userdb::DiaryStore store(database);
    // One read outside the timed loop, so that work done only at a first read is not counted.
    benchmark::DoNotOptimize(store.EntriesOf(FirstDay));
    std::mt19937 random(4);
    std::size_t entries = 0;
    for (auto _ : state) {
        const auto day =
            store.EntriesOf(diary::AddDays(FirstDay, static_cast<int>(random() % Days)));
        entries += day.Value.size();
        benchmark::DoNotOptimize(day);
    }
    // Holds only while each day has its 20 entries, so this must run before BM_LogAnEntryCommitted
    // adds more to the last day.
    if (entries != static_cast<std::size_t>(state.iterations()) * EntriesADay) {
        state.SkipWithError("a day did not come back whole");
    }
}
BENCHMARK(BM_OpenADay)->Unit(benchmark::kMicrosecond);

// Calories (208) and a nutrient that lies among the others (291, fibre).
void BM_AYearsDailySums(benchmark::State& state) {
    userdb::UserDatabase database(Full().Folder);
    userdb::DiaryStore store(database);
    const int nutrient = static_cast<int>(state.range(0));
    const Date last = diary::AddDays(FirstDay, Days - 1);
    benchmark::DoNotOptimize(store.DailySums(nutrient, diary::AddDays(last, -364), last));
    for (auto _ : state) {
        const auto sums = store.DailySums(nutrient, diary::AddDays(last, -364), last);
        // Both ends of the range count: last - 364 to last is 365 days, each with entries and so
        // with a sum.
        if (sums.Value.size() != 365) {
            state.SkipWithError("a year's sums did not come back whole");
            break;
        }
        benchmark::DoNotOptimize(sums);
    }
}
BENCHMARK(BM_AYearsDailySums)->Arg(208)->Arg(291)->Unit(benchmark::kMillisecond);

void BM_LogAnEntryCommitted(benchmark::State& state) {
    userdb::UserDatabase database(Full().Folder);
    userdb::DiaryStore store(database);
    benchmark::DoNotOptimize(store.EntriesOf(FirstDay));
    std::mt19937 random(5);
    const Date today = diary::AddDays(FirstDay, Days - 1);
    // Runs on past 20; only its remainder by 4 matters, so every fourth new entry is in grams.
    int slot = 0;
    userdb::bench::TimeCommits(state, [&] {
        // Made before the clock starts would be fairer, but it takes a
        // few microseconds beside a commit's fraction of a millisecond.
        return store.Log(EntryOf(today, slot++, random)).Problem;
    });
}
// Manual time, because TimeCommits reports each commit's own seconds. The fixed count gives the
// median and worst 300 samples and limits how far the shared diary grows.
BENCHMARK(BM_LogAnEntryCommitted)->UseManualTime()->Iterations(300);

void BM_DailyBackup(benchmark::State& state) {
    SQLite::Database source(Full().Folder / userdb::DatabaseFileName, SQLite::OPEN_READONLY);
    const fs::path file = Full().Folder / userdb::DatabaseFileName;
    Date day{30000};
    for (auto _ : state) {
        if (userdb::MakeDailyBackup(source, file, day)) {
            state.SkipWithError("the backup failed");
            break;
        }
        // A new day for each iteration, so that none meets the backup made by the one before.
        day = diary::AddDays(day, 1);
    }
}
BENCHMARK(BM_DailyBackup)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FirstOpeningOfTheDiary(benchmark::State& state) {
    {
        userdb::UserDatabase database(Full().Folder);
        // The same date as in the loop below, set before the store is made, so that day's backup
        // is dealt with outside the timing even when BM_DailyBackup has not run.
        database.SetBackupDate(Date{30000});
        userdb::DiaryStore(database).Logged();
    }
    for (auto _ : state) {
        userdb::UserDatabase database(Full().Folder);
        // Today's backup is there already: the opening alone.
        database.SetBackupDate(Date{30000});
        userdb::DiaryStore store(database);
        benchmark::DoNotOptimize(store.EntriesOf(FirstDay));
    }
}
BENCHMARK(BM_FirstOpeningOfTheDiary)->Unit(benchmark::kMillisecond);

// Nothing is timed here: the size is read before the loop, and the single iteration only lets the
// counters be reported.
void BM_SizeOfTheDiary(benchmark::State& state) {
    const auto size = static_cast<double>(fs::file_size(Full().Folder / userdb::DatabaseFileName));
    for (auto _ : state) {
        benchmark::DoNotOptimize(size);
    }
    state.counters["bytes"] = size;
    state.counters["bytes_per_entry"] = size / (static_cast<double>(Days) * EntriesADay);
    state.counters["made_in_s"] = Full().MakeSeconds;
}
BENCHMARK(BM_SizeOfTheDiary)->Iterations(1);

} // namespace
