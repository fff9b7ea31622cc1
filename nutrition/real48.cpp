#include "nutrition/real48.h"

#include "nutrition/real48_parts.h"

#include <bit>
#include <cmath>
#include <utility>

namespace nutrition {

namespace {

using detail::AddImages;
using detail::DivideImages;
using detail::HiddenBit;
using detail::MultiplyImages;
using detail::Rounded;
using detail::SignBit;
using detail::Unpacked;

// A significand read as a 40-bit integer m stands for m * 2^(byte 0 - 168).
constexpr int IntegerSignificandBias = 129 + 39;
constexpr std::uint64_t LargestImage = 0x7FFFFFFFFFFF;

bool IsZeroImage(std::uint64_t image) {
    return (image & 0xFF) == 0;
}

// A zero leaves as six zero bytes, whatever it came in with.
Rounded Exact(std::uint64_t image) {
    return {IsZeroImage(image) ? 0 : image, false};
}

std::uint64_t Negated(Real48 value) {
    return detail::Image(value) ^ SignBit;
}

Real48 Saturated(Rounded result) {
    return result.Value();
}

std::optional<Real48> Checked(Rounded result) {
    if (result.Overflow)
        return std::nullopt;
    return result.Value();
}

} // namespace

namespace detail {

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
    Unpacked large = detail::Unpack(a);
    Unpacked small = detail::Unpack(b);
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
    return detail::RoundPack(negative, large.Exponent - IntegerSignificandBias - 8, sum);
}

Rounded MultiplyImages(std::uint64_t a, std::uint64_t b) {
    if (IsZeroImage(a) || IsZeroImage(b))
        return {};
    const Unpacked x = detail::Unpack(a);
    const Unpacked y = detail::Unpack(b);
    // The 80-bit product in two 60-bit halves, then without its lowest 16
    // bits: they lie far below the bit that decides the rounding.
    const std::uint64_t high = x.Significand * (y.Significand >> 20);
    const std::uint64_t low = x.Significand * (y.Significand & 0xFFFFF);
    const std::uint64_t product = (high << 4) + (low >> 16);
    return detail::RoundPack(x.Negative != y.Negative,
                             x.Exponent + y.Exponent - 2 * IntegerSignificandBias + 16, product);
}

Rounded DivideImages(std::uint64_t a, std::uint64_t b) {
    if (IsZeroImage(a))
        return {};
    if (IsZeroImage(b))
        return {LargestImage | (a & SignBit), true};
    const Unpacked x = detail::Unpack(a);
    const Unpacked y = detail::Unpack(b);
    // Long division in two steps of 24 bits keeps every dividend within 64
    // bits; the 48-49 quotient bits reach well past the rounding bit.
    const std::uint64_t first = x.Significand << 24;
    const std::uint64_t remainder = first % y.Significand;
    const std::uint64_t quotient =
        ((first / y.Significand) << 24) | ((remainder << 24) / y.Significand);
    return detail::RoundPack(x.Negative != y.Negative, x.Exponent - y.Exponent - 48, quotient);
}

} // namespace detail

Real48 Real48::FromInt(std::int32_t value) {
    const std::int64_t wide = value;
    const auto magnitude = static_cast<std::uint64_t>(wide < 0 ? -wide : wide);
    return detail::RoundPack(value < 0, 0, magnitude).Value();
}

Real48 Real48::FromDouble(double value) {
    if (std::isnan(value))
        return Real48{};
    if (std::isinf(value))
        return Largest(value < 0);
    if (value == 0)
        return Real48{};
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    // Exact: a double has at most 53 significant bits.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    return detail::RoundPack(value < 0, exponent - 53, significand).Value();
}

double Real48::ToDouble() const {
    if (IsZero())
        return 0.0;
    const Unpacked parts = detail::Unpack(*this);
    const double magnitude =
        std::ldexp(static_cast<double>(parts.Significand), parts.Exponent - IntegerSignificandBias);
    return parts.Negative ? -magnitude : magnitude;
}

Real48 Real48::Largest(bool negative) {
    return detail::FromImage(LargestImage | (negative ? SignBit : 0));
}

Real48 Add(Real48 a, Real48 b) {
    return Saturated(AddImages(detail::Image(a), detail::Image(b)));
}
Real48 Subtract(Real48 a, Real48 b) {
    return Saturated(AddImages(detail::Image(a), Negated(b)));
}
Real48 Multiply(Real48 a, Real48 b) {
    return Saturated(MultiplyImages(detail::Image(a), detail::Image(b)));
}
Real48 Divide(Real48 a, Real48 b) {
    return Saturated(DivideImages(detail::Image(a), detail::Image(b)));
}

std::optional<Real48> TryAdd(Real48 a, Real48 b) {
    return Checked(AddImages(detail::Image(a), detail::Image(b)));
}
std::optional<Real48> TrySubtract(Real48 a, Real48 b) {
    return Checked(AddImages(detail::Image(a), Negated(b)));
}
std::optional<Real48> TryMultiply(Real48 a, Real48 b) {
    return Checked(MultiplyImages(detail::Image(a), detail::Image(b)));
}
std::optional<Real48> TryDivide(Real48 a, Real48 b) {
    return Checked(DivideImages(detail::Image(a), detail::Image(b)));
}

} // namespace nutrition
