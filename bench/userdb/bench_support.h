#pragma once

// What the user's database benchmarks share: a folder for one run, and the
// timing of changes committed to the disk.

#include "userdb/database_problem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace userdb::bench {

/// A folder made for the whole run and removed at its end.
class RunFolder {
public:
    explicit RunFolder(const std::string& prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Seconds from start until now.
inline double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Runs change (giving a Status) once an iteration, each timed as the
/// iteration's time, and counts the median and the worst in milliseconds.
template <class Change> void TimeCommits(benchmark::State& state, Change change) {
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Status problem = change();
        const double seconds = SecondsSince(start);
        if (problem) {
            state.SkipWithError(problem->Message().c_str());
            break;
        }
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    if (times.empty()) {
        return;
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.counters["worst_ms"] = times.back() * 1e3;
}

} // namespace userdb::bench
