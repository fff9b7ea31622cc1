#pragma once

// The text of a CSV cell: which encoding it is written in, and the names a
// spreadsheet would take for formulas. Names as single bytes and as UTF-8
// are the core's (nutrition/name_bytes.h).

#include "nutrition/blanks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

/// What a text cell of an import file holds: each cell is read in the
/// encoding it is written in, UTF-8 when it is well-formed UTF-8, else
/// Windows-1252 (what spreadsheets on other systems write).
struct CellText {
    /// The cell as single bytes (Latin-1), when every character fits in one.
    std::optional<std::string> Latin1;
    /// Otherwise the first character (a Unicode code point) that does not,
    std::uint32_t Character = 0;
    /// or the first byte that Windows-1252 leaves undefined (0x81, 0x8D,
    /// 0x8F, 0x90, 0x9D), with Character 0.
    std::uint8_t UndefinedByte = 0;
};

/// Reads cell as UTF-8 or, when it is not well-formed UTF-8, as Windows-1252.
CellText ReadCellText(std::string_view cell);

/// cell as UTF-8 for showing it: read as ReadCellText reads it, with a byte
/// that Windows-1252 leaves undefined shown as U+FFFD.
std::string CellForDisplay(std::string_view cell);

/// The blanks around a cell's text: spaces and tabs.
inline constexpr std::string_view CellBlanks = " \t";

/// text without the blanks (spaces and tabs) at either end.
inline std::string_view TrimBlanks(std::string_view text) {
    return nutrition::Trim(text, CellBlanks);
}

/// text with the ASCII letters A-Z lowered, every other byte as it is: how
/// header cells are compared.
std::string LowerAscii(std::string_view text);

/// A name a spreadsheet would open as a formula (its first character after
/// any apostrophes is =, +, - or @) gets one more leading apostrophe, so the
/// cell stays text. Other names are returned as they are.
std::string GuardFormula(std::string_view name);

/// Whether GuardFormula puts an apostrophe before name.
bool NeedsFormulaGuard(std::string_view name);

/// The inverse of GuardFormula: one leading apostrophe is removed when what
/// follows it, after any further apostrophes, starts with =, +, - or @.
std::string_view UnguardFormula(std::string_view name);

} // namespace exchange
