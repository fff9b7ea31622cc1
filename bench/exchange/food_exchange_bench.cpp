// Import of a full table's CSV against libcsv's own parse of the same bytes,
// the peak memory of an import from the file on, and export of a full table
// against the safe save and plain writes of the same byte count.
#include "exchange/food_export.h"
#include "exchange/food_import.h"
#include "exchange/import_file.h"
#include "nutrition/file_io.h"
#include "nutrition/nutrients.h"
#include "nutrition/text_forms.h"
#include "tests/support/process_memory.h"

#include <benchmark/benchmark.h>
#include <csv.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A full table of 16380 foods with names like the shipped ones (most hold a
// comma, so they are quoted) and fat typed with one or two decimals.
nutrition::FoodList FullTable() {
    nutrition::FoodList table;
    for (int i = 0; i < nutrition::FoodList::MaxCount; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "Food %05d, cooked, 1 cup", i);
        char fat[8];
        std::snprintf(fat, sizeof fat, "%d.%d", i % 100, i % 10);
        table.Insert(nutrition::FoodItem::Make(name, static_cast<std::int16_t>(i % 900),
                                               nutrition::TextToReal(fat).Value,
                                               static_cast<std::int16_t>(i % 300)));
    }
    return table;
}

const nutrition::FoodList& Table() {
    static const nutrition::FoodList table = FullTable();
    return table;
}

const std::string& Csv() {
    static const std::string csv = exchange::ExportFoods(Table());
    return csv;
}

std::span<const std::uint8_t> CsvBytes() {
    return {reinterpret_cast<const std::uint8_t*>(Csv().data()), Csv().size()};
}

// A value for every nutrient kept beside the data file, and a serving, for
// each food of the full table: the largest file an export writes.
const std::vector<exchange::FoodExtras>& EveryNutrient() {
    static const std::vector<exchange::FoodExtras> extras = [] {
        std::vector<exchange::FoodExtras> made(static_cast<std::size_t>(Table().Count()));
        for (std::size_t i = 0; i < made.size(); ++i) {
            for (const nutrition::NutrientDefinition& nutrient : nutrition::AllNutrients) {
                if (nutrition::KeepingOf(nutrient) == nutrition::NutrientKeeping::UserDatabase) {
                    made[i].Values.push_back(
                        {nutrient.Number,
                         static_cast<nutrition::Thousandths>(
                             (i * 7919 + static_cast<std::size_t>(nutrient.Number)) % 250000)});
                }
            }
            std::sort(made[i].Values.begin(), made[i].Values.end(),
                      [](const auto& a, const auto& b) { return a.Number < b.Number; });
            made[i].ServingGrams = static_cast<nutrition::Thousandths>(1000 + i);
        }
        return made;
    }();
    return extras;
}

exchange::FoodExtrasAt EveryNutrientAt() {
    return [](int i) { return &EveryNutrient()[static_cast<std::size_t>(i)]; };
}

const std::string& CsvWithEveryNutrient() {
    static const std::string csv = exchange::ExportFoods(Table(), EveryNutrientAt());
    return csv;
}

void PlanIntoEmptyTable(benchmark::State& state) {
    const nutrition::FoodList empty;
    for (auto _ : state) {
        const auto plan = exchange::PlanImport(CsvBytes(), empty);
        benchmark::DoNotOptimize(plan.NewFoods.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Csv().size()));
}
BENCHMARK(PlanIntoEmptyTable)->Unit(benchmark::kMillisecond);

void PlanAndApplyIntoEmptyTable(benchmark::State& state) {
    for (auto _ : state) {
        nutrition::FoodList table;
        const auto plan = exchange::PlanImport(CsvBytes(), table);
        benchmark::DoNotOptimize(exchange::ApplyImport(plan, table, false));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Csv().size()));
}
BENCHMARK(PlanAndApplyIntoEmptyTable)->Unit(benchmark::kMillisecond);

void CountField(void*, std::size_t, void* fields) {
    ++*static_cast<std::size_t*>(fields);
}
void CountRow(int, void*) {}

// The library alone: fields found, nothing kept.
void LibcsvParseOnly(benchmark::State& state) {
    for (auto _ : state) {
        csv_parser parser{};
        csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
        std::size_t fields = 0;
        csv_parse(&parser, Csv().data(), Csv().size(), CountField, CountRow, &fields);
        csv_fini(&parser, CountField, CountRow, &fields);
        csv_free(&parser);
        benchmark::DoNotOptimize(fields);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Csv().size()));
}
BENCHMARK(LibcsvParseOnly)->Unit(benchmark::kMillisecond);

void ExportText(benchmark::State& state) {
    for (auto _ : state) {
        const std::string text = exchange::ExportFoods(Table());
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Csv().size()));
}
BENCHMARK(ExportText)->Unit(benchmark::kMillisecond);

void ExportTextWithEveryNutrient(benchmark::State& state) {
    const exchange::FoodExtrasAt at = EveryNutrientAt();
    for (auto _ : state) {
        const std::string text = exchange::ExportFoods(Table(), at);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * CsvWithEveryNutrient().size()));
    state.counters["file_MiB"] =
        static_cast<double>(CsvWithEveryNutrient().size()) / (1024.0 * 1024.0);
}
BENCHMARK(ExportTextWithEveryNutrient)->Unit(benchmark::kMillisecond);

void PlanWithEveryNutrientIntoTheSameTable(benchmark::State& state) {
    const std::string& csv = CsvWithEveryNutrient();
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size());
    for (auto _ : state) {
        const auto plan = exchange::PlanImport(bytes, Table());
        benchmark::DoNotOptimize(plan.Extras.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size()));
}
BENCHMARK(PlanWithEveryNutrientIntoTheSameTable)->Unit(benchmark::kMillisecond);

std::filesystem::path BenchFile() {
    return std::filesystem::temp_directory_path() / "gramwise-export-bench.csv";
}

// What the Export command does: the text, then the safe save.
void ExportToFile(benchmark::State& state) {
    for (auto _ : state) {
        const std::string text = exchange::ExportFoods(Table());
        const auto error = nutrition::SaveFileSafely(
            BenchFile(),
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        benchmark::DoNotOptimize(error);
    }
    std::filesystem::remove(BenchFile());
}
BENCHMARK(ExportToFile)->Unit(benchmark::kMillisecond);

// The same number of bytes, ready made, through the same safe save.
void PlainSafeWriteOfSameBytes(benchmark::State& state) {
    const std::string bytes(Csv().size(), 'x');
    for (auto _ : state) {
        const auto error = nutrition::SaveFileSafely(
            BenchFile(),
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        benchmark::DoNotOptimize(error);
    }
    std::filesystem::remove(BenchFile());
}
BENCHMARK(PlainSafeWriteOfSameBytes)->Unit(benchmark::kMillisecond);

// The same number of bytes in one plain write, without a flush to disk.
void PlainWriteOfSameBytes(benchmark::State& state) {
    const std::string bytes(Csv().size(), 'x');
    for (auto _ : state) {
        const int fd = ::open(BenchFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::close(fd);
    }
    std::filesystem::remove(BenchFile());
}
BENCHMARK(PlainWriteOfSameBytes)->Unit(benchmark::kMillisecond);

// What Import Foods does from the file on: read it, plan against the table.
// The peak resident memory above what the process held before, against the
// file's size (writing 5 to clear_refs starts a new peak).
void PeakOfImport(benchmark::State& state, const std::string& bytes,
                  const nutrition::FoodList& table) {
    const auto path = std::filesystem::temp_directory_path() / "gramwise-import-bench.csv";
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
    long peakKiB = 0;
    for (auto _ : state) {
        const long before = testsupport::StartPeak();
        {
            const auto read = exchange::ReadImportFile(path);
            const auto& file = std::get<std::vector<std::uint8_t>>(read);
            const exchange::ImportPlan plan = exchange::PlanImport(file, table);
            benchmark::DoNotOptimize(plan.NewCount);
            peakKiB = std::max(peakKiB, testsupport::StatusKiB("VmHWM:") - before);
        }
    }
    std::filesystem::remove(path);
    const double fileMiB = static_cast<double>(bytes.size()) / (1024.0 * 1024.0);
    state.counters["file_MiB"] = fileMiB;
    state.counters["peak_above_start_MiB"] = static_cast<double>(peakKiB) / 1024.0;
    state.counters["peak_per_file_size"] = static_cast<double>(peakKiB) / 1024.0 / fileMiB;
}

// The largest file taken, all blank lines.
void PeakImportOf64MiBOfBlankLines(benchmark::State& state) {
    const std::string blank(exchange::MaxImportFileSize, '\n');
    PeakOfImport(state, blank, nutrition::FoodList());
}
BENCHMARK(PeakImportOf64MiBOfBlankLines)->Unit(benchmark::kMillisecond)->Iterations(3);

// A full table's export into an empty table.
void PeakImportOf16380Foods(benchmark::State& state) {
    PeakOfImport(state, Csv(), nutrition::FoodList());
}
BENCHMARK(PeakImportOf16380Foods)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same with every nutrient, into the table it came from.
void PeakImportOf16380FoodsWithEveryNutrient(benchmark::State& state) {
    PeakOfImport(state, CsvWithEveryNutrient(), Table());
}
BENCHMARK(PeakImportOf16380FoodsWithEveryNutrient)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
