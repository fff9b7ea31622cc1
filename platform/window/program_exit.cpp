#include "platform/window/program_exit.h"

#include <cstdlib>
#include <utility>

namespace platform {
namespace {

std::function<void(int)>& Handler() {
    static std::function<void(int)> handler;
    return handler;
}

} // namespace

void EndProgram(int code) {
    if (Handler()) {
        Handler()(code);
        return;
    }
    std::exit(code);
}

void SetEndProgramHandler(std::function<void(int)> handler) {
    Handler() = std::move(handler);
}

} // namespace platform
