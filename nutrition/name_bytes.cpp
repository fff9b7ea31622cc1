/*
 * Converts text between single bytes and UTF-8 and checks UTF-8 for form. Both readers step
 * through the text with DecodeUtf8At, advancing by the length it reports, and give up at the first
 * malformed character.
 */
#include "nutrition/name_bytes.h"

#include <algorithm>

namespace nutrition {

std::string Latin1ToUtf8(std::string_view text) {
    std::string out;
    AppendLatin1AsUtf8(out, text);
    return out;
}

void AppendLatin1AsUtf8(std::string& out, std::string_view text) {
    // Pure ASCII is the same in both encodings, so it is appended in one piece.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<std::uint8_t>(c) < 0x80; })) {
        out += text;
        return;
    }
    for (char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte < 0x80) {
            out.push_back(c);
        } else {
            // The top two bits go into the lead byte and the low six into the next: 0xE9 becomes
            // 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
}

std::string CodePointToUtf8(std::uint32_t point) {
    std::string out;
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: 0x20AC becomes 0xE2 0x82 0xAC.
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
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
        const Utf8Character point = DecodeUtf8At(text, at);
        // A zero length has to end the loop, since adding it to at would never move on.
        if (point.Length == 0) {
            return false;
        }
        at += point.Length;
    }
    return true;
}

Utf8Reading Utf8ToLatin1(std::string_view utf8) {
    Utf8Reading reading;
    std::string single;
    // Each character takes at least one byte of UTF-8, so the result never outgrows this room.
    single.reserve(utf8.size());
    // The whole text is checked even after a character beyond one byte: a
    // text that is not UTF-8 further on is not UTF-8 at all.
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Character point = DecodeUtf8At(utf8, at);
        if (point.Length == 0) {
            return {};
        }
        // Zero can stand for "none yet" because only values above 0xFF are stored here.
        if (point.Value > 0xFF && reading.Beyond == 0) {
            reading.Beyond = point.Value;
        }
        // A value above 0xFF loses its high bits here, but Beyond is then set and single is not
        // handed out.
        single.push_back(static_cast<char>(point.Value));
        at += point.Length;
    }
    reading.WellFormed = true;
    if (reading.Beyond == 0) {
        reading.Latin1 = std::move(single);
    }
    return reading;
}

} // namespace nutrition
