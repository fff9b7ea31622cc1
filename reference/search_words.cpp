#include "reference/search_words.h"

#include "nutrition/name_bytes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace reference {

namespace {

/// One character of UTF-8 text: its code point and its length in bytes; a
/// byte that starts no well-formed character stands alone with code point -1.
struct Character {
    std::int32_t Code = -1;
    std::size_t Length = 1;
};

Character NextCharacter(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    const auto decoded = nutrition::DecodeUtf8At(text, at);
    if (decoded.Length == 0) {
        return {};
    }
    return {static_cast<std::int32_t>(decoded.Value), decoded.Length};
}

/// Whether the index's tokenizer keeps a character inside a word: letters
/// and digits. Outside ASCII, the punctuation and symbols of Latin-1, the
/// general punctuation block and CJK punctuation separate words, as they do
/// in the index; every other character (letters, in the scripts names use)
/// is part of a word. Bytes that are not UTF-8 separate words, so they never
/// reach SQLite.
constexpr bool IsWordCharacter(std::int32_t code) {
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

/// The first word of text from at on, as (start, length); a start at the
/// text's end when there is none.
std::pair<std::size_t, std::size_t> NextWord(std::string_view text, std::size_t at) {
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
        return {start, at - start};
    }
    return {text.size(), 0};
}

/// Calls take(start, length) for each word of text.
template <typename Take> void ForEachWord(std::string_view text, Take take) {
    for (auto word = NextWord(text, 0); word.first < text.size();
         word = NextWord(text, word.first + word.second)) {
        take(word.first, word.second);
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

std::string MatchExpression(const std::vector<std::string>& words) {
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
        expression += "\"*";
    }
    return expression;
}

namespace {

/// What each byte is to the name index's words: a separator, a letter or
/// digit of ASCII, or part of a character outside ASCII.
enum ByteKind : std::uint8_t { Separator, AsciiWord, NotAscii };

constexpr std::array<ByteKind, 256> ByteKinds = [] {
    std::array<ByteKind, 256> kinds{};
    for (int b = 0; b < 256; ++b) {
        kinds[b] = b >= 0x80 ? NotAscii : IsWordCharacter(b) ? AsciiWord : Separator;
    }
    return kinds;
}();

/// How one word of a search meets a name: not at all, as the start of one
/// of its words, or as a whole word.
NameMatch MatchWord(std::string_view token, std::string_view word) {
    if (token.size() < word.size()) {
        return NameMatch::None;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(token[i]) != word[i]) {
            return NameMatch::None;
        }
    }
    return token.size() == word.size() ? NameMatch::WholeWords : NameMatch::Prefixes;
}

/// Any name: its words found as SplitWords finds them.
NameMatch MatchAnyName(std::string_view name, const std::vector<std::string>& words) {
    std::array<std::string_view, 128> tokens;
    std::size_t count = 0;
    ForEachWord(name, [&](std::size_t start, std::size_t length) {
        if (count < tokens.size()) {
            tokens[count++] = name.substr(start, length);
        }
    });
    bool allWhole = true;
    for (const auto& word : words) {
        NameMatch best = NameMatch::None;
        for (std::size_t t = 0; t < count && best != NameMatch::WholeWords; ++t) {
            best = std::max(best, MatchWord(tokens[t], word));
        }
        if (best == NameMatch::None) {
            return NameMatch::None;
        }
        allWhole = allWhole && best == NameMatch::WholeWords;
    }
    return allWhole ? NameMatch::WholeWords : NameMatch::Prefixes;
}

/// An ASCII name matched in place, word starts found by a table; a name
/// with any other byte is left to careful(), which splits it.
template <typename Careful>
NameMatch MatchAsciiOr(std::string_view name, const std::vector<std::string>& words,
                       Careful careful) {
    if (words.empty()) {
        return NameMatch::None;
    }
    // The food list may hold 16,380 names and is searched at every key: the
    // names are looked at once, and only those outside ASCII are copied.
    bool allWhole = true;
    for (const auto& word : words) {
        NameMatch best = NameMatch::None;
        bool inWord = false;
        for (std::size_t i = 0; i < name.size() && best != NameMatch::WholeWords; ++i) {
            const auto kind = ByteKinds[static_cast<unsigned char>(name[i])];
            if (kind == NotAscii) {
                return careful();
            }
            if (kind == AsciiWord && !inWord && Lower(name[i]) == word[0]) {
                std::size_t end = i + 1;
                while (end < name.size()) {
                    const auto next = ByteKinds[static_cast<unsigned char>(name[end])];
                    if (next == NotAscii) {
                        return careful();
                    }
                    if (next != AsciiWord) {
                        break;
                    }
                    ++end;
                }
                best = std::max(best, MatchWord(name.substr(i, end - i), word));
            }
            inWord = kind == AsciiWord;
        }
        if (best == NameMatch::None) {
            // A byte outside ASCII after the last look may start a word.
            for (std::size_t i = 0; i < name.size(); ++i) {
                if (ByteKinds[static_cast<unsigned char>(name[i])] == NotAscii) {
                    return careful();
                }
            }
            return NameMatch::None;
        }
        allWhole = allWhole && best == NameMatch::WholeWords;
    }
    return allWhole ? NameMatch::WholeWords : NameMatch::Prefixes;
}

} // namespace

NameMatch MatchName(std::string_view name, const std::vector<std::string>& words) {
    return MatchAsciiOr(name, words, [&] { return MatchAnyName(name, words); });
}

NameMatch MatchLatin1Name(std::string_view name, const std::vector<std::string>& words) {
    return MatchAsciiOr(name, words,
                        [&] { return MatchAnyName(nutrition::Latin1ToUtf8(name), words); });
}

bool NameLeadsWith(std::string_view name, const std::vector<std::string>& words) {
    const auto [start, length] = NextWord(name, 0);
    const std::string_view first = name.substr(start, length);
    return std::any_of(words.begin(), words.end(), [first](const std::string& word) {
        const NameMatch match = MatchWord(first, word);
        if (match != NameMatch::Prefixes) {
            return match == NameMatch::WholeWords;
        }
        // Only the two plural endings count: "Bananas", "Peaches".
        std::string rest(first.substr(word.size()));
        std::transform(rest.begin(), rest.end(), rest.begin(), Lower);
        return rest == "s" || rest == "es";
    });
}

bool Latin1NameLeadsWith(std::string_view name, const std::vector<std::string>& words) {
    const bool ascii = std::all_of(name.begin(), name.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? NameLeadsWith(name, words) : NameLeadsWith(nutrition::Latin1ToUtf8(name), words);
}

} // namespace reference
