/*
 * Turns the bytes of a CSV cell into single-byte text or text for display, and adds or removes the
 * apostrophe that keeps a name from opening as a formula. Both readers try UTF-8 first and pass
 * only malformed input to FromWindows1252. The guard functions share StartsFormula, so adding and
 * removing agree on which names are concerned. No state is kept between calls.
 */
#include "exchange/name_text.h"

#include "nutrition/name_bytes.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace exchange {
namespace {

bool StartsFormula(std::string_view name) {
    const std::size_t first = name.find_first_not_of('\'');
    if (first == std::string_view::npos) {
        return false;
    }
    const char c = name[first];
    return c == '=' || c == '+' || c == '-' || c == '@';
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
    std::vector<char> out(text.size() * 4);
    char* outAt = out.data();
    std::size_t outLeft = out.size();
    // On an undefined byte iconv stops with in at that byte and outAt just past the last character
    // written, so both the offset and the characters before it are kept.
    if (::iconv(converter, &in, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1)) {
        decoded.BadAt = static_cast<std::size_t>(in - text.data());
    }
    ::iconv_close(converter);
    const std::size_t count = static_cast<std::size_t>(outAt - out.data()) / 4;
    for (std::size_t i = 0; i < count; ++i) {
        // Goes through uint8_t because a negative char would widen with its high bits set. Byte
        // 0x80 comes out as AC 20 00 00 and is put together as 0x20AC.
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
    nutrition::Utf8Reading utf8 = nutrition::Utf8ToLatin1(cell);
    if (utf8.WellFormed) {
        result.Latin1 = std::move(utf8.Latin1);
        result.Character = utf8.Beyond;
        return result;
    }
    std::string single;
    single.reserve(cell.size());
    const Decoded decoded = FromWindows1252(cell);
    // The points end before an undefined byte, so the problem that comes first in the cell is the
    // one reported: 0x9A followed by 0x81 gives Character 0x161, not UndefinedByte.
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
    if (nutrition::IsUtf8(cell)) {
        return std::string(cell);
    }
    std::string shown;
    std::string_view rest = cell;
    while (!rest.empty()) {
        const Decoded decoded = FromWindows1252(rest);
        for (std::uint32_t point : decoded.Points) {
            shown += nutrition::CodePointToUtf8(point);
        }
        if (decoded.BadAt == std::string_view::npos) {
            break;
        }
        shown += nutrition::CodePointToUtf8(0xFFFD);
        // Steps past the undefined byte, so rest shrinks on each pass: a, 0x81, b is shown as a,
        // U+FFFD, b in two passes.
        rest.remove_prefix(decoded.BadAt + 1);
    }
    return shown;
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

// '=A becomes =A, and ''=A loses just one apostrophe, while 'abc stays as it is because abc starts
// no formula.
std::string_view UnguardFormula(std::string_view name) {
    if (!name.empty() && name.front() == '\'' && StartsFormula(name.substr(1))) {
        name.remove_prefix(1);
    }
    return name;
}

// Gives one byte for each byte read, which lets ExtraColumnNamed use an offset in the lowered text
// on the text as written.
std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return lower;
}

} // namespace exchange
