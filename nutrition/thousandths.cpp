#include "nutrition/thousandths.h"

#include "nutrition/real48_parts.h"
#include "nutrition/whole_division.h"

#include <algorithm>
#include <array>

namespace nutrition {
namespace {

constexpr std::array<std::int64_t, 4> PowersOfTen{1, 10, 100, 1000};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool InRange(std::int64_t value) {
    return value >= -MaxThousandths && value <= MaxThousandths;
}

// The magnitude's digits with decimals of them after the point.
std::string DecimalText(std::int64_t value, int decimals) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    if (decimals > 0) {
        const auto places = static_cast<std::size_t>(decimals);
        if (digits.size() <= places) {
            digits.insert(0, places + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - places, 1, '.');
    }
    return negative ? "-" + digits : digits;
}

} // namespace

std::optional<Thousandths> ReadThousandths(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t magnitude = 0;
    int digitCount = 0;
    int fractionDigits = 0;
    bool point = false;
    bool roundUp = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        ++digitCount;
        if (point && ++fractionDigits > 3) {
            // The first digit past the thousandths decides the one rounding:
            // from 5 on, a half or more, the value goes away from zero.
            roundUp = roundUp || (fractionDigits == 4 && c >= '5');
            continue;
        }
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > MaxThousandths) {
            return std::nullopt;
        }
    }
    if (digitCount == 0) {
        return std::nullopt;
    }
    magnitude *= PowersOfTen[static_cast<std::size_t>(3 - std::min(fractionDigits, 3))];
    magnitude += roundUp ? 1 : 0;
    if (magnitude > MaxThousandths) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

std::string ThousandthsText(Thousandths value) {
    std::string text = DecimalText(value, 3);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string ShownText(Thousandths value, int decimals) {
    decimals = std::max(decimals, 0);
    if (decimals >= 3) {
        return DecimalText(value, 3) + std::string(static_cast<std::size_t>(decimals - 3), '0');
    }
    const std::int64_t rounded =
        DivideHalfAway(value, PowersOfTen[static_cast<std::size_t>(3 - decimals)]);
    return DecimalText(rounded, decimals);
}

NutrientAmount ScaledAmount(NutrientAmount value, std::int64_t numerator,
                            std::int64_t denominator) {
    // DivideHalfAway doubles the numerator and the divisor: both stay below
    // 2^61 so that their sum does too.
    constexpr std::int64_t Limit = std::int64_t{1} << 61;
    if (!value || !InRange(*value) || denominator <= 0 || denominator >= Limit) {
        return std::nullopt;
    }
    std::int64_t product = 0;
    if (__builtin_mul_overflow(*value, numerator, &product) || product <= -Limit ||
        product >= Limit) {
        return std::nullopt;
    }
    const std::int64_t result = DivideHalfAway(product, denominator);
    return InRange(result) ? NutrientAmount(result) : std::nullopt;
}

NutrientAmount AmountForGrams(NutrientAmount per100g, Thousandths grams) {
    return ScaledAmount(per100g, grams, 100 * 1000);
}

std::optional<Thousandths> ThousandthsOfReal(Real48 fat) {
    if (fat.IsZero()) {
        return 0;
    }
    const detail::Unpacked parts = detail::Unpack(detail::Image(fat));
    // The value is Significand * 2^shift, and Significand * 1000 < 2^50.
    const int shift = parts.Exponent - 168;
    const auto times1000 = static_cast<std::int64_t>(parts.Significand * 1000);
    std::int64_t magnitude = 0;
    if (shift >= 0) {
        if (shift > 12) {
            return std::nullopt;
        }
        magnitude = times1000 << shift;
    } else if (-shift <= 60) {
        magnitude = DivideHalfAway(times1000, std::int64_t{1} << -shift);
    }
    // Beyond 60 places down the value is below a ten-thousandth: 0.
    if (magnitude > MaxThousandths) {
        return std::nullopt;
    }
    return parts.Negative ? -magnitude : magnitude;
}

void NutrientSum::Add(NutrientAmount value) {
    if (!value) {
        ++NotKnownCount;
        return;
    }
    Known = std::clamp(Known + std::clamp(*value, -MaxThousandths, MaxThousandths), -MaxThousandths,
                       MaxThousandths);
}

void NutrientSum::Subtract(NutrientAmount value) {
    if (!value) {
        --NotKnownCount;
        return;
    }
    Add(-std::clamp(*value, -MaxThousandths, MaxThousandths));
}

NutrientSum SumOf(std::span<const NutrientAmount> values) {
    NutrientSum sum;
    for (const NutrientAmount& value : values) {
        sum.Add(value);
    }
    return sum;
}

std::string SumText(const NutrientSum& sum, int decimals) {
    const std::string shown = ShownText(sum.Known, decimals);
    return sum.IsAtLeast() ? "at least " + shown : shown;
}

} // namespace nutrition
