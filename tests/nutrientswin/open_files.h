#pragma once

// Which files this test process holds open, for tests of what opens a file
// only on first need.

#include <filesystem>
#include <string>
#include <system_error>

namespace nutrientswin::testing {

/// Whether this process has a file of that name open.
inline bool HasOpen(const std::string& name) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target.filename() == name) {
            return true;
        }
    }
    return false;
}

} // namespace nutrientswin::testing
