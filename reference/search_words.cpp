#include "reference/search_words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace reference {

namespace {

/// One character of UTF-8 text: its code point and its length in bytes; an
/// invalid byte stands alone with code point -1.
struct Character {
    std::int32_t Code = -1;
    std::size_t Length = 1;
};

Character NextCharacter(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) {
        return {};
    }
    std::int32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length};
}

/// Whether the index's tokenizer keeps a character inside a word: letters
/// and digits. Outside ASCII, the punctuation and symbols of Latin-1, the
/// general punctuation block and CJK punctuation separate words, as they do
/// in the index; every other character (letters, in the scripts names use)
/// is part of a word. Bytes that are not UTF-8 separate words, so they never
/// reach SQLite.
bool IsWordCharacter(std::int32_t code) {
    if (code < 0) {
        return false;
    }
    if (code < 0x80) {
        return (code >= '0' && code <= '9') || (code >= 'a' && code <= 'z') ||
               (code >= 'A' && code <= 'Z');
    }
    if (code < 0xC0) {
        // ª ² ³ µ ¹ º ¼ ½ ¾ are letters or numbers.
        constexpr std::array<std::int32_t, 9> Kept = {0xAA, 0xB2, 0xB3, 0xB5, 0xB9,
                                                      0xBA, 0xBC, 0xBD, 0xBE};
        return std::find(Kept.begin(), Kept.end(), code) != Kept.end();
    }
    if (code == 0xD7 || code == 0xF7) {
        return false;
    }
    return !(code >= 0x2000 && code <= 0x206F) && !(code >= 0x3000 && code <= 0x303F) &&
           code != 0xFEFF;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Calls take(start, length) for each word of text.
template <typename Take> void ForEachWord(std::string_view text, Take take) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto c = NextCharacter(text, at);
        if (!IsWordCharacter(c.Code)) {
            at += c.Length;
            continue;
        }
        const std::size_t start = at;
        at += c.Length;
        while (at < text.size()) {
            const auto next = NextCharacter(text, at);
            if (!IsWordCharacter(next.Code)) {
                break;
            }
            at += next.Length;
        }
        take(start, at - start);
    }
}

} // namespace

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    ForEachWord(text, [&](std::size_t start, std::size_t length) {
        std::string word(text.substr(start, length));
        std::transform(word.begin(), word.end(), word.begin(), Lower);
        words.push_back(std::move(word));
    });
    return words;
}

std::string MatchExpression(const std::vector<std::string>& words, bool wholeWords) {
    std::vector<std::string_view> distinct(words.begin(), words.end());
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::string expression;
    for (const auto word : distinct) {
        if (!expression.empty()) {
            expression += ' ';
        }
        expression += '"';
        for (const char c : word) {
            expression += c;
            if (c == '"') {
                expression += '"';
            }
        }
        expression += wholeWords ? "\"" : "\"*";
    }
    return expression;
}

NameMatch MatchName(std::string_view name, const std::vector<std::string>& words) {
    if (words.empty()) {
        return NameMatch::None;
    }
    // A name's words, found once and compared with every word of the search
    // without copying (the food list may hold thousands of names).
    std::array<std::string_view, 128> tokens;
    std::size_t count = 0;
    ForEachWord(name, [&](std::size_t start, std::size_t length) {
        if (count < tokens.size()) {
            tokens[count++] = name.substr(start, length);
        }
    });
    bool allWhole = true;
    for (const auto& word : words) {
        bool prefix = false;
        bool whole = false;
        for (std::size_t t = 0; t < count && !whole; ++t) {
            const auto token = tokens[t];
            if (token.size() < word.size()) {
                continue;
            }
            bool same = true;
            for (std::size_t i = 0; i < word.size() && same; ++i) {
                same = Lower(token[i]) == word[i];
            }
            if (same) {
                prefix = true;
                whole = token.size() == word.size();
            }
        }
        if (!prefix) {
            return NameMatch::None;
        }
        allWhole = allWhole && whole;
    }
    return allWhole ? NameMatch::WholeWords : NameMatch::Prefixes;
}

} // namespace reference
