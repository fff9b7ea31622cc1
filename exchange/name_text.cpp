#include "exchange/name_text.h"

#include <cstdint>

namespace exchange {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool StartsFormula(std::string_view name) {
    const std::size_t first = name.find_first_not_of('\'');
    if (first == std::string_view::npos) {
        return false;
    }
    const char c = name[first];
    return c == '=' || c == '+' || c == '-' || c == '@';
}

// The code point that starts at text[at] and its length in bytes; a length
// of 0 when the bytes there are not well-formed UTF-8.
struct CodePoint {
    std::uint32_t Value = 0;
    std::size_t Length = 0;
};

CodePoint DecodeAt(std::string_view text, std::size_t at) {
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

} // namespace

std::string Latin1ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte < 0x80) {
            out.push_back(c);
        } else {
            out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return out;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // Plain ASCII runs are the common case: skip them a byte at a time
        // without decoding.
        if (static_cast<std::uint8_t>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const CodePoint point = DecodeAt(text, at);
        if (point.Length == 0) {
            return false;
        }
        at += point.Length;
    }
    return true;
}

std::optional<std::string> Utf8ToLatin1(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint point = DecodeAt(text, at);
        if (point.Length == 0 || point.Value > 0xFF) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(point.Value));
        at += point.Length;
    }
    return out;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string GuardFormula(std::string_view name) {
    if (StartsFormula(name)) {
        return "'" + std::string(name);
    }
    return std::string(name);
}

std::string_view UnguardFormula(std::string_view name) {
    if (!name.empty() && name.front() == '\'' && StartsFormula(name.substr(1))) {
        name.remove_prefix(1);
    }
    return name;
}

} // namespace exchange
