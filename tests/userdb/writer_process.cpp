/*
 * Runs the writer program as a child that reports each change number on a pipe, so that it can be
 * killed at any moment with its progress known. The constructor forks it, WaitFor reads reports up
 * to a given number, and Kill ends it and drains the rest; last_ holds the newest number
 * throughout.
 */
#include "writer_process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace userdb::testing {

Writer::Writer(const std::filesystem::path& folder, std::int64_t first, WriterChanges changes)
    : last_(first - 1) {
    int ends[2];
    if (::pipe(ends) != 0) {
        ADD_FAILURE() << "no pipe";
        return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(ends[0]);
        const std::string fd = std::to_string(ends[1]);
        const std::string from = std::to_string(first);
        // execl stops at the first null, so without a mode the writer sees four arguments, its own
        // name included, and with one it sees five.
        const char* mode = changes == WriterChanges::DiaryEntries ? "diary" : nullptr;
        ::execl(USERDB_WRITER, USERDB_WRITER, folder.c_str(), fd.c_str(), from.c_str(), mode,
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[1]);
    reports_ = ends[0];
}

Writer::~Writer() {
    Kill();
    if (reports_ >= 0) {
        ::close(reports_);
    }
}

bool Writer::WaitFor(std::int64_t atLeast) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (last_ < atLeast) {
        pollfd ready{reports_, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0 ||
            ::read(reports_, &last_, sizeof last_) != static_cast<ssize_t>(sizeof last_)) {
            return false;
        }
    }
    return true;
}

void Writer::Kill() {
    if (pid_ <= 0) {
        return;
    }
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Makes a second call, such as the destructor's, do nothing.
    pid_ = -1;
    std::int64_t g = 0;
    // The child is dead and the parent closed its own write end, so this ends at end of file
    // instead of blocking.
    while (::read(reports_, &g, sizeof g) == static_cast<ssize_t>(sizeof g)) {
        last_ = g;
    }
}

} // namespace userdb::testing
