#pragma once

// Real48 values written as their six stored bytes in hexadecimal, the way
// the tests state expectations ("81 00 00 00 00 00" is 1).

#include "nutrition/real48.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>

namespace nutrition {

/// "81 00 00 00 00 00" -> the Real48 with those stored bytes.
inline Real48 Hex(const char* text) {
    Real48::Bytes bytes{};
    unsigned values[6] = {};
    const int read = std::sscanf(text, "%x %x %x %x %x %x", &values[0], &values[1], &values[2],
                                 &values[3], &values[4], &values[5]);
    if (read != 6)
        throw std::invalid_argument(std::string("not six hex bytes: ") + text);
    for (std::size_t i = 0; i < 6; ++i)
        bytes[i] = static_cast<std::uint8_t>(values[i]);
    return Real48::FromBytes(bytes);
}

/// The six stored bytes as "81 00 00 00 00 00".
inline std::string HexOf(const Real48::Bytes& bytes) {
    char text[18];
    std::snprintf(text, sizeof text, "%02X %02X %02X %02X %02X %02X", bytes[0], bytes[1], bytes[2],
                  bytes[3], bytes[4], bytes[5]);
    return text;
}
inline std::string HexOf(Real48 value) {
    return HexOf(value.ToBytes());
}

/// GoogleTest prints a Real48 as its bytes and its value.
inline void PrintTo(const Real48& value, std::ostream* out) {
    *out << HexOf(value) << " (" << value.ToDouble() << ")";
}

} // namespace nutrition
