#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace exchange {

/// Single-byte (Latin-1) text as UTF-8: how food names leave the program.
std::string Latin1ToUtf8(std::string_view text);

/// Whether text is well-formed UTF-8 (no overlong forms, no surrogates,
/// nothing above U+10FFFF).
bool IsUtf8(std::string_view text);

/// Well-formed UTF-8 text as single bytes; empty when it holds a character
/// above U+00FF, which a single byte cannot hold.
std::optional<std::string> Utf8ToLatin1(std::string_view text);

/// text without the blanks (spaces and tabs) at either end.
std::string_view TrimBlanks(std::string_view text);

/// A name a spreadsheet would open as a formula (its first character after
/// any apostrophes is =, +, - or @) gets one more leading apostrophe, so the
/// cell stays text. Other names are returned as they are.
std::string GuardFormula(std::string_view name);

/// The inverse of GuardFormula: one leading apostrophe is removed when what
/// follows it, after any further apostrophes, starts with =, +, - or @.
std::string_view UnguardFormula(std::string_view name);

} // namespace exchange
