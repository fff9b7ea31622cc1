#include "findfood/proposed_name.h"

#include <cctype>
#include <cstdint>
#include <vector>

namespace findfood {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::string_view TrimmedBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

/// The longest run of whole pieces of text, joined by joiner, from the first,
/// that fits room; empty when even the first piece does not.
std::string WholePieces(std::string_view text, char separator, std::string_view joiner,
                        std::size_t room) {
    std::string kept;
    for (const std::string_view raw : Split(text, separator)) {
        const std::string_view piece = TrimmedBlanks(raw);
        if (piece.empty()) {
            continue;
        }
        const std::size_t grown = kept.size() + (kept.empty() ? 0 : joiner.size()) + piece.size();
        if (grown > room) {
            break;
        }
        if (!kept.empty()) {
            kept += joiner;
        }
        kept += piece;
    }
    return kept;
}

/// Text in at most room characters: whole words, else its first characters.
std::string Words(std::string_view text, std::size_t room) {
    std::string kept = WholePieces(text, ' ', " ", room);
    if (kept.empty()) {
        kept = std::string(TrimmedBlanks(text).substr(0, room));
    }
    return kept;
}

/// Text in at most room characters: whole comma parts, else whole words of
/// the first part, else its first characters.
std::string Parts(std::string_view text, std::size_t room) {
    std::string kept = WholePieces(text, ',', ", ", room);
    if (kept.empty()) {
        kept = Words(Split(TrimmedBlanks(text), ',').front(), room);
    }
    return kept;
}

std::string ShortenedServing(std::string_view serving) {
    serving = TrimmedBlanks(serving);
    if (serving.size() <= ServingLimit) {
        return std::string(serving);
    }
    return Words(TrimmedBlanks(Split(serving, ',').front()), ServingLimit);
}

} // namespace

std::string Latin1Of(std::string_view utf8) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        std::uint32_t code = lead < 0x80   ? lead
                             : lead < 0xe0 ? lead & 0x1fu
                             : lead < 0xf0 ? lead & 0x0fu
                                           : lead & 0x07u;
        bool valid = lead < 0x80 || (lead >= 0xc2 && lead <= 0xf4);
        for (int k = 1; k < length && valid; ++k) {
            const std::size_t at = i + static_cast<std::size_t>(k);
            const auto next = at < utf8.size() ? static_cast<unsigned char>(utf8[at]) : 0u;
            valid = (next & 0xc0u) == 0x80u;
            code = (code << 6) | (next & 0x3fu);
        }
        if (!valid) {
            length = 1;
            code = '?';
        }
        i += static_cast<std::size_t>(length);
        switch (code) {
        case 0x2018: // left and right single quotes
        case 0x2019:
            bytes += '\'';
            break;
        case 0x201c: // left and right double quotes
        case 0x201d:
            bytes += '"';
            break;
        case 0x2013: // en and em dashes
        case 0x2014:
            bytes += '-';
            break;
        default:
            bytes += code <= 0xff ? static_cast<char>(code) : '?';
        }
    }
    return bytes;
}

std::string ShortNameAsWords(std::string_view shortName) {
    std::string words;
    for (const char c : TrimmedBlanks(shortName)) {
        const auto byte = static_cast<unsigned char>(c);
        words += words.empty() ? static_cast<char>(std::toupper(byte))
                               : static_cast<char>(std::tolower(byte));
        if (c == ',') {
            words += ' ';
        }
    }
    return words;
}

std::string ProposeName(std::string_view longName, std::string_view shortName,
                        std::string_view serving) {
    const std::string food = Latin1Of(TrimmedBlanks(longName).empty() ? ShortNameAsWords(shortName)
                                                                      : std::string(longName));
    const std::string measure = ShortenedServing(Latin1Of(serving));
    if (measure.empty()) {
        return Parts(food, NameLimit);
    }
    const std::string separator = ", ";
    if (TrimmedBlanks(food).empty()) {
        return measure;
    }
    return Parts(food, NameLimit - separator.size() - measure.size()) + separator + measure;
}

} // namespace findfood
