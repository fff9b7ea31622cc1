/*
 * Runs a program's tests with a time limit on each, kept from a second thread. A gtest listener
 * reports each start and end to the watcher, which sets or clears a deadline under a mutex and
 * wakes its thread. If the deadline passes while still set, that thread kills the processes
 * descended from this one and aborts. Without a limit neither listener nor thread is made.
 */
#include "test_program.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// Every process descended from this one, read from /proc: its children,
// theirs, and so on.
std::vector<pid_t> Descendants() {
    std::multimap<pid_t, pid_t> children;
    if (DIR* proc = ::opendir("/proc")) {
        while (const dirent* entry = ::readdir(proc)) {
            // Names such as "self" give 0 and are passed over below, as is a process that ended
            // before its stat could be read.
            const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
            std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
            std::string line;
            if (pid <= 0 || !std::getline(stat, line) || line.rfind(')') == std::string::npos) {
                continue;
            }
            // After the command name, which may hold anything: state, parent.
            std::istringstream rest(line.substr(line.rfind(')') + 1));
            char state = 0;
            pid_t parent = 0;
            // For "12 (a) b) S 7" the rest after the last bracket is " S 7": state S, parent 7.
            if (rest >> state >> parent) {
                children.emplace(parent, pid);
            }
        }
        ::closedir(proc);
    }
    std::vector<pid_t> found;
    // This process starts the walk but is not put in found, so the caller can stop and kill the
    // whole list without stopping itself.
    std::vector<pid_t> todo{::getpid()};
    while (!todo.empty()) {
        const pid_t parent = todo.back();
        todo.pop_back();
        const auto [first, last] = children.equal_range(parent);
        for (auto it = first; it != last; ++it) {
            found.push_back(it->second);
            todo.push_back(it->second);
        }
    }
    return found;
}

// The watcher runs on a thread of its own for the rest of the process; the
// listener that gtest owns only tells it when a test starts and ends.
class Watcher {
public:
    // The detached thread uses this object until the process ends, so a Watcher must never be
    // destroyed. It starts in the body, when all members are ready.
    explicit Watcher(std::chrono::seconds limit) : limit_(limit) {
        std::thread([this] { Watch(); }).detach();
    }

    void Start(std::string name) {
        const std::lock_guard lock(mutex_);
        name_ = std::move(name);
        deadline_ = Clock::now() + limit_;
        changed_.notify_one();
    }

    void End() {
        const std::lock_guard lock(mutex_);
        deadline_.reset();
        changed_.notify_one();
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!deadline_) {
                // Both waits release the mutex. After a timeout the deadline is looked at again,
                // because End or Start may have changed it before the lock was taken back; a test
                // that just ended is then not expired.
                changed_.wait(lock);
            } else if (changed_.wait_until(lock, *deadline_) == std::cv_status::timeout &&
                       deadline_ && Clock::now() >= *deadline_) {
                Expire();
            }
        }
    }

    // Called with mutex_ held, so name_ stays that of the late test and End() blocks until the
    // abort.
    [[noreturn]] void Expire() {
        std::fprintf(stderr,
                     "\n[ TIMEOUT  ] %s ran past its limit of %lld s; the processes it started "
                     "are killed and the test program aborts.\n",
                     name_.c_str(), static_cast<long long>(limit_.count()));
        std::fflush(stderr);
        // Stopped first, so that none starts another meanwhile.
        for (const pid_t pid : Descendants()) {
            ::kill(pid, SIGSTOP);
        }
        // Listed afresh, to catch children started between the first listing and the stop; SIGKILL
        // also ends stopped processes.
        for (const pid_t pid : Descendants()) {
            ::kill(pid, SIGKILL);
        }
        std::abort();
    }

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string name_;
    std::optional<Clock::time_point> deadline_;
};

class TimeLimitListener : public ::testing::EmptyTestEventListener {
public:
    explicit TimeLimitListener(Watcher& watcher) : watcher_(watcher) {}

    void OnTestStart(const ::testing::TestInfo& test) override {
        watcher_.Start(std::string(test.test_suite_name()) + "." + test.name());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { watcher_.End(); }

private:
    Watcher& watcher_;
};

} // namespace

int RunTestsWithinTheirTime() {
    const char* text = std::getenv(TestTimeoutVariable);
    // Text that is no number gives 0, which like an unset variable means no limit.
    const long seconds = text != nullptr ? std::strtol(text, nullptr, 10) : 0;
    if (seconds > 0) {
        // Never destroyed: its thread may still wait when static objects go.
        static Watcher* const watcher = new Watcher(std::chrono::seconds(seconds));
        ::testing::UnitTest::GetInstance()->listeners().Append(new TimeLimitListener(*watcher));
    }
    const int result = RUN_ALL_TESTS();
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    // One skipped and one passed test give 0, as does a filter that matches nothing, since then
    // none was skipped. A failure keeps its own code.
    return result == 0 && run.successful_test_count() == 0 && run.skipped_test_count() > 0
               ? SkippedExitCode
               : result;
}

} // namespace testsupport
