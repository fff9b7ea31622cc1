#pragma once

// The pieces of a Real48's image and its one rounding step, for the number
// code in this folder only (the arithmetic, the powers of ten, the decimal
// digits). They work on images alone; nutrition/real48.h turns a Real48 into
// its image and back.

#include <cstdint>

namespace nutrition::detail {

constexpr std::uint64_t HiddenBit = std::uint64_t{1} << 39;
constexpr std::uint64_t SignBit = std::uint64_t{1} << 47;
/// A significand read as a 40-bit integer m stands for m * 2^(byte 0 - 168).
constexpr int IntegerSignificandBias = 129 + 39;
/// The image of the largest positive magnitude.
constexpr std::uint64_t LargestImage = 0x7FFFFFFFFFFF;

/// A non-zero Real48 taken apart: the value is (-1)^Negative *
/// Significand * 2^(Exponent - 168), with 2^39 <= Significand < 2^40.
struct Unpacked {
    bool Negative = false;
    int Exponent = 0;
    std::uint64_t Significand = 0;
};

/// The parts of a Real48's image; meaningless for a zero.
inline Unpacked Unpack(std::uint64_t image) {
    return {(image & SignBit) != 0, static_cast<int>(image & 0xFF),
            ((image >> 8) & (HiddenBit - 1)) | HiddenBit};
}

/// A rounded result as its image. When the magnitude was beyond the range,
/// Overflow is set and the image holds the largest magnitude with the
/// result's sign.
struct Rounded {
    std::uint64_t Bits = 0;
    bool Overflow = false;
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
