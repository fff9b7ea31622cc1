#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tools_test {

/// The whole text of a file, or empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace tools_test
