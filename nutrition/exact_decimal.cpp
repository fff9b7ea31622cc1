#include "nutrition/exact_decimal.h"

#include "nutrition/blanks.h"
#include "nutrition/whole_division.h"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace nutrition {

namespace {

WideInt PowerOfTen(int places) {
    WideInt power = 1;
    for (int i = 0; i < places; ++i) {
        power *= 10;
    }
    return power;
}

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

bool AllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

std::optional<DecimalParts> SplitDecimal(std::string_view text) {
    const std::size_t point = text.find('.');
    DecimalParts parts{text.substr(0, point), point == std::string_view::npos
                                                  ? std::string_view()
                                                  : text.substr(point + 1)};
    if (!AllDigits(parts.Whole) || !AllDigits(parts.Decimals) ||
        parts.Whole.size() + parts.Decimals.size() == 0) {
        return std::nullopt;
    }
    return parts;
}

std::optional<Fraction> DecimalValue(const DecimalParts& parts, int maxDigits) {
    if (parts.Whole.size() + parts.Decimals.size() > static_cast<std::size_t>(maxDigits)) {
        return std::nullopt;
    }
    Fraction value{0, 1};
    for (const char c : parts.Whole) {
        value.Numerator = value.Numerator * 10 + (c - '0');
    }
    for (const char c : parts.Decimals) {
        value.Numerator = value.Numerator * 10 + (c - '0');
        value.Denominator *= 10;
    }
    return value;
}

std::optional<Fraction> ReadDecimal(std::string_view text, int maxDigits) {
    const std::optional<DecimalParts> parts = SplitDecimal(text);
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
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

Fraction Multiply(const Fraction& a, const Fraction& b) {
    return Reduced({a.Numerator * b.Numerator, a.Denominator * b.Denominator});
}

Fraction Divide(const Fraction& a, const Fraction& b) {
    return Reduced({a.Numerator * b.Denominator, a.Denominator * b.Numerator});
}

WideInt RoundedScaled(const Fraction& value, int places) {
    return DivideHalfAway(value.Numerator * PowerOfTen(places), value.Denominator);
}

std::string FixedPointText(WideInt units, int places) {
    const bool negative = units < 0;
    std::string digits;
    for (WideInt rest = negative ? -units : units; rest != 0 || digits.empty(); rest /= 10) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    }
    if (places > 0) {
        const auto width = static_cast<std::size_t>(places);
        if (digits.size() <= width) {
            digits.insert(0, width + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - width, 1, '.');
    }
    return negative ? "-" + digits : digits;
}

std::string PlainDecimalText(WideInt units, int places) {
    std::string text = FixedPointText(units, places);
    if (places > 0) {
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
