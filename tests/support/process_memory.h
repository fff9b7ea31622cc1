#pragma once

// The memory this process holds, from /proc/self/status, for benchmarks
// that report a peak beside their time.

#include <fstream>
#include <malloc.h>
#include <string>
#include <string_view>

namespace testsupport {

/// A field of /proc/self/status in KiB ("VmRSS:", "VmHWM:"); -1 when the
/// file has none.
inline long StatusKiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field)) {
            return std::stol(line.substr(field.size()));
        }
    }
    return -1;
}

/// Starts a new peak: memory freed goes back to the system, and writing 5
/// to clear_refs sets the peak to what is resident now. Returns that, in
/// KiB, to take from the peak (VmHWM) after the work.
inline long StartPeak() {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusKiB("VmRSS:");
}

} // namespace testsupport
