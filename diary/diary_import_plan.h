#pragma once

// What importing a diary file would do: each date the file holds replaces
// that date's entries, so the plan sets each such date's stored entries
// beside the file's, for the window to show before anything changes.

#include "diary/diary_entry.h"

#include <span>
#include <vector>

namespace diary {

/// One date of the file.
struct DatePlan {
    Date Day;
    /// The entries stored for the date now, in the order logged.
    std::vector<Entry> Stored;
    /// The file's entries for the date, in file order: what replaces them.
    std::vector<Entry> FromFile;
    /// Whether the user would see the date otherwise after the import
    /// (SameAsSeen): false when importing it again would change nothing.
    bool Differs = false;
};

/// The dates of a file, ascending.
struct DiaryImportPlan {
    std::vector<DatePlan> Dates;

    /// How many dates would change.
    int ChangedDates() const;
};

/// Whether two entries show alike: the same name, the same amount in the
/// same unit, the same serving weight (which turns servings into grams and
/// back), and for every nutrient the same value (ValueOf) or both not
/// known. The store's number, the food's USDA number and how the values
/// per serving were written down are not seen.
bool SameAsSeen(const Entry& a, const Entry& b);

/// The plan for fromFile (a file's entries, ReadDiaryFile) against stored
/// (the store's entries, of any dates, each date's in the order logged).
/// Nothing is changed by making it.
DiaryImportPlan PlanDiaryImport(std::vector<Entry> fromFile, std::span<const Entry> stored);

} // namespace diary
