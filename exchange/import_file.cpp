#include "exchange/import_file.h"

#include "nutrition/file_descriptor.h"
#include "nutrition/file_io.h"
#include "nutrition/name_bytes.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <span>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace exchange {
namespace {

// The letters of Windows-1252 above ASCII: Š Œ Ž š œ ž Ÿ ƒ ª µ º and
// À to ÿ but for × and ÷.
bool IsWindows1252Letter(std::uint8_t byte) {
    switch (byte) {
    case 0x83:
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
    case 0xAA:
    case 0xB5:
    case 0xBA:
        return true;
    default:
        return byte >= 0xC0 && byte != 0xD7 && byte != 0xF7;
    }
}

bool IsAsciiText(std::uint8_t byte) {
    return (byte >= 0x20 && byte < 0x7F) || byte == '\t' || byte == '\n' || byte == '\r' ||
           byte == '\f';
}

} // namespace

bool LooksLikeText(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::size_t foreign = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::uint8_t byte = bytes[at];
        if (byte == 0) {
            return false;
        }
        if (IsAsciiText(byte)) {
            ++at;
            continue;
        }
        if (const std::size_t length =
                byte >= 0x80 ? nutrition::DecodeUtf8At(text, at).Length : 0) {
            at += length;
            continue;
        }
        foreign += IsWindows1252Letter(byte) ? 0 : 1;
        ++at;
    }
    return foreign <= bytes.size() / 2;
}

std::variant<std::vector<std::uint8_t>, ImportFileProblem>
ReadImportText(const std::filesystem::path& path) {
    auto read = ReadImportFile(path);
    if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&read);
        bytes != nullptr && !LooksLikeText(*bytes)) {
        return ImportFileProblem::NotText;
    }
    return read;
}

std::variant<std::vector<std::uint8_t>, ImportFileProblem>
ReadImportFile(const std::filesystem::path& path) {
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a
    // writer. The type is checked on the open file, not on the name.
    nutrition::FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.Valid()) {
        return errno == EISDIR ? ImportFileProblem::NotAFile : ImportFileProblem::CannotOpen;
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        return ImportFileProblem::ReadFailed;
    }
    if (!S_ISREG(status.st_mode)) {
        return ImportFileProblem::NotAFile;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > MaxImportFileSize) {
        return ImportFileProblem::TooLarge;
    }
    // One byte more than the file's size: a read that fills it tells of a
    // file that grew since it was measured.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t used = 0;
    for (;;) {
        const auto got = nutrition::ReadInto(file.Get(), std::span(bytes).subspan(used));
        if (!got) {
            return ImportFileProblem::ReadFailed;
        }
        used += *got;
        if (used < bytes.size()) {
            bytes.resize(used);
            return bytes;
        }
        if (used > MaxImportFileSize) {
            return ImportFileProblem::TooLarge;
        }
        bytes.resize(std::min<std::size_t>(bytes.size() + 65536, MaxImportFileSize + 1));
    }
}

} // namespace exchange
