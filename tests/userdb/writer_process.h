#pragma once

// The writer helper (userdb_writer) in a process of its own, running until
// killed; it reports each committed change number on a pipe.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>

namespace userdb::testing {

/// What the writer changes.
enum class WriterChanges { FoodsAndTotals, DiaryEntries };

/// One writer's run since the file was new: its first change and the last
/// it reported. The one after that may have been committed too, or not.
struct WriterRun {
    std::int64_t First = 0;
    std::int64_t Last = 0;
};

class Writer {
public:
    /// Starts the writer at change number first.
    Writer(const std::filesystem::path& folder, std::int64_t first,
           WriterChanges changes = WriterChanges::FoodsAndTotals);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// Waits (at most two seconds) until the writer has committed change
    /// number at least; false when it did not.
    bool WaitFor(std::int64_t atLeast);
    /// Kills the writer and then reads every report it made before dying.
    void Kill();
    /// The last change reported.
    std::int64_t Last() const { return last_; }

private:
    pid_t pid_ = -1;
    int reports_ = -1;
    std::int64_t last_ = 0;
};

} // namespace userdb::testing
