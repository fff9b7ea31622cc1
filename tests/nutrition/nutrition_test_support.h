#pragma once

#include "food_test_support.h"
#include "nutrition/food_item.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace nutrition::testing {

/// A food whose DisplayText is name padded with blanks and nothing else, so
/// list tests do not depend on the number text forms.
inline FoodItem FoodNamed(std::string_view name, std::int16_t calories = 0) {
    FoodItem food;
    std::fill_n(food.DisplayText.begin(), FoodItem::RowLength, ' ');
    std::copy_n(name.begin(), std::min(name.size(), FoodItem::NameLength),
                food.DisplayText.begin());
    food.Calories = calories;
    return food;
}

/// The 33-character name of a food as a string, for readable comparisons.
inline std::string NameOf(const FoodItem& food) {
    return std::string(food.Name());
}

using testsupport::Padded;
using testsupport::RandomBytes;

inline std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::filesystem::path& path,
                           const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

/// The permission bits of a file (followed through a link).
inline mode_t ModeOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

/// The user that tests drop to when they need permissions to hold.
inline constexpr uid_t Nobody = 65534;

/// Runs body in a forked child and gives its exit code (-1 if it did not
/// exit). With unprivileged, a root child first becomes the user nobody, for
/// whom permissions are enforced.
inline int InChild(const std::function<int()>& body, bool unprivileged = false) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (unprivileged && ::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) {
                ::_exit(100);
            }
        }
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

/// A fresh directory under the test temp folder, removed with everything in it
/// (permissions restored first) when the object goes.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "gramwise-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp failed for " << pattern;
        }
        path_ = pattern;
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory() {
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, error)) {
            if (entry.is_directory(error)) {
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, error);
            }
        }
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(path_, error);
    }

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    /// Names of the entries in the directory, sorted.
    std::vector<std::string> Entries() const { return EntriesOf(path_); }

    /// Names of the entries in folder, sorted.
    static std::vector<std::string> EntriesOf(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

} // namespace nutrition::testing
