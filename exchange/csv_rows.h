#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

/// One record of a CSV text: its cells as the file holds them (quotes
/// resolved, blanks around unquoted cells dropped) and the 1-based line it
/// starts on.
struct CsvRow {
    int Line = 0;
    std::vector<std::string> Cells;
};

/// A record that could not be read, left out of the rows.
struct CsvFault {
    enum class Kind {
        /// A quote closes a cell but something other than a separator or a
        /// line break follows it; reading goes on at the next line.
        MisplacedQuote,
        /// A quoted cell never closes before the end of the text.
        UnclosedQuote,
    };
    int Line = 0;
    Kind What = Kind::MisplacedQuote;
};

/// All records of a CSV text, blank lines skipped.
struct CsvRows {
    std::vector<CsvRow> Rows;
    /// Records left out, in line order.
    std::vector<CsvFault> Faults;
};

/// The separator of a CSV text, from its first line: the one of comma,
/// semicolon and tab found most often outside quotes there (a tie goes to
/// tab, then semicolon); a comma when the line holds none.
char DetectSeparator(std::string_view text);

/// Called for each record: the line it starts on and its cells, which are
/// only valid during the call.
using CsvRowHandler = std::function<void(int line, std::span<const std::string> cells)>;

/// Splits text into records by RFC 4180 with separator, through libcsv, and
/// hands each to onRow as it ends, without keeping them. Lines end in CR LF,
/// LF or CR alone. Returns the records left out, in line order.
std::vector<CsvFault> ForEachCsvRow(std::string_view text, char separator,
                                    const CsvRowHandler& onRow);

/// ForEachCsvRow with the records kept.
CsvRows ReadCsvRows(std::string_view text, char separator);

} // namespace exchange
