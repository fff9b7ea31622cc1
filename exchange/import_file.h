#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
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
    /// The bytes are no text, so no CSV file (see LooksLikeText).
    NotText,
};

/// The largest file taken for import: far more than a full table of foods
/// needs, small enough to read whole.
inline constexpr std::uintmax_t MaxImportFileSize = 64u * 1024 * 1024;

/// The bytes of the file at path, read only when it is a regular file (opened
/// without blocking, so a pipe never hangs the program) no larger than
/// MaxImportFileSize.
std::variant<std::vector<std::uint8_t>, ImportFileProblem>
ReadImportFile(const std::filesystem::path& path);

/// Whether bytes can be the text of a CSV file: they hold no NUL byte, and
/// at most half of them are bytes that are neither plain ASCII text (the
/// printable characters, tab, line feed, carriage return, form feed), nor
/// part of a well-formed UTF-8 character, nor a letter of Windows-1252 (such
/// as é, ß or š). A program, an image or random bytes fail; a table in
/// UTF-8, Windows-1252 or Latin-1 passes, whatever its punctuation.
bool LooksLikeText(std::span<const std::uint8_t> bytes);

/// ReadImportFile, then NotText for bytes that do not look like text.
std::variant<std::vector<std::uint8_t>, ImportFileProblem>
ReadImportText(const std::filesystem::path& path);

} // namespace exchange
