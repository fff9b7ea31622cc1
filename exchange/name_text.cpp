/*
 * Converts food-name text between the bytes of an import file, the single-byte Latin-1 form and
 * UTF-8, and marks names that a spreadsheet would take for formulas. A cell is first tested as
 * UTF-8 as a whole; only when that fails do its bytes go through the Windows-1252 converter, so
 * one malformed sequence changes the reading of the entire cell. Both paths yield code points,
 * which are then narrowed to one byte or encoded again as UTF-8. No state is kept between calls.
 */
#include "exchange/name_text.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace exchange {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Apostrophes are skipped so that guarding can be undone: '=A must become ''=A, because left as it
// is, UnguardFormula would turn it into =A. A name that is empty or only apostrophes is no
// formula.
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

// The caller keeps at below text.size(), since the lead byte is read without a check.
CodePoint DecodeAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    std::uint32_t value = 0;
    // The least value that needs this many bytes. The pair C1 81 decodes to 0x41, below 0x80, and
    // is refused as overlong.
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
    // A sequence cut off by the end of the text is refused here, before the loop reads its
    // remaining bytes.
    if (at + length > text.size()) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {};
    }
    return {value, length};
}

// The code points of Windows-1252 bytes, through the C library's converter;
// the index of the first byte it has no character for, when there is one.
struct Decoded {
    std::vector<std::uint32_t> Points;
    std::size_t BadAt = std::string_view::npos;
};

Decoded FromWindows1252(std::string_view text) {
    Decoded decoded;
    // One code point for every byte: this encoding has no multi-byte forms.
    decoded.Points.resize(text.size());
    const iconv_t converter = ::iconv_open("UTF-32LE", "WINDOWS-1252");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        decoded.BadAt = 0;
        return decoded;
    }
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    // Four bytes for each input byte, so the output cannot run out of room. Naming the byte order
    // in UTF-32LE also keeps a byte-order mark out of it.
    std::vector<char> out(text.size() * 4);
    char* outAt = out.data();
    std::size_t outLeft = out.size();
    if (::iconv(converter, &in, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1)) {
        // On failure iconv leaves in at the byte it could not convert, and what it wrote before
        // that byte stays usable.
        decoded.BadAt = static_cast<std::size_t>(in - text.data());
    }
    ::iconv_close(converter);
    const std::size_t count = static_cast<std::size_t>(outAt - out.data()) / 4;
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = [&](std::size_t k) {
            return static_cast<std::uint32_t>(static_cast<std::uint8_t>(out[i * 4 + k]));
        };
        decoded.Points[i] = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    }
    decoded.Points.resize(count);
    return decoded;
}

} // namespace

CellText ReadCellText(std::string_view cell) {
    CellText result;
    std::string single;
    single.reserve(cell.size());
    if (IsUtf8(cell)) {
        // IsUtf8 has accepted the cell, so the length is never 0 here and the loop advances.
        for (std::size_t at = 0; at < cell.size();) {
            const CodePoint point = DecodeAt(cell, at);
            if (point.Value > 0xFF) {
                result.Character = point.Value;
                return result;
            }
            single.push_back(static_cast<char>(point.Value));
            at += point.Length;
        }
        result.Latin1 = std::move(single);
        return result;
    }
    const Decoded decoded = FromWindows1252(cell);
    // Points before the undefined byte are checked first, so the earlier obstacle is the one
    // reported: 80 81 gives Character 0x20AC, while 41 81 gives UndefinedByte 0x81.
    for (std::uint32_t point : decoded.Points) {
        if (point > 0xFF) {
            result.Character = point;
            return result;
        }
        single.push_back(static_cast<char>(point));
    }
    if (decoded.BadAt != std::string_view::npos) {
        result.UndefinedByte = static_cast<std::uint8_t>(cell[decoded.BadAt]);
        return result;
    }
    result.Latin1 = std::move(single);
    return result;
}

std::string CellForDisplay(std::string_view cell) {
    if (IsUtf8(cell)) {
        return std::string(cell);
    }
    std::string shown;
    std::string_view rest = cell;
    while (!rest.empty()) {
        const Decoded decoded = FromWindows1252(rest);
        for (std::uint32_t point : decoded.Points) {
            shown += CodePointToUtf8(point);
        }
        if (decoded.BadAt == std::string_view::npos) {
            break;
        }
        shown += CodePointToUtf8(0xFFFD);
        // Conversion resumes just past the undefined byte, so each such pass shortens rest: 41 81
        // 42 is shown as A, U+FFFD, B.
        rest.remove_prefix(decoded.BadAt + 1);
    }
    return shown;
}

// The value is encoded without a check, so surrogates and values above 0x10FFFF are for the caller
// to keep out.
std::string CodePointToUtf8(std::uint32_t point) {
    std::string out;
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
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

std::string Latin1ToUtf8(std::string_view text) {
    std::string out;
    AppendLatin1AsUtf8(out, text);
    return out;
}

void AppendLatin1AsUtf8(std::string& out, std::string_view text) {
    // ASCII bytes are the same in both encodings, so such text is appended in one piece.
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
            // Latin-1 bytes equal their code points, so two UTF-8 bytes are enough: E9 becomes C3
            // A9.
            out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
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

// The result views the caller's characters and is valid only as long as they are. Text of nothing
// but blanks comes back empty.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool NeedsFormulaGuard(std::string_view name) {
    return StartsFormula(name);
}

std::string GuardFormula(std::string_view name) {
    if (StartsFormula(name)) {
        return "'" + std::string(name);
    }
    return std::string(name);
}

std::string_view UnguardFormula(std::string_view name) {
    // The rest after the first apostrophe must itself count as a formula, so 'abc keeps its
    // apostrophe and ''=A loses just one.
    if (!name.empty() && name.front() == '\'' && StartsFormula(name.substr(1))) {
        name.remove_prefix(1);
    }
    return name;
}

} // namespace exchange
