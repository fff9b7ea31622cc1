#pragma once

#include "exchange/food_import.h"

#include <string>

namespace exchangewin {

/// The texts of the import summary, as UTF-8: four counts; the first new
/// foods and the first changed foods as they will be stored (a changed food
/// with the values the list holds and the file's), each list with how many
/// more; how many blank number cells were read as 0; the first ten refused
/// rows (one a line, with their line numbers and reasons, how many more, and
/// a quote never closed wherever it stands); and when the table has no room
/// for the new foods, a line that says so (empty otherwise).
struct ImportSummaryText {
    std::string NewFoods;
    std::string NewList;
    std::string ChangedFoods;
    std::string ChangedList;
    std::string UnchangedFoods;
    std::string BlankCells;
    std::string RefusedRows;
    std::string Refusals;
    std::string NoRoom;
};

/// How many refused rows the summary lists.
inline constexpr int ListedRefusals = static_cast<int>(exchange::KeptRefusals);

ImportSummaryText SummaryTextOf(const exchange::ImportPlan& plan);

/// The message for a header that lacks columns (plan.Problem is
/// MissingColumns): the first line naming them, and the line showing the
/// header as read. UTF-8.
struct MissingColumnsText {
    std::string Columns;
    std::string Header;
};

MissingColumnsText MissingColumnsTextOf(const exchange::ImportPlan& plan);

} // namespace exchangewin
