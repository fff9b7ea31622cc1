// Search and insert in a list as large as it can get.
#include "nutrition/food_list.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace nutrition {
namespace {

// Names "Food 00000" .. : every second number, so odd numbers are free
// places between foods.
std::string NameFor(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "Food %05d", number);
    std::string padded(name);
    padded.resize(FoodItem::NameLength, ' ');
    return padded;
}

FoodItem FoodFor(int number) {
    FoodItem food;
    const std::string name = NameFor(number);
    std::copy(name.begin(), name.end(), food.DisplayText.begin());
    std::fill(food.DisplayText.begin() + FoodItem::NameLength,
              food.DisplayText.begin() + FoodItem::RowLength, ' ');
    return food;
}

FoodList ListOf(int count) {
    FoodList list;
    for (int i = 0; i < count; ++i) {
        list.Insert(FoodFor(2 * i));
    }
    return list;
}

void BM_SearchFullList(benchmark::State& state) {
    const FoodList list = ListOf(FoodList::MaxCount);
    // Present and absent names, spread over the list.
    std::vector<std::string> keys;
    for (int i = 0; i < 2 * FoodList::MaxCount; i += 97) {
        keys.push_back(NameFor(i));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.Search(keys[next]));
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SearchFullList);

void BM_LetterJumpFullList(benchmark::State& state) {
    const FoodList list = ListOf(FoodList::MaxCount);
    char letter = 'A';
    for (auto _ : state) {
        const char key[2] = {letter, '\0'};
        benchmark::DoNotOptimize(list.Search(std::string_view(key, 2)));
        letter = letter == 'Z' ? 'A' : static_cast<char>(letter + 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LetterJumpFullList);

// Insert the 16380th food and remove it again: the insert moves the
// references after its place, the removal moves them back. Argument: where
// the new food lands, in thousandths of the list.
void BM_InsertAndDeleteInFullList(benchmark::State& state) {
    FoodList list = ListOf(FoodList::MaxCount - 1);
    const int place = static_cast<int>(state.range(0) * (FoodList::MaxCount - 1) / 1000);
    const FoodItem food = FoodFor(2 * place - 1 < 0 ? 0 : 2 * place - 1);
    for (auto _ : state) {
        const FoodList::InsertResult result = list.Insert(food);
        benchmark::DoNotOptimize(result);
        list.AtDelete(list.Search(food.Name()).Index);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InsertAndDeleteInFullList)->Arg(1)->Arg(500)->Arg(1000);

// The floor for the benchmark above: the same references moved by one place
// and back with memmove, and nothing else. Same argument.
void BM_MemmoveReferencesOfFullList(benchmark::State& state) {
    const FoodList list = ListOf(FoodList::MaxCount - 1);
    std::vector<const FoodItem*> references(FoodList::MaxCount);
    for (int i = 0; i < list.Count(); ++i) {
        references[static_cast<std::size_t>(i)] = &list.At(i);
    }
    const auto place = static_cast<std::size_t>(state.range(0) * (FoodList::MaxCount - 1) / 1000);
    const std::size_t moved = static_cast<std::size_t>(list.Count()) - place;
    const FoodItem* const* const from = references.data() + place;
    for (auto _ : state) {
        std::memmove(references.data() + place + 1, from, moved * sizeof(const FoodItem*));
        benchmark::ClobberMemory();
        std::memmove(references.data() + place, from + 1, moved * sizeof(const FoodItem*));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MemmoveReferencesOfFullList)->Arg(1)->Arg(500)->Arg(1000);

// Filling the list as the data file reader does: every food at the end,
// past the 1500 references taken at creation.
void BM_LoadFullList(benchmark::State& state) {
    std::vector<FoodItem> foods;
    for (int i = 0; i < FoodList::MaxCount; ++i) {
        foods.push_back(FoodFor(2 * i));
    }
    for (auto _ : state) {
        FoodList list;
        list.SetLoading(true);
        for (const FoodItem& food : foods) {
            list.Insert(food);
        }
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetItemsProcessed(state.iterations() * FoodList::MaxCount);
}
BENCHMARK(BM_LoadFullList)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nutrition
