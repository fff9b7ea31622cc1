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

/// One character of UTF-8 text: its code point and its length in bytes.
struct Utf8Character {
    std::uint32_t Value = 0;
    /// 0 when the bytes are not well-formed UTF-8.
    std::size_t Length = 0;
};

/// The well-formed UTF-8 character that starts at text[at] (at < size),
/// or a Length of 0: no overlong forms, no surrogates, nothing above
/// U+10FFFF, nothing cut short by the text's end.
constexpr Utf8Character DecodeUtf8At(std::string_view text, std::size_t at) {
    // Inline: the search of the food list decodes every letter outside ASCII.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    std::uint32_t value = 0;
    std::uint32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size()) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        value = (value << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {};
    }
    return {value, length};
}

/// Single-byte (Latin-1) text as UTF-8: how food names leave the program.
std::string Latin1ToUtf8(std::string_view text);

/// Latin1ToUtf8 appended to out, which keeps its room from call to call.
void AppendLatin1AsUtf8(std::string& out, std::string_view text);

/// One Unicode code point as UTF-8.
std::string CodePointToUtf8(std::uint32_t point);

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
