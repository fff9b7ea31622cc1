// Find Food's search as people type: over the reference file and a full food
// list of 16,380 foods, the first 100 results with the count of all.

#include "nutrition/food_item.h"
#include "nutrition/food_list.h"
#include "nutrition/real48.h"
#include "reference/food_search.h"
#include "reference/search_words.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const ReferenceDb = GRAMWISE_REFERENCE_DB;

/// What people type on the way to a food, made from the reference's own
/// names (every eighth food): one letter, two, a word and a half, two words,
/// and a word that matches nothing.
std::vector<std::string> TypedTexts(const reference::ReferenceFile& file) {
    std::vector<std::string> texts;
    for (int place = 0; place < file.FoodCount(); place += 8) {
        const auto words = reference::SplitWords(file.Summary(place).LongName);
        if (words.size() < 2) {
            continue;
        }
        const auto& first = words[0];
        const auto& second = words[1];
        texts.push_back(first.substr(0, 1));
        texts.push_back(first.substr(0, 2));
        texts.push_back(first + ' ' + second.substr(0, (second.size() + 1) / 2));
        texts.push_back(first + ' ' + second);
        texts.push_back("qx" + first);
    }
    return texts;
}

/// A full list: the reference's names cut to fit, made distinct by a
/// number, as a user who kept adding foods would have them.
nutrition::FoodList FullList(const reference::ReferenceFile& file) {
    std::vector<std::string> names;
    for (int i = 0; i < nutrition::FoodList::MaxCount; ++i) {
        std::string name = file.Summary(i % file.FoodCount()).LongName.substr(0, 27);
        name += ' ' + std::to_string(i);
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    std::vector<nutrition::FoodItem> foods;
    for (const auto& name : names) {
        foods.push_back(nutrition::FoodItem::Make(name, 100, nutrition::Real48(), 0));
    }
    nutrition::FoodList list;
    list.Adopt(std::move(foods));
    return list;
}

void FindFoodAsPeopleType(benchmark::State& state) {
    reference::FoodSearch search(ReferenceDb);
    const auto* file = search.Reference();
    if (file == nullptr) {
        state.SkipWithError(search.Error().c_str());
        return;
    }
    const auto texts = TypedTexts(*file);
    const auto list = FullList(*file);
    std::vector<double> micros;
    long long found = 0;
    for (auto _ : state) {
        for (const auto& text : texts) {
            const auto start = std::chrono::steady_clock::now();
            const auto results = search.Search(text, list);
            const auto stop = std::chrono::steady_clock::now();
            found += results.Count;
            benchmark::DoNotOptimize(results.Foods.data());
            micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["texts"] = static_cast<double>(texts.size());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["worst_us"] = micros.back();
    state.counters["found"] = static_cast<double>(found);
    state.SetItemsProcessed(static_cast<std::int64_t>(micros.size()));
}
BENCHMARK(FindFoodAsPeopleType)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Opening the reference the first time Find Food is used.
void OpenTheReference(benchmark::State& state) {
    for (auto _ : state) {
        const auto opened = reference::ReferenceFile::Open(ReferenceDb);
        benchmark::DoNotOptimize(opened.File.get());
    }
}
BENCHMARK(OpenTheReference)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
