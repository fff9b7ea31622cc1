#pragma once

// The pieces of a Real48 and its one rounding step, for the number code in
// this folder only (the arithmetic, the powers of ten, the decimal digits).

#include "nutrition/real48.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace nutrition::detail {

/// The six stored bytes read as one little-endian number: bits 0-7 are the
/// exponent, 8-46 the fraction, 47 the sign. Working on it keeps the
/// arithmetic in registers instead of shuffling single bytes.
inline std::uint64_t Image(Real48 value) {
    const Real48::Bytes& bytes = value.ToBytes();
    std::uint64_t image = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&image, bytes.data(), bytes.size());
    } else {
        for (std::size_t i = bytes.size(); i-- > 0;)
            image = (image << 8) | bytes[i];
    }
    return image;
}

/// The Real48 whose stored bytes are the low six bytes of image.
inline Real48 FromImage(std::uint64_t image) {
    Real48::Bytes bytes{};
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(bytes.data(), &image, bytes.size());
    } else {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(image >> (8 * i));
    }
    return Real48::FromBytes(bytes);
}

constexpr std::uint64_t HiddenBit = std::uint64_t{1} << 39;
constexpr std::uint64_t SignBit = std::uint64_t{1} << 47;

/// A non-zero Real48 taken apart: the value is (-1)^Negative *
/// Significand * 2^(Exponent - 168), with 2^39 <= Significand < 2^40.
struct Unpacked {
    bool Negative = false;
    int Exponent = 0;
    std::uint64_t Significand = 0;
};

/// The parts of a Real48; meaningless for a zero.
inline Unpacked Unpack(std::uint64_t image) {
    return {(image & SignBit) != 0, static_cast<int>(image & 0xFF),
            ((image >> 8) & (HiddenBit - 1)) | HiddenBit};
}
inline Unpacked Unpack(Real48 value) {
    return Unpack(Image(value));
}

/// A rounded result as its image. When the magnitude was beyond the range,
/// Overflow is set and the image holds the largest magnitude with the
/// result's sign.
struct Rounded {
    std::uint64_t Bits = 0;
    bool Overflow = false;

    Real48 Value() const { return FromImage(Bits); }
};

/// The one place where a Real48 is made from an exact magnitude: rounds
/// significand * 2^exponent to 40 significant bits, an exact half away from
/// zero, and packs it; below the range gives zero (six zero bytes). The
/// significand may be a truncated one as long as it still holds the first bit
/// below the 40 kept: with ties going away from zero that bit alone decides.
Rounded RoundPack(bool negative, int exponent, std::uint64_t significand);

/// The arithmetic on images, for code here that wants the overflow flag
/// without going through std::optional (the reader's digit loop).
Rounded AddImages(std::uint64_t a, std::uint64_t b);
Rounded MultiplyImages(std::uint64_t a, std::uint64_t b);
Rounded DivideImages(std::uint64_t a, std::uint64_t b);

} // namespace nutrition::detail
