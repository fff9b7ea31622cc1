#pragma once

// The name Find Food proposes for a reference food it adds to the food list.
// The help's Find Food topic tells users this rule; change both together.

#include <cstddef>
#include <string>
#include <string_view>

namespace findfood {

/// Most characters a food's name has in the food list.
inline constexpr std::size_t NameLimit = 33;
/// Most characters the serving takes of a proposed name, so that the food's
/// own words keep most of the room.
inline constexpr std::size_t ServingLimit = 16;

/// Text of the reference tables (UTF-8) as the food list's single bytes
/// (Latin-1): typographic quotes and dashes become their plain forms, any
/// other character one byte cannot hold becomes '?'.
std::string Latin1Of(std::string_view utf8);

/// A short name written as the long names are ("CHEESE,CHEDDAR" is
/// "Cheese, cheddar"): small letters after the first, a blank after each comma.
std::string ShortNameAsWords(std::string_view shortName);

/// "<food>, <serving>" in at most 33 characters, as Latin-1 bytes:
/// - the serving (as ServingLabel gives it) keeps at most 16 characters: a
///   longer one is cut at its first comma, then after its last whole word
///   that fits (or at 16 characters);
/// - the food is longName, or ShortNameAsWords(shortName) when longName is
///   empty, with as many of its comma-separated parts, from the first, as fit
///   in what is left; when even the first part is too long, as many of its
///   words as fit; when even the first word is, its first characters.
/// Either part alone when the other is empty.
std::string ProposeName(std::string_view longName, std::string_view shortName,
                        std::string_view serving);

} // namespace findfood
