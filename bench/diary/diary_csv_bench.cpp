// Export Diary and Import Diary at the diary's largest: ten years of twenty
// entries a day (73,000), thirty nutrients each. Time, and the peak memory
// above what the process held before.

#include "diary/diary_csv_export.h"
#include "diary/diary_csv_import.h"
#include "diary/diary_import_plan.h"
#include "nutrition/nutrient_table.h"
#include "tests/support/process_memory.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace diary;

constexpr int Days = 3'650;
constexpr int EntriesADay = 20;
constexpr int NutrientsEach = 30;

const DateRange Everything{Date{0}, Date{Days}};

// Foods of thirty nutrients, a third eaten in grams; names with Latin-1
// letters, a comma or a quote now and then.
std::vector<Entry> TenYears() {
    std::mt19937_64 random(2027);
    std::uniform_int_distribution<nutrition::Thousandths> value(0, 500'000);
    std::uniform_int_distribution<nutrition::Thousandths> servings(250, 3'000);
    std::uniform_int_distribution<nutrition::Thousandths> grams(10'000, 400'000);
    std::vector<Entry> entries;
    entries.reserve(Days * EntriesADay);
    for (int day = 0; day < Days; ++day) {
        for (int i = 0; i < EntriesADay; ++i) {
            Entry entry;
            entry.Day = Date{day};
            const int food = (day * EntriesADay + i) % 400;
            entry.Name = "Food " + std::to_string(food) + (food % 5 == 0 ? ", cr\xE8me" : "") +
                         (food % 7 == 0 ? " 12\" round" : "");
            for (int n = 0; n < NutrientsEach; ++n) {
                entry.Food.PerServing.push_back(
                    {nutrition::AllNutrients[static_cast<std::size_t>(n * 5)].Number,
                     value(random)});
            }
            std::ranges::sort(entry.Food.PerServing, {}, &Value::Nutrient);
            entry.Food.ServingGrams = 28'000 + food * 500;
            entry.Eaten = i % 3 == 0 ? Amount{grams(random), AmountUnit::Grams}
                                     : Amount{servings(random), AmountUnit::Servings};
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

const std::vector<Entry>& Diary() {
    static const std::vector<Entry> entries = TenYears();
    return entries;
}

std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void ReportPeak(benchmark::State& state, long peakKiB, std::size_t fileBytes) {
    state.counters["file_MiB"] = static_cast<double>(fileBytes) / (1024.0 * 1024.0);
    state.counters["peak_above_start_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}

// One of the exports of the whole diary.
void ExportOf73000(benchmark::State& state,
                   std::string (*exportText)(std::span<const Entry>, DateRange)) {
    const std::vector<Entry>& entries = Diary();
    long peakKiB = 0;
    std::size_t size = 0;
    for (auto _ : state) {
        const long before = testsupport::StartPeak();
        const std::string text = exportText(entries, Everything);
        size = text.size();
        peakKiB = std::max(peakKiB, testsupport::StatusKiB("VmHWM:") - before);
    }
    ReportPeak(state, peakKiB, size);
}
BENCHMARK_CAPTURE(ExportOf73000, Entries, &ExportDiaryEntries)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExportOf73000, Days, &ExportDiaryDays)->Unit(benchmark::kMillisecond);

// Import Diary from the bytes on: read the file, plan it against the same
// diary (every date found unchanged, which compares every entry).
void ImportEntriesOf73000(benchmark::State& state) {
    const std::vector<Entry>& entries = Diary();
    const std::string text = ExportDiaryEntries(entries, Everything);
    long peakKiB = 0;
    for (auto _ : state) {
        const long before = testsupport::StartPeak();
        DiaryFileReading reading = ReadDiaryFile(BytesOf(text));
        const DiaryImportPlan plan = PlanDiaryImport(std::move(reading.Entries), entries);
        if (reading.Fault || plan.ChangedDates() != 0) {
            state.SkipWithError("the round trip changed the diary");
        }
        peakKiB = std::max(peakKiB, testsupport::StatusKiB("VmHWM:") - before);
    }
    ReportPeak(state, peakKiB, text.size());
}
BENCHMARK(ImportEntriesOf73000)->Unit(benchmark::kMillisecond);

} // namespace
