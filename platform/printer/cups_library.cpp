#include "platform/printer/cups_library.h"

#include <dlfcn.h>

#include <cstdlib>

namespace platform {
namespace {

// The library's soname, so the system's own copy is the one opened and a
// file beside the program is never picked up.
constexpr const char* CupsSoname = "libcups.so.2";

struct Loaded {
    CupsLibrary Library;
    bool Complete = false;
};

Loaded Open() {
    Loaded loaded;
    void* handle = ::dlopen(CupsSoname, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return loaded;
    }
    bool complete = true;
#define GRAMWISE_CUPS_RESOLVE(name)                                                                \
    loaded.Library.name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, #name));             \
    complete = complete && loaded.Library.name != nullptr;
    GRAMWISE_CUPS_ENTRY_POINTS(GRAMWISE_CUPS_RESOLVE)
#undef GRAMWISE_CUPS_RESOLVE
    // Kept open for the rest of the run: CUPS keeps its own state (the
    // connection, the dest cache) between calls.
    loaded.Complete = complete;
    return loaded;
}

const Loaded& TheLibrary() {
    static const Loaded loaded = Open();
    return loaded;
}

} // namespace

bool CupsLoaded() {
    return TheLibrary().Complete;
}

const CupsLibrary& Cups() {
    const Loaded& loaded = TheLibrary();
    if (!loaded.Complete) {
        // A caller skipped CupsLoaded(): calling through a null entry point
        // would crash somewhere less clear.
        std::abort();
    }
    return loaded.Library;
}

} // namespace platform
