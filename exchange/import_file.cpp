#include "exchange/import_file.h"

#include "nutrition/file_descriptor.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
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
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            bytes.resize(std::min<std::size_t>(bytes.size() + 65536, MaxImportFileSize + 1));
        }
        const ssize_t n = ::read(file.Get(), bytes.data() + got, bytes.size() - got);
        if (n == 0) {
            bytes.resize(got);
            return bytes;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ImportFileProblem::ReadFailed;
        }
        got += static_cast<std::size_t>(n);
        if (got > MaxImportFileSize) {
            return ImportFileProblem::TooLarge;
        }
    }
}

} // namespace exchange
