#include "nutrition/real48_parts.h"

#include <bit>
#include <utility>

namespace nutrition::detail {

namespace {

bool IsZeroImage(std::uint64_t image) {
    return (image & 0xFF) == 0;
}

// A zero leaves as six zero bytes, whatever it came in with.
Rounded Exact(std::uint64_t image) {
    return {IsZeroImage(image) ? 0 : image, false};
}

} // namespace

Rounded RoundPack(bool negative, int exponent, std::uint64_t significand) {
    if (significand == 0)
        return {};
    const int top = 63 - std::countl_zero(significand);
    std::uint64_t kept = 0;
    if (top > 39) {
        const int dropped = top - 39;
        kept = significand >> dropped;
        // The first dropped bit is the half: set means half or more, and a
        // half goes away from zero, so it alone decides.
        kept += (significand >> (dropped - 1)) & 1;
        exponent += dropped;
        if (kept == HiddenBit << 1) {
            kept >>= 1;
            ++exponent;
        }
    } else {
        kept = significand << (39 - top);
        exponent -= 39 - top;
    }

    const std::uint64_t sign = negative ? SignBit : 0;
    const int biased = exponent + IntegerSignificandBias;
    if (biased < 1)
        return {};
    if (biased > 255)
        return {LargestImage | sign, true};
    return {sign | ((kept & (HiddenBit - 1)) << 8) | static_cast<std::uint64_t>(biased), false};
}

Rounded AddImages(std::uint64_t a, std::uint64_t b) {
    if (IsZeroImage(b))
        return Exact(a);
    if (IsZeroImage(a))
        return Exact(b);
    Unpacked large = Unpack(a);
    Unpacked small = Unpack(b);
    if (large.Exponent < small.Exponent) {
        std::swap(large, small);
        std::swap(a, b);
    }
    const int difference = large.Exponent - small.Exponent;
    if (difference >= 40)
        return Exact(a);

    // Eight guard bits below the larger operand's last bit; whatever of the
    // smaller operand falls below them is lost before the sum is formed.
    const std::uint64_t largeBits = large.Significand << 8;
    const std::uint64_t smallBits = (small.Significand << 8) >> difference;
    std::uint64_t sum = 0;
    bool negative = large.Negative;
    if (large.Negative == small.Negative) {
        sum = largeBits + smallBits;
    } else if (largeBits >= smallBits) {
        sum = largeBits - smallBits;
    } else {
        sum = smallBits - largeBits;
        negative = small.Negative;
    }
    return RoundPack(negative, large.Exponent - IntegerSignificandBias - 8, sum);
}

Rounded MultiplyImages(std::uint64_t a, std::uint64_t b) {
    if (IsZeroImage(a) || IsZeroImage(b))
        return {};
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    // The 80-bit product in two 60-bit halves, then without its lowest 16
    // bits: they lie far below the bit that decides the rounding.
    const std::uint64_t high = x.Significand * (y.Significand >> 20);
    const std::uint64_t low = x.Significand * (y.Significand & 0xFFFFF);
    const std::uint64_t product = (high << 4) + (low >> 16);
    return RoundPack(x.Negative != y.Negative,
                     x.Exponent + y.Exponent - 2 * IntegerSignificandBias + 16, product);
}

Rounded DivideImages(std::uint64_t a, std::uint64_t b) {
    if (IsZeroImage(a))
        return {};
    if (IsZeroImage(b))
        return {LargestImage | (a & SignBit), true};
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    // Long division in two steps of 24 bits keeps every dividend within 64
    // bits; the 48-49 quotient bits reach well past the rounding bit.
    const std::uint64_t first = x.Significand << 24;
    const std::uint64_t remainder = first % y.Significand;
    const std::uint64_t quotient =
        ((first / y.Significand) << 24) | ((remainder << 24) / y.Significand);
    return RoundPack(x.Negative != y.Negative, x.Exponent - y.Exponent - 48, quotient);
}

} // namespace nutrition::detail
