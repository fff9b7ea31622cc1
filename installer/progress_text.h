#pragma once

#include "nutrition/real48.h"

#include <string>

namespace installer {

/// The progress text for done bytes out of total: the percentage done / total
/// * 100 in Real48 arithmetic, in a field of width 2 with no decimals, then
/// "% Done". A total of zero (every file shorter than one 128-byte record)
/// shows 0 percent before the first byte and 100 after it.
std::string ProgressText(nutrition::Real48 done, nutrition::Real48 total);

} // namespace installer
