#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reference {

/// The words of a search text or a name, split as the reference's name index
/// splits names: a word is a run of letters and digits (ASCII letters and
/// digits, and every character outside ASCII); every other character
/// separates words. ASCII letters are folded to lower case. Any text splits
/// without failing: quotes, '*', '-', OR, NEAR(, line breaks, bytes that are
/// not UTF-8 and very long texts are all just characters.
std::vector<std::string> SplitWords(std::string_view text);

/// The full-text expression that finds names holding every word, each as the
/// start of a word of the name, in any order: "w1"* "w2"* ... with any '"' in
/// a word doubled, nothing else. Repeated words are given once. Empty for no
/// words (no query is made then).
std::string MatchExpression(const std::vector<std::string>& words);

/// How a name answers a search's words.
enum class NameMatch {
    None,       ///< some word starts no word of the name
    Prefixes,   ///< every word starts a word of the name, not all whole
    WholeWords, ///< every word is a whole word of the name
};

/// Matches a name against the words of a search (SplitWords of the text),
/// as the name index would: no words match nothing.
NameMatch MatchName(std::string_view name, const std::vector<std::string>& words);

/// MatchName for a name of single bytes (Latin-1), as the user's foods are
/// named: a byte above ASCII is the letter of that number, so "Cr\350me" is
/// one word. The words are UTF-8, as SplitWords gives them.
NameMatch MatchLatin1Name(std::string_view name, const std::vector<std::string>& words);

/// Whether the name begins with one of the words, as a whole word or its
/// plural ("Bananas, raw" begins with "banana"): the foods a person most
/// likely means, which a search lists first.
bool NameLeadsWith(std::string_view name, const std::vector<std::string>& words);

/// NameLeadsWith for a name of single bytes (Latin-1), as MatchLatin1Name.
bool Latin1NameLeadsWith(std::string_view name, const std::vector<std::string>& words);

} // namespace reference
