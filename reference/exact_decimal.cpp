/*
 * Does decimal arithmetic on whole-number fractions, so that no binary rounding enters before the
 * one rounding at the end. ParseDecimal makes the fractions, Multiply and Divide combine them, and
 * RoundedScaled or RoundedText turns the result into a number or text. Each fraction made here is
 * reduced before it is returned.
 */
#include "reference/exact_decimal.h"

#include <cstddef>

namespace reference {

namespace {

WideInt PowerOfTen(int places) {
    WideInt power = 1;
    for (int i = 0; i < places; ++i) {
        power *= 10;
    }
    return power;
}

// Euclid's method: 142 and 10 become 10 and 2, then 2 and 0, giving 2. With a zero numerator the
// result is the denominator, so zero is reduced to 0/1.
WideInt CommonDivisor(WideInt a, WideInt b) {
    while (b != 0) {
        const WideInt r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Keeps the parts small, so that chains of products stay inside WideInt.
Fraction Reduced(Fraction f) {
    const WideInt d = CommonDivisor(f.Numerator, f.Denominator);
    if (d > 1) {
        f.Numerator /= d;
        f.Denominator /= d;
    }
    return f;
}

} // namespace

std::optional<Fraction> ParseDecimal(std::string_view text, int maxDigits) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    Fraction value{0, 1};
    int digits = 0;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            // Leading and trailing zeros count as digits too, which bounds both parts of the
            // fraction.
            if (++digits > maxDigits) {
                return std::nullopt;
            }
            // The point only makes the denominator grow: "14.2" gives 142/10, reduced on return to
            // 71/5.
            value.Numerator = value.Numerator * 10 + (c - '0');
            if (point) {
                value.Denominator *= 10;
            }
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    return Reduced(value);
}

Fraction Multiply(const Fraction& a, const Fraction& b) {
    return Reduced({a.Numerator * b.Numerator, a.Denominator * b.Denominator});
}

Fraction Divide(const Fraction& a, const Fraction& b) {
    return Reduced({a.Numerator * b.Denominator, a.Denominator * b.Numerator});
}

std::int64_t RoundedScaled(const Fraction& value, int places) {
    const WideInt scaled = value.Numerator * PowerOfTen(places);
    // Half away from zero for a non-negative value: floor(x + 1/2).
    return static_cast<std::int64_t>((2 * scaled + value.Denominator) / (2 * value.Denominator));
}

std::string RoundedText(const Fraction& value, int places) {
    std::string digits = std::to_string(RoundedScaled(value, places));
    if (places <= 0) {
        return digits;
    }
    const auto width = static_cast<std::size_t>(places);
    // Zeros are put in front so that a digit remains before the point: 85 with three places
    // becomes "0085", then "0.085".
    if (digits.size() <= width) {
        digits.insert(0, width + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - width, 1, '.');
    return digits;
}

} // namespace reference
