#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

/// Single-byte (Latin-1) text as UTF-8: how food names leave the program.
std::string Latin1ToUtf8(std::string_view text);

/// Latin1ToUtf8 appended to out, which keeps its room from call to call.
void AppendLatin1AsUtf8(std::string& out, std::string_view text);

/// Whether text is well-formed UTF-8 (no overlong forms, no surrogates,
/// nothing above U+10FFFF).
bool IsUtf8(std::string_view text);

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

/// One Unicode code point as UTF-8.
std::string CodePointToUtf8(std::uint32_t point);

/// text without the blanks (spaces and tabs) at either end.
std::string_view TrimBlanks(std::string_view text);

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
