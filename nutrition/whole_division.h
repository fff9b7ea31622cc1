#pragma once

#include <cstdint>

namespace nutrition {

/// numerator / divisor to the nearest whole number, an exact half away from
/// zero (7 / 2 is 4, -7 / 2 is -4). divisor > 0, and |numerator| + divisor
/// below 2^62, so that twice the sum stays in range.
constexpr std::int64_t DivideHalfAway(std::int64_t numerator, std::int64_t divisor) {
    const std::int64_t size = numerator < 0 ? -numerator : numerator;
    const std::int64_t magnitude = (2 * size + divisor) / (2 * divisor);
    return numerator < 0 ? -magnitude : magnitude;
}

} // namespace nutrition
