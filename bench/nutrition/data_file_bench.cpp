// Reading and writing the largest data file (16380 foods, 1,028,480 bytes),
// beside a plain copy of the same bytes through stdio.
#include "nutrition/data_file.h"
#include "nutrition/file_io.h"
#include "nutrition/text_forms.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace nutrition {
namespace {

namespace fs = std::filesystem;

/// A folder for the files of this run, removed at exit.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "gramwise-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    fs::path operator/(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

const BenchFolder& Folder() {
    static const BenchFolder folder;
    return folder;
}

const std::vector<std::uint8_t>& LargestFile() {
    static const std::vector<std::uint8_t> bytes = [] {
        DataFileContents contents;
        for (int i = 0; i < FoodList::MaxCount; ++i) {
            const std::string name = "Food " + IntToText(i, 5, 5);
            contents.Foods.Insert(FoodItem::Make(name, static_cast<std::int16_t>(i % 900),
                                                 Real48::FromInt(i % 40), 5));
        }
        for (int slot = 0; slot < MealSlots; ++slot) {
            contents.Menu[static_cast<std::size_t>(slot)].SetName(0,
                                                                  contents.Foods.At(slot).Name());
            contents.Menu[static_cast<std::size_t>(slot)].Count = 1;
        }
        return SerializeDataFile(contents.Totals, contents.Menu, contents.Foods);
    }();
    return bytes;
}

const fs::path& SourceFile() {
    static const fs::path path = [] {
        const fs::path file = Folder() / "calorie.dbt";
        if (SaveFileSafely(file, LargestFile()) != SaveError::None) {
            std::abort();
        }
        return file;
    }();
    return path;
}

std::vector<std::uint8_t> PlainRead(const fs::path& path) {
    std::vector<std::uint8_t> bytes;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) {
        return bytes;
    }
    std::uint8_t block[65536];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, in)) > 0) {
        bytes.insert(bytes.end(), block, block + got);
    }
    std::fclose(in);
    return bytes;
}

bool PlainWrite(const fs::path& path, const std::vector<std::uint8_t>& bytes, bool flushToDisk) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (flushToDisk) {
        ok = std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0 && ok;
    }
    return std::fclose(out) == 0 && ok;
}

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(LargestFile().size()));
}

// --- reading ---------------------------------------------------------------

// The program's start: the foods read straight into the list's storage.
void BM_ReadDataFile(benchmark::State& state) {
    const fs::path& source = SourceFile();
    for (auto _ : state) {
        const auto contents = ReadDataFile(source);
        benchmark::DoNotOptimize(contents->Foods.Count());
    }
    SetBytes(state);
}
BENCHMARK(BM_ReadDataFile)->Unit(benchmark::kMillisecond);

// A sparse data file of a terabyte: the read stops after a full table, so
// this costs what BM_ReadDataFile does (a whole read would need the terabyte).
void BM_ReadSparseTerabyteDataFile(benchmark::State& state) {
    const fs::path file = Folder() / "sparse.dbt";
    if (SaveFileSafely(file, LargestFile()) != SaveError::None ||
        ::truncate(file.c_str(), off_t{1} << 40) != 0) {
        state.SkipWithError("cannot make the sparse file");
        return;
    }
    for (auto _ : state) {
        const auto contents = ReadDataFile(file);
        benchmark::DoNotOptimize(contents->Foods.Count());
    }
    SetBytes(state);
    fs::remove(file);
}
BENCHMARK(BM_ReadSparseTerabyteDataFile)->Unit(benchmark::kMillisecond);

// The same through a whole-file buffer, parsed: what the start did before.
void BM_ReadWholeFileThenParse(benchmark::State& state) {
    const fs::path& source = SourceFile();
    for (auto _ : state) {
        const DataFileContents contents = ParseDataFile(*ReadWholeFile(source));
        benchmark::DoNotOptimize(contents.Foods.Count());
    }
    SetBytes(state);
}
BENCHMARK(BM_ReadWholeFileThenParse)->Unit(benchmark::kMillisecond);

// The bytes BM_ParseDataFile parses, read from the file they were saved to.
void BM_PlainRead(benchmark::State& state) {
    const fs::path& source = SourceFile();
    if (PlainRead(source) != LargestFile()) {
        state.SkipWithError("the file does not hold the parsed bytes");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainRead(source).size());
    }
    SetBytes(state);
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

// The read alone: the same bytes into one buffer kept across iterations, so
// no fresh memory is faulted in (on a busy virtual machine that can cost
// more than the read itself).
void BM_PlainReadIntoBuffer(benchmark::State& state) {
    const fs::path& source = SourceFile();
    std::vector<std::uint8_t> buffer(LargestFile().size());
    for (auto _ : state) {
        std::FILE* in = std::fopen(source.c_str(), "rb");
        if (in == nullptr || std::fread(buffer.data(), 1, buffer.size(), in) != buffer.size()) {
            state.SkipWithError("read failed");
            if (in != nullptr) {
                std::fclose(in);
            }
            break;
        }
        std::fclose(in);
        benchmark::DoNotOptimize(buffer.data());
    }
    if (buffer != LargestFile()) {
        state.SkipWithError("the file does not hold the parsed bytes");
    }
    SetBytes(state);
}
BENCHMARK(BM_PlainReadIntoBuffer)->Unit(benchmark::kMillisecond);

// --- writing ---------------------------------------------------------------

void BM_WriteDataFile(benchmark::State& state) {
    const DataFileContents contents = ParseDataFile(LargestFile());
    const fs::path target = Folder() / "written.dbt";
    for (auto _ : state) {
        const std::vector<std::uint8_t> bytes =
            SerializeDataFile(contents.Totals, contents.Menu, contents.Foods);
        if (SaveFileSafely(target, bytes) != SaveError::None) {
            state.SkipWithError("save failed");
            break;
        }
    }
    SetBytes(state);
}
BENCHMARK(BM_WriteDataFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument 1: with fflush and fsync, as a fair match for the safe save.
void BM_PlainWrite(benchmark::State& state) {
    const std::vector<std::uint8_t>& bytes = LargestFile();
    const fs::path target = Folder() / "plain.dbt";
    for (auto _ : state) {
        if (!PlainWrite(target, bytes, state.range(0) != 0)) {
            state.SkipWithError("write failed");
            break;
        }
    }
    SetBytes(state);
}
BENCHMARK(BM_PlainWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// --- a whole read and write --------------------------------------------------

void BM_ReadAndWriteDataFile(benchmark::State& state) {
    const fs::path& source = SourceFile();
    const fs::path target = Folder() / "copied.dbt";
    for (auto _ : state) {
        const auto contents = ReadDataFile(source);
        if (SaveFileSafely(target, SerializeDataFile(contents->Totals, contents->Menu,
                                                     contents->Foods)) != SaveError::None) {
            state.SkipWithError("save failed");
            break;
        }
    }
    SetBytes(state);
}
BENCHMARK(BM_ReadAndWriteDataFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument 1: the write flushed to disk.
void BM_PlainCopy(benchmark::State& state) {
    const fs::path& source = SourceFile();
    const fs::path target = Folder() / "plain-copy.dbt";
    for (auto _ : state) {
        if (!PlainWrite(target, PlainRead(source), state.range(0) != 0)) {
            state.SkipWithError("write failed");
            break;
        }
    }
    SetBytes(state);
}
BENCHMARK(BM_PlainCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// --- the format alone, no disk -----------------------------------------------

// Compare with BM_PlainRead: the same bytes, read from disk without parsing.
void BM_ParseDataFile(benchmark::State& state) {
    const std::vector<std::uint8_t>& bytes = LargestFile();
    for (auto _ : state) {
        const DataFileContents contents = ParseDataFile(bytes);
        benchmark::DoNotOptimize(contents.Foods.Count());
    }
    SetBytes(state);
}
BENCHMARK(BM_ParseDataFile)->Unit(benchmark::kMillisecond);

void BM_SerializeDataFile(benchmark::State& state) {
    const DataFileContents contents = ParseDataFile(LargestFile());
    for (auto _ : state) {
        benchmark::DoNotOptimize(SerializeDataFile(contents.Totals, contents.Menu, contents.Foods));
    }
    SetBytes(state);
}
BENCHMARK(BM_SerializeDataFile)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nutrition
