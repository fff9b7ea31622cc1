#include "app/grws/start_ahead.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <system_error>
#include <utility>

namespace grws {

namespace {

template <typename Work> std::jthread StartThread(Work work) {
    try {
        return std::jthread(std::move(work));
    } catch (const std::system_error&) {
        return {};
    }
}

} // namespace

std::jthread ReadFontConfigurationAhead() {
    // Qt's font database asks for the current configuration later and gets
    // this one. fontconfig sets it with an atomic exchange: a second reader
    // at the same moment would only repeat the work.
    return StartThread([] { FcInit(); });
}

void ShareOneMallocArena() {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace grws
