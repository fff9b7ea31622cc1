#pragma once

// Pieces the text fuzz targets share.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzzsupport {

/// Stops the run with a message when an invariant does not hold, so the
/// fuzzer keeps the input that broke it.
inline void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

/// Four input bytes read as a 32-bit integer.
inline std::int32_t Int32At(const std::uint8_t* data) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, data, sizeof bits);
    return static_cast<std::int32_t>(bits);
}

} // namespace fuzzsupport
