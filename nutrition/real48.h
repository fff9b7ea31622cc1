#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace nutrition {

/// A six-byte binary floating-point number: every fat amount, fat total and
/// fat ratio is held in this form, in memory and in the files.
///
/// Bytes in stored order: byte 0 is the exponent biased by 129 (0 means the
/// value is zero, whatever the other bytes hold); bytes 1-5 are a 39-bit
/// fraction below an implicit leading 1, least significant byte first; the top
/// bit of byte 5 is the sign.
///
/// Every arithmetic result is rounded to the nearest Real48, an exact half
/// away from zero. A result below the smallest magnitude (2^-128) is zero,
/// written as six zero bytes. A result above the largest magnitude
/// ((2 - 2^-39) * 2^126) saturates to the largest magnitude with the result's
/// sign: the plain operations never fail and never produce a value that could
/// not be stored; the Try* forms report the overflow instead.
class Real48 {
public:
    using Bytes = std::array<std::uint8_t, 6>;

    /// Zero (six zero bytes).
    constexpr Real48() = default;

    /// Takes six stored bytes as they are (a zero with stray bytes is kept).
    static constexpr Real48 FromBytes(const Bytes& bytes) {
        Real48 r;
        r.bytes_ = bytes;
        return r;
    }
    /// The exact value of a 32-bit integer (every one fits the significand).
    static Real48 FromInt(std::int32_t value);
    /// The double rounded to Real48; saturates beyond the range; NaN gives zero.
    static Real48 FromDouble(double value);

    /// The six bytes in stored order.
    constexpr const Bytes& ToBytes() const { return bytes_; }
    /// The exact value (every Real48 is exactly a double).
    double ToDouble() const;

    constexpr bool IsZero() const { return bytes_[0] == 0; }
    /// True for a non-zero value with the sign bit set.
    constexpr bool IsNegative() const { return !IsZero() && (bytes_[5] & 0x80) != 0; }
    constexpr std::uint8_t Exponent() const { return bytes_[0]; }

    /// The largest finite magnitude with the given sign.
    static Real48 Largest(bool negative);

    /// Equality of the six stored bytes: what a file would hold. Two zeros
    /// with different stray bytes are not equal; SameValue compares values.
    friend constexpr bool operator==(const Real48&, const Real48&) = default;

private:
    Bytes bytes_{};
};

/// Equality of values: every zero (exponent byte 0, whatever stray bytes
/// follow) equals every other; any other value has one form, so its bytes
/// decide. A zero left with stray bytes in a data file is then the zero a
/// text reads as.
constexpr bool SameValue(const Real48& a, const Real48& b) {
    return a.IsZero() ? b.IsZero() : a == b;
}

/// a + b, aligned as the format's adder does: the smaller operand keeps eight
/// bits below the last significand bit of the larger one, the rest is dropped.
Real48 Add(Real48 a, Real48 b);
/// a - b: the addition of b with its sign inverted.
Real48 Subtract(Real48 a, Real48 b);
/// The exact product, rounded.
Real48 Multiply(Real48 a, Real48 b);
/// The exact quotient, rounded. A zero divisor saturates like an overflow
/// (a zero dividend still gives zero).
Real48 Divide(Real48 a, Real48 b);

/// The same operations, empty when the result leaves the range (or for a zero
/// divisor). Underflow is not an error: it gives zero.
std::optional<Real48> TryAdd(Real48 a, Real48 b);
std::optional<Real48> TrySubtract(Real48 a, Real48 b);
std::optional<Real48> TryMultiply(Real48 a, Real48 b);
std::optional<Real48> TryDivide(Real48 a, Real48 b);

namespace detail {

/// The six stored bytes read as one little-endian number, the image that the
/// number code of this folder works on (nutrition/real48_parts.h): bits 0-7
/// are the exponent, 8-46 the fraction, 47 the sign. Working on it keeps the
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

} // namespace detail

} // namespace nutrition
