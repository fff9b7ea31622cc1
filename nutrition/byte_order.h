#pragma once

// Little-endian fields of the stored records, for the readers and writers in
// this folder.

#include "nutrition/real48.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace nutrition::detail {

inline std::int16_t ReadInt16(std::span<const std::uint8_t> bytes) {
    return static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
}

inline void WriteInt16(std::int16_t value, std::span<std::uint8_t> out) {
    const auto bits = static_cast<std::uint16_t>(value);
    out[0] = static_cast<std::uint8_t>(bits & 0xFF);
    out[1] = static_cast<std::uint8_t>(bits >> 8);
}

/// Six stored bytes taken as they are, stray bytes of a zero included.
inline Real48 ReadReal48(std::span<const std::uint8_t> bytes) {
    Real48::Bytes raw;
    std::copy_n(bytes.begin(), raw.size(), raw.begin());
    return Real48::FromBytes(raw);
}

inline void WriteReal48(Real48 value, std::span<std::uint8_t> out) {
    std::copy(value.ToBytes().begin(), value.ToBytes().end(), out.begin());
}

} // namespace nutrition::detail
