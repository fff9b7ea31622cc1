#pragma once

#include "exchange/food_import.h"

#include <string>

namespace mainwin {

/// The texts of the import summary: four counts, the first ten refused rows
/// (one a line, with their line numbers and reasons, and how many more), and
/// when the table has no room for the new foods, a line that says so (empty
/// otherwise). Single-byte text.
struct ImportSummaryText {
    std::string NewFoods;
    std::string ChangedFoods;
    std::string UnchangedFoods;
    std::string RefusedRows;
    std::string Refusals;
    std::string NoRoom;
};

/// How many refused rows the summary lists.
inline constexpr int ListedRefusals = 10;

ImportSummaryText SummaryTextOf(const exchange::ImportPlan& plan);

} // namespace mainwin
