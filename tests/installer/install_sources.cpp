/*
 * Builds a throwaway installation folder with files of chosen sizes and reads it back for
 * comparison. The folder and the destinations are siblings under one temporary root, so a copy
 * lands beside its source.
 */
#include "install_sources.h"

#include "resources/installer_strings.h"

#include <algorithm>

#include <sys/stat.h>

namespace installertest {

namespace fs = std::filesystem;

InstallSources::InstallSources(std::vector<std::size_t> sizes) : folder_(root_ / "disk") {
    fs::create_directory(folder_);
    // Readable by everyone, so that tests that drop root can still read it.
    ::chmod(root_.Path().c_str(), 0755);
    ::chmod(folder_.c_str(), 0755);
    std::uint32_t seed = 1;
    for (std::size_t i = 0; i < resources::InstallFiles.size(); ++i) {
        const fs::path path = folder_ / resources::InstallFiles[i].Name;
        // Sizes pair with InstallFiles by position, so the list needs one for each file. The seed
        // moves on with every file, so that their contents differ.
        nutrition::testing::WriteFileBytes(path, nutrition::testing::RandomBytes(sizes[i], seed++));
        ::chmod(path.c_str(), 0644);
    }
    ::chmod((folder_ / "grws").c_str(), 0755);
}

fs::path InstallSources::Destination(const std::string& name) const {
    return root_ / name;
}

std::vector<std::uint8_t> InstallSources::Bytes(const std::string& name) const {
    return nutrition::testing::ReadFileBytes(folder_ / name);
}

std::vector<std::string> EntriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order; sorting lets tests compare with fixed lists.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace installertest
