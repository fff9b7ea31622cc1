/*
 * Builds the diary's CSV text in memory, with one row for an entry or one for a day. Both exports
 * first pick and sort the entries of the range, then settle the nutrient columns from them,
 * because the heading and all rows must agree on the columns. The export by day relies on the sort
 * to gather a day's entries, and adds everything up before it writes the heading, which depends on
 * the sums.
 */
#include "diary/diary_csv_export.h"

#include "diary/calendar.h"
#include "diary/diary_csv_columns.h"
#include "diary/entry_values.h"
#include "exchange/csv_cell_writer.h"
#include "exchange/name_text.h"
#include "nutrition/name_bytes.h"
#include "nutrition/thousandths.h"

#include <algorithm>
#include <vector>

namespace diary {
namespace {

constexpr std::string_view LineEnd = "\r\n";

// The entries of range in date order, each date's in the order given.
std::vector<const Entry*> EntriesOf(std::span<const Entry> entries, DateRange range) {
    // Pointers into the caller's entries, not copies, so they hold only as long as those entries
    // stay in place.
    std::vector<const Entry*> chosen;
    for (const Entry& entry : entries) {
        if (range.Holds(entry.Day)) {
            chosen.push_back(&entry);
        }
    }
    std::ranges::stable_sort(chosen, std::ranges::less{}, [](const Entry* e) { return e->Day; });
    return chosen;
}

// The nutrients' columns for entries: the first three, then each one some
// entry's food knows.
std::vector<int> ColumnsFor(const std::vector<const Entry*>& entries) {
    // Every nutrient number of the source is below 1000.
    std::vector<bool> seen(1000, false);
    std::vector<int> known;
    for (const Entry* entry : entries) {
        for (const Value& value : entry->Food.PerServing) {
            // A negative number turns into a huge index and fails the bounds check, as one of 1000
            // or more does; neither gets a column.
            const auto at = static_cast<std::size_t>(value.Nutrient);
            if (at < seen.size() && !seen[at]) {
                seen[at] = true;
                known.push_back(value.Nutrient);
            }
        }
    }
    return ColumnNutrients(known);
}

// An amount not known leaves its cell empty, which keeps it apart from a known 0.
void AppendAmount(std::string& out, nutrition::NutrientAmount amount) {
    if (amount) {
        out += nutrition::ThousandthsText(*amount);
    }
}

// Puts the comma before the cell, so a line's first heading has to be written without this.
void AppendHeading(std::string& out, std::string_view heading) {
    out += ',';
    exchange::AppendCsvCell(out, heading);
}

// The cells must come in the same order as the headings in ExportDiaryEntries. The name is scratch
// space passed in by the caller, and whatever it held is cleared.
void AppendEntry(std::string& out, const Entry& entry, const std::vector<int>& columns,
                 std::string& name) {
    out += DateText(entry.Day);
    out += ',';
    name.clear();
    // An apostrophe in front makes a spreadsheet take the name as text. It goes in before
    // AppendCsvCell, so that it ends up inside any quotes.
    if (exchange::NeedsFormulaGuard(entry.Name)) {
        name += '\'';
    }
    nutrition::AppendLatin1AsUtf8(name, entry.Name);
    exchange::AppendCsvCell(out, name);
    // A serving weighing nothing is no weight (the file's reader refuses 0).
    std::optional<nutrition::Thousandths> serving = entry.Food.ServingGrams;
    if (serving && *serving <= 0) {
        serving.reset();
    }
    const bool inServings = entry.Eaten.Unit == AmountUnit::Servings;
    const nutrition::Thousandths given = entry.Eaten.Value;
    out += ',';
    // Grams to servings: 150 g of a 50 g serving is 150,000 * 1000 / 50,000 = 3000, or 3 servings.
    // A missing weight goes in as a divisor of 0, for which ScaledAmount has to give no amount if
    // the cell is to be blank.
    AppendAmount(out, inServings ? nutrition::NutrientAmount(given)
                                 : nutrition::ScaledAmount(given, 1000, serving.value_or(0)));
    out += ',';
    // Servings to grams: 2.5 servings of 50 g is 50,000 * 2500 / 1000 = 125,000, or 125 g. The
    // amount the user gave is written as it is, never worked out again.
    AppendAmount(out, !inServings ? nutrition::NutrientAmount(given)
                      : serving   ? nutrition::ScaledAmount(*serving, given, 1000)
                                  : std::nullopt);
    for (const int nutrient : columns) {
        out += ',';
        AppendAmount(out, ValueOf(entry, nutrient));
    }
    out += ',';
    AppendAmount(out, serving);
    out += ',';
    out += inServings ? LoggedInServings : LoggedInGrams;
    out += LineEnd;
}

} // namespace

std::string ExportDiaryEntries(std::span<const Entry> entries, DateRange range) {
    const std::vector<const Entry*> chosen = EntriesOf(entries, range);
    const std::vector<int> columns = ColumnsFor(chosen);
    std::string out;
    // A rough guess at the size of the rows, to save reallocations; the text still grows when it
    // is longer.
    out.reserve(chosen.size() * (40 + 8 * columns.size()));
    out += DateHeading;
    for (const std::string_view heading : {NameHeading, ServingsHeading, GramsHeading}) {
        AppendHeading(out, heading);
    }
    for (const int nutrient : columns) {
        AppendHeading(out, NutrientHeading(nutrient));
    }
    AppendHeading(out, ServingWeightHeading);
    AppendHeading(out, LoggedInHeading);
    out += LineEnd;
    // Each name as written, before its quotes; its room serves every row.
    std::string name;
    for (const Entry* entry : chosen) {
        AppendEntry(out, *entry, columns, name);
    }
    return out;
}

std::string ExportDiaryDays(std::span<const Entry> entries, DateRange range) {
    const std::vector<const Entry*> chosen = EntriesOf(entries, range);
    const std::vector<int> columns = ColumnsFor(chosen);
    struct Day {
        Date Day;
        int Entries = 0;
        std::vector<nutrition::NutrientSum> Sums;
    };
    std::vector<Day> days;
    // One flag for each column, over the whole range: it decides whether the column gets a count
    // of entries without a value beside it.
    std::vector<bool> partly(columns.size(), false);
    for (const Entry* entry : chosen) {
        // Comparing with the last day is enough because chosen is sorted by date; unsorted entries
        // would split a day over several rows. Dates without entries get no row.
        if (days.empty() || days.back().Day != entry->Day) {
            days.push_back({entry->Day, 0, std::vector<nutrition::NutrientSum>(columns.size())});
        }
        Day& day = days.back();
        ++day.Entries;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            day.Sums[c].Add(ValueOf(*entry, columns[c]));
            // One missing value on one day sets the flag for good, since all rows need the same
            // cells.
            partly[c] = partly[c] || day.Sums[c].IsAtLeast();
        }
    }
    std::string out(DateHeading);
    AppendHeading(out, EntriesHeading);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::string heading = NutrientHeading(columns[c]);
        AppendHeading(out, heading);
        if (partly[c]) {
            std::string without(EntriesWithoutPrefix);
            without += heading;
            AppendHeading(out, without);
        }
    }
    out += LineEnd;
    for (const Day& day : days) {
        out += DateText(day.Day);
        out += ',';
        out += std::to_string(day.Entries);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const nutrition::NutrientSum& sum = day.Sums[c];
            out += ',';
            // When none of the day's entries knows the nutrient, the total stays blank instead of
            // showing 0. With 3 entries, 1 of them not knowing it, the sum of the other two is
            // written; with all 3 not knowing it, nothing is.
            if (sum.NotKnownCount < day.Entries) {
                out += nutrition::ThousandthsText(sum.Known);
            }
            // The same test as in the heading, which keeps the cells under their columns; a day
            // that knows all its values writes 0 here.
            if (partly[c]) {
                out += ',';
                out += std::to_string(sum.NotKnownCount);
            }
        }
        out += LineEnd;
    }
    return out;
}

} // namespace diary
