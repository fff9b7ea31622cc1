/*
 * Carries decimal texts through exact whole-number arithmetic and back to text, with rounding as a
 * single late step. SplitDecimal checks a text and cuts it into views of the caller's characters;
 * from there RoundedDecimal goes straight to a rounded whole number, while ReadDecimal builds a
 * reduced fraction for Multiply and Divide. RoundedScaled turns a fraction into whole units, which
 * FixedPointText and PlainDecimalText write out. Values that fit take a 64-bit path, and the wide
 * path gives the same result. No state is kept between calls.
 */
#include "nutrition/exact_decimal.h"

#include "nutrition/blanks.h"
#include "nutrition/whole_division.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>

namespace nutrition {

namespace {

// Eighteen decimal digits fit 64 bits, whose arithmetic is many times
// quicker than the wide one: the common short numbers take that way.
constexpr int NarrowDigits = 18;
// And 38 fit WideInt (1.7 x 10^38).
constexpr int WideDigits = 38;
constexpr WideInt Narrow = std::numeric_limits<std::int64_t>::max();

// The first eighteen factors are multiplied in 64 bits, the rest wide. Zero or negative places
// give 1; above 38 the result would overflow WideInt.
WideInt PowerOfTen(int places) {
    std::int64_t narrow = 1;
    for (int i = 0; i < places && i < NarrowDigits; ++i) {
        narrow *= 10;
    }
    WideInt power = narrow;
    for (int i = NarrowDigits; i < places; ++i) {
        power *= 10;
    }
    return power;
}

// Appends digits to number, so 12 followed by "50" gives 1250. It checks neither characters nor
// size: SplitDecimal must have passed the text, and the caller must have counted the digits.
template <typename Whole> Whole WithDigits(Whole number, std::string_view digits) {
    for (const char c : digits) {
        number = number * 10 + (c - '0');
    }
    return number;
}

// whole's digits, then decimals', then zeros up to width decimals.
template <typename Whole>
Whole ScaledDigits(std::string_view whole, std::string_view decimals, std::size_t width) {
    Whole number = WithDigits(WithDigits(Whole{0}, whole), decimals);
    for (std::size_t i = decimals.size(); i < width; ++i) {
        number *= 10;
    }
    return number;
}

// The value of parts as their digits over 10^decimals, not reduced; nothing
// when they hold more than maxDigits digits together (at most 36).
std::optional<Fraction> DecimalValue(const DecimalParts& parts, int maxDigits) {
    const std::size_t digits = parts.Whole.size() + parts.Decimals.size();
    if (digits > static_cast<std::size_t>(maxDigits)) {
        return std::nullopt;
    }
    Fraction value{0, PowerOfTen(static_cast<int>(parts.Decimals.size()))};
    const std::size_t width = parts.Decimals.size();
    value.Numerator = digits <= static_cast<std::size_t>(NarrowDigits)
                          ? ScaledDigits<std::int64_t>(parts.Whole, parts.Decimals, width)
                          : ScaledDigits<WideInt>(parts.Whole, parts.Decimals, width);
    return value;
}

// Euclid's algorithm. With a zero numerator it returns the denominator, so Reduced turns 0/100
// into 0/1.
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

std::optional<DecimalParts> SplitDecimal(std::string_view text) {
    // One pass without a search: these texts are short and read by the
    // million in an import.
    std::size_t point = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && point == std::string_view::npos) {
            point = i;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    // A text without a digit is refused here: the empty one, or a lone point.
    if (text.size() == (point == std::string_view::npos ? 0 : 1)) {
        return std::nullopt;
    }
    if (point == std::string_view::npos) {
        return DecimalParts{text, {}};
    }
    return DecimalParts{text.substr(0, point), text.substr(point + 1)};
}

std::optional<WideInt> RoundedDecimal(const DecimalParts& parts, int places) {
    std::string_view whole = parts.Whole;
    // For a whole part of zeros alone the search gives npos, which min cuts to the size, leaving
    // an empty view that reads as 0.
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    // The value times 10^(places + 1), its digits past those cut off: the
    // rounding by ten then gives what the whole value would.
    const std::size_t width = static_cast<std::size_t>(std::max(places, 0)) + 1;
    // With places 3 the width is 4: "0.0005" gives 5, which divided by ten rounds to 1, while
    // "0.00049999" is cut to 4 and gives 0. Shorter decimals are filled with zeros.
    const std::string_view decimals = parts.Decimals.substr(0, width);
    const std::size_t digits = whole.size() + width;
    if (digits <= static_cast<std::size_t>(NarrowDigits)) {
        return DivideHalfAway(ScaledDigits<std::int64_t>(whole, decimals, width), 10);
    }
    if (digits <= static_cast<std::size_t>(WideDigits)) {
        return DivideHalfAway(ScaledDigits<WideInt>(whole, decimals, width), 10);
    }
    return std::nullopt;
}

std::optional<Fraction> ReadDecimal(std::string_view text, int maxDigits) {
    const std::optional<DecimalParts> parts = SplitDecimal(text);
    // Leading and trailing zeros count towards maxDigits here, unlike in RoundedDecimal.
    const std::optional<Fraction> value = parts ? DecimalValue(*parts, maxDigits) : std::nullopt;
    return value ? std::optional<Fraction>(Reduced(*value)) : std::nullopt;
}

std::optional<Fraction> ParseDecimal(std::string_view text, int maxDigits) {
    return ReadDecimal(Trim(text, " \t"), maxDigits);
}

std::optional<std::int64_t> ReadWholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "12x" is caught by stop falling
    // short of end.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

Fraction Multiply(const Fraction& a, const Fraction& b) {
    // The products are formed before they are reduced, so they must fit WideInt even when the
    // reduced result is small.
    return Reduced({a.Numerator * b.Numerator, a.Denominator * b.Denominator});
}

Fraction Divide(const Fraction& a, const Fraction& b) {
    // b's numerator ends up in the denominator, so it must be positive to keep Denominator above
    // 0.
    return Reduced({a.Numerator * b.Denominator, a.Denominator * b.Numerator});
}

WideInt RoundedScaled(const Fraction& value, int places) {
    const WideInt scaled = value.Numerator * PowerOfTen(places);
    // Both parts must fit 64 bits before the casts. For 1/8 with 2 places, 100 over 8 is 12.5 and
    // rounds to 13.
    if (scaled >= -Narrow && scaled <= Narrow && value.Denominator <= Narrow) {
        return DivideHalfAway(static_cast<std::int64_t>(scaled),
                              static_cast<std::int64_t>(value.Denominator));
    }
    return DivideHalfAway(scaled, value.Denominator);
}

std::string FixedPointText(WideInt units, int places) {
    const bool negative = units < 0;
    const WideInt size = negative ? -units : units;
    std::string digits;
    if (size <= Narrow) {
        digits = std::to_string(static_cast<std::int64_t>(size));
    } else {
        // The digits come out last first, hence the reverse below.
        for (WideInt rest = size; rest != 0; rest /= 10) {
            digits.push_back(static_cast<char>('0' + static_cast<int>(rest % 10)));
        }
        std::reverse(digits.begin(), digits.end());
    }
    if (places > 0) {
        const auto width = static_cast<std::size_t>(places);
        if (digits.size() <= width) {
            // Leaves at least one digit before the point: 5 with 3 places becomes "0005", then
            // "0.005".
            digits.insert(0, width + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - width, 1, '.');
    }
    return negative ? "-" + digits : digits;
}

std::string PlainDecimalText(WideInt units, int places) {
    std::string text = FixedPointText(units, places);
    if (places > 0) {
        // The point stops the trimming, so "3000.000" loses its decimals but keeps the zeros of
        // 3000. Without decimals there is no such stop, hence the test on places.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

std::string RoundedText(const Fraction& value, int places) {
    return FixedPointText(RoundedScaled(value, places), places);
}

} // namespace nutrition
