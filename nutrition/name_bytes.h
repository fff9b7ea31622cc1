#pragma once

// A food's name is single bytes (Latin-1: each byte is the character of the
// same number); the files that other programs read, and the screen, take
// UTF-8. These are the two ways between them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nutrition {

/// Single-byte (Latin-1) text as UTF-8: how food names leave the program.
std::string Latin1ToUtf8(std::string_view text);

/// Latin1ToUtf8 appended to out, which keeps its room from call to call.
void AppendLatin1AsUtf8(std::string& out, std::string_view text);

/// One Unicode code point as UTF-8.
std::string CodePointToUtf8(std::uint32_t point);

/// One character of UTF-8 text: its code point and its length in bytes.
struct CodePoint {
    std::uint32_t Value = 0;
    /// 0 when the bytes are not well-formed UTF-8 (IsUtf8).
    std::size_t Length = 0;
};

/// The character of utf8 that starts at byte at (below utf8.size()).
CodePoint Utf8CodePointAt(std::string_view utf8, std::size_t at);

/// Whether text is well-formed UTF-8 (no overlong forms, no surrogates,
/// nothing above U+10FFFF).
bool IsUtf8(std::string_view text);

/// UTF-8 text read back as single bytes.
struct Utf8Reading {
    /// False when the text is not well-formed UTF-8 (IsUtf8).
    bool WellFormed = false;
    /// The text as single bytes, when it is well-formed and every
    /// character fits in one byte (U+0000..U+00FF).
    std::optional<std::string> Latin1;
    /// Otherwise, for well-formed text, the first character that does not.
    std::uint32_t Beyond = 0;
};

/// Reads utf8 as single bytes: the way back from Latin1ToUtf8.
Utf8Reading Utf8ToLatin1(std::string_view utf8);

} // namespace nutrition
