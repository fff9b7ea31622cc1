#pragma once

// A disk that takes no more, made to happen for the test's own process: a
// file-size limit under which every write past it fails (EFBIG), as on a
// full disk, while it lives.

#include <sys/resource.h>

#include <csignal>

namespace testsupport {

/// While it lives, no file of this process grows past bytes: such a write
/// fails, and the signal that would end the process is ignored. Its end
/// puts back the limit and the signal's handling as they were.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &kept_);
        keptSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = kept_;
        small.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &kept_);
        std::signal(SIGXFSZ, keptSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    /// Whether the limit stands.
    bool IsSet() const { return set_; }

private:
    rlimit kept_{};
    void (*keptSignal_)(int) = SIG_DFL;
    bool set_ = false;
};

} // namespace testsupport
