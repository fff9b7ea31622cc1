#include "platform/window/program_exit.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace platform {

// Runs what must happen on the way out: the work of a foreign exit, then the
// releases, each list taken out first, so that a hook that ends its own
// holder cannot change the list being walked.
void RunExitHooks();

namespace {

std::function<void(int)>& Handler() {
    static std::function<void(int)> handler;
    return handler;
}

std::vector<ReleaseOnEnd*>& Releases() {
    static std::vector<ReleaseOnEnd*> releases;
    return releases;
}

std::vector<WorkOnForeignExit*>& Works() {
    static std::vector<WorkOnForeignExit*> works;
    return works;
}

// Set by EndProgram, whose end loses what it holds on purpose.
bool endedByProgram = false;

void AtExit() {
    RunExitHooks();
}

// Registered once both lists exist, so that it runs before they are gone.
void WatchExit() {
    [[maybe_unused]] static const bool registered = [] {
        Releases();
        Works();
        return std::atexit(AtExit) == 0;
    }();
}

} // namespace

void RunExitHooks() {
    if (!endedByProgram) {
        std::vector<WorkOnForeignExit*> works = std::exchange(Works(), {});
        std::for_each(works.rbegin(), works.rend(), [](WorkOnForeignExit* hook) { hook->work_(); });
    }
    std::vector<ReleaseOnEnd*> releases = std::exchange(Releases(), {});
    std::for_each(releases.rbegin(), releases.rend(),
                  [](ReleaseOnEnd* holder) { holder->release_(); });
}

void EndProgram(int code) {
    if (Handler()) {
        Handler()(code);
        return;
    }
    endedByProgram = true;
    // std::exit runs no destructor of the stack, where the single-instance
    // guard lives: without this its lock file and socket would stay behind.
    RunExitHooks();
    std::exit(code);
}

void SetEndProgramHandler(std::function<void(int)> handler) {
    Handler() = std::move(handler);
}

ReleaseOnEnd::ReleaseOnEnd(std::function<void()> release) : release_(std::move(release)) {
    WatchExit();
    Releases().push_back(this);
}

ReleaseOnEnd::~ReleaseOnEnd() {
    std::erase(Releases(), this);
}

WorkOnForeignExit::WorkOnForeignExit(std::function<void()> work) : work_(std::move(work)) {
    WatchExit();
    Works().push_back(this);
}

WorkOnForeignExit::~WorkOnForeignExit() {
    std::erase(Works(), this);
}

} // namespace platform
