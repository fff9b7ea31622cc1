#include "exchange/import_file.h"

#include "nutrition/file_descriptor.h"
#include "nutrition/file_io.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

namespace exchange {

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
