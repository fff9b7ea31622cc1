#pragma once

// What the diary's store answers besides entries: an entry with its place,
// a date's sum of one nutrient, the dates logged.

#include "diary/diary_entry.h"

#include "nutrition/thousandths.h"

#include <cstddef>
#include <cstdint>

namespace userdb {

/// An entry as it was stored: the entry, its place among its date's, and
/// the user's database's rename mark when it was taken out (so that it can
/// come back under the name its food has taken since).
struct StoredEntry {
    diary::Entry Entry;
    std::int64_t Position = 0;
    std::size_t RenameMark = 0;
};

/// One date's sum of a nutrient over its entries.
struct DaySum {
    diary::Date Day;
    nutrition::NutrientSum Sum;

    friend bool operator==(const DaySum&, const DaySum&) = default;
};

/// The first and the last date that has entries.
struct LoggedDates {
    diary::Date First;
    diary::Date Last;

    friend bool operator==(const LoggedDates&, const LoggedDates&) = default;
};

} // namespace userdb
