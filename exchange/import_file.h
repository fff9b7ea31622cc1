#pragma once

#include <cstdint>
#include <filesystem>
#include <variant>
#include <vector>

namespace exchange {

/// Why a file chosen for import cannot be read.
enum class ImportFileProblem {
    /// It does not exist or may not be opened.
    CannotOpen,
    /// A folder, a pipe, a device: not a regular file.
    NotAFile,
    /// Larger than MaxImportFileSize.
    TooLarge,
    /// Reading failed part-way.
    ReadFailed,
};

/// The largest file taken for import: far more than a full table of foods
/// needs, small enough to read whole.
inline constexpr std::uintmax_t MaxImportFileSize = 64u * 1024 * 1024;

/// The bytes of the file at path, read only when it is a regular file (opened
/// without blocking, so a pipe never hangs the program) no larger than
/// MaxImportFileSize.
std::variant<std::vector<std::uint8_t>, ImportFileProblem>
ReadImportFile(const std::filesystem::path& path);

} // namespace exchange
