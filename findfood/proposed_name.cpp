#include "findfood/proposed_name.h"

#include "nutrition/blanks.h"
#include "nutrition/name_bytes.h"
#include "nutrition/text_split.h"

#include <cctype>
#include <cstdint>
#include <vector>

namespace findfood {
namespace {

/// The longest run of whole pieces of text, joined by joiner, from the first,
/// that fits room; empty when even the first piece does not.
std::string WholePieces(std::string_view text, char separator, std::string_view joiner,
                        std::size_t room) {
    std::string kept;
    for (const std::string_view raw : nutrition::SplitAt(text, separator)) {
        const std::string_view piece = nutrition::Trim(raw);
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
        kept = std::string(nutrition::Trim(text).substr(0, room));
    }
    return kept;
}

/// Text in at most room characters: whole comma parts, else whole words of
/// the first part, else its first characters.
std::string Parts(std::string_view text, std::size_t room) {
    std::string kept = WholePieces(text, ',', ", ", room);
    if (kept.empty()) {
        kept = Words(nutrition::SplitAt(nutrition::Trim(text), ',').front(), room);
    }
    return kept;
}

std::string ShortenedServing(std::string_view serving) {
    serving = nutrition::Trim(serving);
    if (serving.size() <= ServingLimit) {
        return std::string(serving);
    }
    return Words(nutrition::Trim(nutrition::SplitAt(serving, ',').front()), ServingLimit);
}

} // namespace

std::string Latin1Of(std::string_view utf8) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const nutrition::Utf8Character point = nutrition::DecodeUtf8At(utf8, i);
        // A byte that starts no character stands for one unknown character.
        const std::uint32_t code = point.Length == 0 ? '?' : point.Value;
        i += point.Length == 0 ? 1 : point.Length;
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
    for (const char c : nutrition::Trim(shortName)) {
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
    const std::string food = Latin1Of(
        nutrition::Trim(longName).empty() ? ShortNameAsWords(shortName) : std::string(longName));
    const std::string measure = ShortenedServing(Latin1Of(serving));
    if (measure.empty()) {
        return Parts(food, NameLimit);
    }
    const std::string separator = ", ";
    if (nutrition::Trim(food).empty()) {
        return measure;
    }
    return Parts(food, NameLimit - separator.size() - measure.size()) + separator + measure;
}

} // namespace findfood
