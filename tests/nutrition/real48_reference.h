#pragma once

// A slow, exact model of Real48 arithmetic and of RealToText, written apart
// from the code under test and as plainly as possible: values are exact
// fractions of 128-bit integers, rounding compares the remainder with half
// the divisor, and the decimal text is built from an exact fixed-point integer.
// It works on the six stored bytes only.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nutrition::reference {

__extension__ typedef unsigned __int128 Wide;

using Bytes = std::array<std::uint8_t, 6>;

/// A rounded value; on overflow Bytes holds the largest magnitude with the
/// result's sign (what the saturating operations return). Tie is set when
/// the exact value lay exactly halfway between two neighbours.
struct Result {
    Bytes Value{};
    bool Overflow = false;
    bool Tie = false;
};

/// A non-zero value is (-1)^Negative * Significand * 2^(Exponent - 168).
struct Parts {
    bool Zero = true;
    bool Negative = false;
    int Exponent = 0;
    std::uint64_t Significand = 0;
};

inline Parts Decode(const Bytes& b) {
    Parts p;
    if (b[0] == 0)
        return p;
    p.Zero = false;
    p.Negative = (b[5] & 0x80) != 0;
    p.Exponent = b[0];
    p.Significand = (std::uint64_t{1} << 39) | (std::uint64_t{b[5] & 0x7Fu} << 32) |
                    (std::uint64_t{b[4]} << 24) | (std::uint64_t{b[3]} << 16) |
                    (std::uint64_t{b[2]} << 8) | b[1];
    return p;
}

inline Bytes Largest(bool negative) {
    return {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, static_cast<std::uint8_t>(negative ? 0xFF : 0x7F)};
}

/// (num / den) * 2^exp2 with the sign, rounded to nearest, a half away from
/// zero. Scaling doubles num up to den * 2^40 or den up to num / 2^39, so
/// both must stay well below 2^87; every use here does.
inline Result Round(bool negative, Wide num, Wide den, int exp2) {
    if (num == 0)
        return {};
    int p = 0; // scale so that 2^39 <= num / den < 2^40
    while (num < (den << 39)) {
        num <<= 1;
        ++p;
    }
    while (num >= (den << 40)) {
        den <<= 1;
        --p;
    }
    Wide q = num / den;
    const Wide r = num % den;
    const bool tie = 2 * r == den;
    if (2 * r >= den)
        ++q;
    if (q == (Wide{1} << 40)) {
        q >>= 1;
        --p;
    }
    const int e = exp2 - p + 168;
    if (e < 1)
        return {Bytes{}, false, tie};
    if (e > 255)
        return {Largest(negative), true, tie};
    const auto f = static_cast<std::uint64_t>(q) - (std::uint64_t{1} << 39);
    Bytes b{static_cast<std::uint8_t>(e)};
    for (int i = 0; i < 5; ++i)
        b[static_cast<std::size_t>(i + 1)] = static_cast<std::uint8_t>(f >> (8 * i));
    if (negative)
        b[5] |= 0x80;
    return {b, false, tie};
}

inline Bytes Canonical(const Bytes& b) {
    return b[0] == 0 ? Bytes{} : b;
}

inline Bytes Negated(Bytes b) {
    b[5] ^= 0x80;
    return b;
}

/// Addition with the adder's alignment: the smaller operand is cut to a
/// multiple of 2^-8 of the larger operand's last bit (towards zero) before
/// the exact sum is rounded; 40 or more exponents apart, the larger stands.
inline Result Add(const Bytes& a, const Bytes& b) {
    const Parts x = Decode(a);
    const Parts y = Decode(b);
    if (y.Zero)
        return {Canonical(a), false};
    if (x.Zero)
        return {b, false};
    const bool aIsLarger = x.Exponent >= y.Exponent;
    const Parts& large = aIsLarger ? x : y;
    const Parts& small = aIsLarger ? y : x;
    const int d = large.Exponent - small.Exponent;
    if (d >= 40)
        return {aIsLarger ? a : b, false};
    // Units of 2^(large.Exponent - 176).
    const Wide largeUnits = Wide{large.Significand} * 256;
    const Wide smallUnits = Wide{small.Significand} * 256 / (Wide{1} << d);
    __extension__ typedef __int128 SignedWide;
    const SignedWide sum = (large.Negative ? -1 : 1) * static_cast<SignedWide>(largeUnits) +
                           (small.Negative ? -1 : 1) * static_cast<SignedWide>(smallUnits);
    if (sum == 0)
        return {};
    return Round(sum < 0, static_cast<Wide>(sum < 0 ? -sum : sum), 1, large.Exponent - 176);
}

inline Result Subtract(const Bytes& a, const Bytes& b) {
    return Add(a, Negated(b));
}

inline Result Multiply(const Bytes& a, const Bytes& b) {
    const Parts x = Decode(a);
    const Parts y = Decode(b);
    if (x.Zero || y.Zero)
        return {};
    return Round(x.Negative != y.Negative, Wide{x.Significand} * y.Significand, 1,
                 x.Exponent + y.Exponent - 336);
}

/// A zero divisor overflows with the dividend's sign; a zero dividend wins.
inline Result Divide(const Bytes& a, const Bytes& b) {
    const Parts x = Decode(a);
    const Parts y = Decode(b);
    if (x.Zero)
        return {};
    if (y.Zero)
        return {Largest(x.Negative), true};
    return Round(x.Negative != y.Negative, x.Significand, y.Significand, x.Exponent - y.Exponent);
}

inline Bytes FromInteger(std::int64_t value) {
    return Round(value < 0, static_cast<Wide>(value < 0 ? -value : value), 1, 0).Value;
}

/// 10^n, 0 <= n <= 38: the nearest to 10^(4*(n/4)), then times ten, rounded each time.
inline Bytes PowerOfTen(int n) {
    Wide exact = 1;
    for (int i = 0; i < n / 4 * 4; ++i)
        exact *= 10;
    Bytes power = Round(false, exact, 1, 0).Value;
    for (int i = 0; i < n % 4; ++i)
        power = Multiply(power, FromInteger(10)).Value;
    return power;
}

/// The field rule, from its statement.
inline std::string Field(const std::string& number, int width, int capacity) {
    const auto c = static_cast<std::size_t>(std::max(capacity, 0));
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    const std::size_t length = std::min(number.size(), c);
    const std::size_t field = std::max(std::min(w, c), length);
    return std::string(field - length, ' ') + number.substr(0, length);
}

/// RealToText as arithmetic: the twelve truncated digits D of the scaled
/// value, D rounded half up to n digits as a whole number R, and the text as
/// the exact fixed-point number R * 10^(k + 1 - n) with the given decimals.
inline std::string RealToText(const Bytes& value, int width, int decimals, int capacity) {
    decimals = std::clamp(decimals, 0, 11);
    const Parts v = Decode(value);
    Wide digits = 0; // twelve digits, d1 first
    int k = 0;
    if (!v.Zero) {
        const int numerator = (v.Exponent - 128) * 77 + 5;
        k = numerator >= 0 ? numerator / 256 : -((-numerator + 255) / 256);
        if (k == -39)
            k = -38;
        Bytes magnitude = value;
        magnitude[5] &= 0x7F;
        Bytes scaled = k <= 0 ? Multiply(magnitude, PowerOfTen(-k)).Value
                              : Divide(magnitude, PowerOfTen(k)).Value;
        if (scaled[0] < 129) {
            scaled = Multiply(scaled, FromInteger(10)).Value;
            --k;
        }
        const Parts x = Decode(scaled);
        Wide tenToEleven = 1;
        for (int i = 0; i < 11; ++i)
            tenToEleven *= 10;
        digits = Wide{x.Significand} * tenToEleven >> (168 - x.Exponent);
    }

    const int n = std::min(decimals + k + 1, 11);
    Wide rounded = 0;
    if (n >= 0) {
        Wide unit = 1; // 10^(12 - n)
        for (int i = 0; i < 12 - n; ++i)
            unit *= 10;
        rounded = digits / unit;
        if (digits % unit >= unit / 2)
            ++rounded;
    }
    std::string fixed; // R followed by zeros: the value times 10^decimals
    for (Wide r = rounded; r != 0; r /= 10)
        fixed.insert(fixed.begin(), static_cast<char>('0' + static_cast<int>(r % 10)));
    if (fixed.empty())
        fixed = "0";
    else
        fixed.append(static_cast<std::size_t>(std::max(k + 1 - n + decimals, 0)), '0');
    if (fixed.size() < static_cast<std::size_t>(decimals) + 1)
        fixed.insert(0, static_cast<std::size_t>(decimals) + 1 - fixed.size(), '0');
    if (decimals > 0)
        fixed.insert(fixed.size() - static_cast<std::size_t>(decimals), ".");
    if (v.Negative)
        fixed.insert(0, "-");
    return Field(fixed, width, capacity);
}

/// A natural number as its bits, least significant first: slow and plain.
using BitString = std::vector<std::uint8_t>;

/// Enough bits for the sum of 2^16 values of any exponent: 254 places of
/// exponent, 40 of significand, 16 of count and a margin.
inline constexpr std::size_t MeanBits = 320;

inline void AddTo(BitString& sum, std::uint64_t significand, std::size_t shift) {
    unsigned carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const unsigned bit = i >= shift && i - shift < 64
                                 ? static_cast<unsigned>(significand >> (i - shift)) & 1
                                 : 0;
        const unsigned total = sum[i] + bit + carry;
        sum[i] = static_cast<std::uint8_t>(total & 1);
        carry = total >> 1;
    }
}

inline bool Below(const BitString& a, const BitString& b) {
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i];
    return false;
}

/// a - b for a >= b.
inline BitString Minus(const BitString& a, const BitString& b) {
    BitString difference(a.size());
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int bit = a[i] - b[i] - borrow;
        borrow = bit < 0 ? 1 : 0;
        difference[i] = static_cast<std::uint8_t>(bit + 2 * borrow);
    }
    return difference;
}

/// The mean of values: their exact sum over their number, rounded once as
/// Round rounds. Each value is Significand * 2^(Exponent - 1) units of
/// 2^-167, so the sum is a whole number of those units, added up bit by bit,
/// the positive and the negative values apart.
inline Result Mean(const std::vector<Bytes>& values) {
    if (values.empty())
        return {};
    BitString positive(MeanBits);
    BitString negative(MeanBits);
    for (const Bytes& value : values) {
        const Parts p = Decode(value);
        if (!p.Zero)
            AddTo(p.Negative ? negative : positive, p.Significand,
                  static_cast<std::size_t>(p.Exponent - 1));
    }
    const bool isNegative = Below(positive, negative);
    const BitString magnitude = isNegative ? Minus(negative, positive) : Minus(positive, negative);
    std::size_t length = magnitude.size();
    while (length > 0 && magnitude[length - 1] == 0)
        --length;
    if (length == 0)
        return {};
    // Round takes 80 bits and a count of 2^16 with room to spare. What lies
    // below them only matters by being there: the bits dropped become half
    // of the last bit kept. Rounding points of the 40-bit mean are whole
    // numbers on this scale (the mean has 63 bits or more), so the kept
    // value and the exact one lie on the same side of each and on none.
    const std::size_t drop = length > 80 ? length - 80 : 0;
    Wide numerator = 0;
    for (std::size_t i = length; i-- > drop;)
        numerator = numerator << 1 | magnitude[i];
    Wide denominator = values.size();
    if (drop > 0) {
        bool sticky = false;
        for (std::size_t i = 0; i < drop; ++i)
            sticky = sticky || magnitude[i] != 0;
        numerator = numerator << 1 | (sticky ? 1 : 0);
        denominator <<= 1;
    }
    return Round(isNegative, numerator, denominator, static_cast<int>(drop) - 167);
}

} // namespace nutrition::reference
