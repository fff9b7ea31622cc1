#pragma once

// The diary as CSV text for spreadsheets and for Import Diary: one row per
// entry, or one row per day with its totals (diary/diary_csv_columns.h).

#include "diary/calendar.h"
#include "diary/diary_entry.h"

#include <span>
#include <string>

namespace diary {

/// The entries of range, one a row, as CSV text (RFC 4180, UTF-8, lines
/// ending in CR LF), in date order and, within a date, in the order of
/// entries (which the store gives in the order logged).
///
/// A nutrient has a column when some exported entry's food knows it; each
/// cell is the entry's value (ValueOf) as it is stored (ThousandthsText),
/// blank when not known. The amount stands in the Servings or Grams cell
/// that "Logged in" names, exactly as given; the other cell is worked out
/// from the serving's weight, rounded to a thousandth, and blank without
/// one. Names are written as UTF-8, quoted where a reader would take them
/// otherwise, with a leading apostrophe where a spreadsheet would take
/// them for a formula (as Export Foods writes them). Import Diary reads the
/// text back to the same entries.
std::string ExportDiaryEntries(std::span<const Entry> entries, DateRange range);

/// The days of range that have entries, one a row, as ExportDiaryEntries
/// writes text: the date, the number of entries, and each nutrient's
/// total, which is the sum of the values known, blank when no entry of the
/// day knows one. A nutrient that some day's entries do not all know gets
/// a second column, "Entries without" its heading, counting the day's
/// entries that do not: where it is not 0 the total is a lower bound.
std::string ExportDiaryDays(std::span<const Entry> entries, DateRange range);

} // namespace diary
