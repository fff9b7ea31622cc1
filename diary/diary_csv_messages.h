#pragma once

// What the user is told of a diary file: why it is refused, and what
// importing it would change.

#include "diary/diary_csv_import.h"
#include "diary/diary_import_plan.h"

#include <string>
#include <vector>

namespace diary {

/// Why the file is refused, as one sentence of UTF-8 naming the line and
/// the column where it has them, ending with ":" for the file's path.
/// What it quotes of the file is cut to an excerpt.
std::string DiaryFaultText(const DiaryFileFault& fault);

/// The summary before an import, a line each: how many dates would be
/// replaced and how many are already as the file has them, then the first
/// dates that would be replaced with their counts of entries now and from
/// the file; or that nothing would change.
std::vector<std::string> DiaryImportSummary(const DiaryImportPlan& plan);

} // namespace diary
