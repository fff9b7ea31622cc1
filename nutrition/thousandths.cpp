/*
 * Turns decimal text and Real48 values into whole thousandths, scales and sums them, and turns
 * them back into text, all in integer arithmetic. A conversion or scaling whose result does not
 * fit gives none, while a running sum stops at the limit instead. Text is rounded by
 * RoundedDecimal, the other values by DivideHalfAway.
 */
#include "nutrition/thousandths.h"

#include "nutrition/exact_decimal.h"
#include "nutrition/real48_parts.h"
#include "nutrition/whole_division.h"

#include <algorithm>
#include <array>

namespace nutrition {
namespace {

constexpr std::array<std::int64_t, 4> PowersOfTen{1, 10, 100, 1000};

bool InRange(std::int64_t value) {
    return value >= -MaxThousandths && value <= MaxThousandths;
}

} // namespace

std::optional<Thousandths> ReadThousandths(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::optional<DecimalParts> parts = SplitDecimal(text);
    const std::optional<WideInt> magnitude = parts ? RoundedDecimal(*parts, 3) : std::nullopt;
    // Checked while still a WideInt, because the cast below could cut a larger number down to one
    // that looks valid. The sign goes on after rounding, so both signs round alike.
    if (!magnitude || *magnitude > MaxThousandths) {
        return std::nullopt;
    }
    const auto thousandths = static_cast<Thousandths>(*magnitude);
    return negative ? -thousandths : thousandths;
}

std::string ThousandthsText(Thousandths value) {
    return PlainDecimalText(value, 3);
}

std::string ShownText(Thousandths value, int decimals) {
    decimals = std::max(decimals, 0);
    if (decimals >= 3) {
        return FixedPointText(value, 3) + std::string(static_cast<std::size_t>(decimals - 3), '0');
    }
    // 81110 with 1 decimal is divided by 100, giving 811 tenths, shown as 81.1.
    const std::int64_t rounded =
        DivideHalfAway(value, PowersOfTen[static_cast<std::size_t>(3 - decimals)]);
    return FixedPointText(rounded, decimals);
}

NutrientAmount ScaledAmount(NutrientAmount value, std::int64_t numerator,
                            std::int64_t denominator) {
    if (!value || !InRange(*value) || denominator <= 0) {
        return std::nullopt;
    }
    std::int64_t product = 0;
    // The product may pass 64 bits even for a value in range, since numerator has no limit of its
    // own.
    if (__builtin_mul_overflow(*value, numerator, &product)) {
        return std::nullopt;
    }
    const std::int64_t result = DivideHalfAway(product, denominator);
    return InRange(result) ? NutrientAmount(result) : std::nullopt;
}

NutrientAmount AmountForGrams(NutrientAmount per100g, Thousandths grams) {
    // The divisor is 100 g in thousandths of a gram: 81110 for 50 g is 81110 * 50000 / 100000 =
    // 40555.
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
        // Moving a number below 2^50 up by at most 12 places keeps it below 2^62, so the shift
        // cannot overflow.
        magnitude = times1000 << shift;
    } else if (-shift <= 60) {
        // With a Significand of 2^39 and a shift of -43, 1000 * 2^39 / 2^43 is 62.5, which gives
        // 63.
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
    // The inner clamp bounds what is added, so the addition cannot overflow while Known is within
    // the limit; the outer one stops the sum there.
    Known = std::clamp(Known + std::clamp(*value, -MaxThousandths, MaxThousandths), -MaxThousandths,
                       MaxThousandths);
}

void NutrientSum::Subtract(NutrientAmount value) {
    if (!value) {
        --NotKnownCount;
        return;
    }
    // Clamped before the sign changes, as the lowest 64-bit number has no positive counterpart.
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
