#pragma once

#include "nutrition/real48.h"

namespace nutrition {

/// 10^n for 0 <= n <= 38, formed as the number formatter and reader form it:
/// the nearest Real48 to 10^(4*(n/4)), then times ten (n mod 4) times. An n
/// outside 0..38 counts as the nearer end.
Real48 PowerOfTen(int n);

} // namespace nutrition
