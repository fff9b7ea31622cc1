#pragma once

// An installation folder holding the four files, for the installer's tests
// with and without Qt.

#include "nutrition_test_support.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace installertest {

/// An installation folder with grws, gramwise.hlp, calorie.dbt, sample.mnu
/// and reference.db of the given sizes (random bytes), and an empty place
/// beside it for destinations. Everything is removed when the object goes.
class InstallSources {
public:
    explicit InstallSources(std::vector<std::size_t> sizes = {20000, 3000, 13106, 12908, 4000});

    const std::filesystem::path& Folder() const { return folder_; }
    /// A path for a destination directory that does not exist yet.
    std::filesystem::path Destination(const std::string& name = "gramwise") const;
    /// The bytes of one installation file.
    std::vector<std::uint8_t> Bytes(const std::string& name) const;

private:
    nutrition::testing::TempDirectory root_;
    std::filesystem::path folder_;
};

/// The names of the entries of a folder, sorted.
std::vector<std::string> EntriesOf(const std::filesystem::path& folder);

} // namespace installertest
