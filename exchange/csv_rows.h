#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

/// The most cells of a record handed on; later cells are read and dropped.
inline constexpr std::size_t MaxCsvCells = 1024;
/// The most bytes of a cell handed on; a longer cell is handed on cut to
/// this length, so a cell this long is never a whole name or number.
inline constexpr std::size_t MaxCsvCellBytes = 4096;

/// One record of a CSV text: its cells as the file holds them (quotes
/// resolved, blanks around unquoted cells dropped, blanks inside quotes kept)
/// and the 1-based line it starts on.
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
        /// A quote opens a cell and nothing closes it: everything from Line
        /// to LastLine is left unread.
        UnclosedQuote,
    };
    int Line = 0;
    Kind What = Kind::MisplacedQuote;
    /// For UnclosedQuote: the last line of the text.
    int LastLine = 0;
};

/// All records of a CSV text, blank lines skipped.
struct CsvRows {
    std::vector<CsvRow> Rows;
    /// Records left out, in line order.
    std::vector<CsvFault> Faults;
};

/// The separator of a CSV text, from its first line: the one of comma,
/// semicolon and tab found most often outside quoted cells there (a tie goes
/// to tab, then semicolon); a comma when the line holds none. Only a quote
/// that starts a cell opens a quoted cell.
char DetectSeparator(std::string_view text);

/// Called for each record: the line it starts on and its cells (at most
/// MaxCsvCells, each at most MaxCsvCellBytes), which are only valid during
/// the call.
using CsvRowHandler = std::function<void(int line, std::span<const std::string> cells)>;
/// Called for each record left out.
using CsvFaultHandler = std::function<void(const CsvFault& fault)>;

/// Splits text into records by RFC 4180 with separator, through libcsv, and
/// hands each to onRow as it ends, and each record that cannot be read to
/// onFault, in line order, without keeping them. Lines end in CR LF, LF or
/// CR alone. A quote inside a cell that does not start with one is part of
/// the cell, as spreadsheets read it (Pizza 12" round).
void ForEachCsvRow(std::string_view text, char separator, const CsvRowHandler& onRow,
                   const CsvFaultHandler& onFault);

/// ForEachCsvRow with the records kept.
CsvRows ReadCsvRows(std::string_view text, char separator);

} // namespace exchange
