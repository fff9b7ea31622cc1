#pragma once

#include "nutrition/real48.h"

#include <span>

namespace nutrition {

/// The mean of values: their sum taken exactly (no rounding between the
/// additions), divided by their number, and rounded once to the nearest
/// Real48, an exact half away from zero. Zero for no values; at most 2^16
/// values.
Real48 ExactMean(std::span<const Real48> values);

} // namespace nutrition
