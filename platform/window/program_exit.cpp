#include "platform/window/program_exit.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace platform {
namespace {

std::function<void(int)>& Handler() {
    static std::function<void(int)> handler;
    return handler;
}

std::vector<ReleaseOnEnd*>& Releases() {
    static std::vector<ReleaseOnEnd*> releases;
    return releases;
}

} // namespace

void EndProgram(int code) {
    if (Handler()) {
        Handler()(code);
        return;
    }
    // std::exit runs no destructor of the stack, where the single-instance
    // guard lives: without this its lock file and socket would stay behind.
    // Taken out of the list first, so that a release that ends its own
    // holder cannot change the list being walked.
    std::vector<ReleaseOnEnd*> releases = std::exchange(Releases(), {});
    std::for_each(releases.rbegin(), releases.rend(),
                  [](ReleaseOnEnd* holder) { holder->release_(); });
    std::exit(code);
}

void SetEndProgramHandler(std::function<void(int)> handler) {
    Handler() = std::move(handler);
}

ReleaseOnEnd::ReleaseOnEnd(std::function<void()> release) : release_(std::move(release)) {
    Releases().push_back(this);
}

ReleaseOnEnd::~ReleaseOnEnd() {
    std::erase(Releases(), this);
}

} // namespace platform
