/*
 * Converts Real48 to and from integers and doubles, and offers its arithmetic in two forms. Each
 * operation hands the operands' 48-bit images to a shared routine and gets a Rounded result.
 * Saturated keeps its bits whatever happened, while Checked drops them on overflow, so the two
 * forms differ only there.
 */
#include "nutrition/real48.h"

#include "nutrition/real48_parts.h"

#include <cmath>

namespace nutrition {

namespace {

using detail::AddImages;
using detail::DivideImages;
using detail::MultiplyImages;
using detail::Rounded;

// Flips bit 47 alone. A zero gains a stray sign bit but stays zero, because its exponent byte is
// still 0.
std::uint64_t Negated(Real48 value) {
    return detail::Image(value) ^ detail::SignBit;
}

Real48 Saturated(Rounded result) {
    return detail::FromImage(result.Bits);
}

std::optional<Real48> Checked(Rounded result) {
    if (result.Overflow)
        return std::nullopt;
    return detail::FromImage(result.Bits);
}

} // namespace

Real48 Real48::FromInt(std::int32_t value) {
    // Widened before negating, since the magnitude of -2147483648 does not fit in a signed 32-bit
    // integer.
    const std::int64_t wide = value;
    const auto magnitude = static_cast<std::uint64_t>(wide < 0 ? -wide : wide);
    return Saturated(detail::RoundPack(value < 0, 0, magnitude));
}

Real48 Real48::FromDouble(double value) {
    if (std::isnan(value))
        return Real48{};
    // Handled before frexp, which leaves the exponent unspecified for an infinity.
    if (std::isinf(value))
        return Largest(value < 0);
    if (value == 0)
        return Real48{};
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    // Exact: a double has at most 53 significant bits.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    // The value is significand * 2^(exponent - 53): 1.0 splits into 0.5 and exponent 1, giving
    // 2^52 * 2^-52.
    return Saturated(detail::RoundPack(value < 0, exponent - 53, significand));
}

double Real48::ToDouble() const {
    // A zero has no implicit leading 1, and its stray bytes must not count as a fraction.
    if (IsZero())
        return 0.0;
    const detail::Unpacked parts = detail::Unpack(detail::Image(*this));
    const double magnitude = std::ldexp(static_cast<double>(parts.Significand),
                                        parts.Exponent - detail::IntegerSignificandBias);
    return parts.Negative ? -magnitude : magnitude;
}

Real48 Real48::Largest(bool negative) {
    return detail::FromImage(detail::LargestImage | (negative ? detail::SignBit : 0));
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
// Overflow is judged on the sum after b's sign is flipped, so Largest(false) minus Largest(true)
// gives empty.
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
