#include "nutrition/decimal_digits.h"

#include "nutrition/power_of_ten.h"
#include "nutrition/real48_parts.h"

namespace nutrition::detail {

namespace {

// Floor division for a possibly negative numerator.
int FloorDivide(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

} // namespace

DecimalDigits TwelveDigits(Real48 value) {
    DecimalDigits result;
    if (value.IsZero())
        return result;

    // 77/256 is a little below log10(2): the estimate is the decimal exponent
    // or one more, which one step of ten mends (the tests go through both
    // ends of every exponent). The smallest exponents would need 10^39.
    const int binaryExponent = value.Exponent();
    int k = FloorDivide((binaryExponent - 128) * 77 + 5, 256);
    if (k == -39)
        k = -38;

    Real48::Bytes bytes = value.ToBytes();
    bytes[5] &= 0x7F;
    const Real48 magnitude = Real48::FromBytes(bytes);
    Real48 scaled = k <= 0 ? Multiply(magnitude, PowerOfTen(-k)) : Divide(magnitude, PowerOfTen(k));
    if (scaled.Exponent() < 129) { // below 1
        scaled = Multiply(scaled, PowerOfTen(1));
        --k;
    }
    result.Exponent = k;

    // The scaled value as a fixed-point number with 39 fraction bits; below
    // 16 it fits comfortably, and each step below keeps it under 10 * 2^39.
    const Unpacked parts = Unpack(Image(scaled));
    std::uint64_t fixed = parts.Significand << (parts.Exponent - 129);
    constexpr std::uint64_t One = std::uint64_t{1} << 39;
    for (std::uint8_t& digit : result.Digits) {
        digit = static_cast<std::uint8_t>(fixed >> 39);
        fixed = (fixed & (One - 1)) * 10;
    }
    return result;
}

} // namespace nutrition::detail
