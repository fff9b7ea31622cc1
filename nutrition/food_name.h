#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace nutrition {

/// Only a-z fold, to A-Z; every other byte, accented letters included, stays.
constexpr unsigned char FoldedNameByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') ? static_cast<unsigned char>(byte - ('a' - 'A')) : byte;
}

/// text of any length with a-z folded as FoldedNameByte folds them: two
/// names the food list takes for one food fold to the same text.
std::string FoldedNameText(std::string_view text);

/// The characters of a food's name.
inline constexpr std::size_t FoodNameLength = 33;

/// The food list's order of a food's name against a key: -1, 0 or 1.
///
/// name is the 33 characters a food holds (at least 33 are given). The key
/// ends at its first zero byte or at its end, and at most 33 characters
/// count; the zero counts as a character, so a one-letter key compares two
/// positions. Characters compare with a-z folded, by unsigned byte value.
inline int CompareNameWithKey(std::string_view name, std::string_view key) {
    // Inline: every step of a search of the list comes here.
    const std::size_t keyLength = std::min(key.find('\0'), key.size());
    const std::size_t positions = std::min(keyLength + 1, FoodNameLength);
    for (std::size_t i = 0; i < positions; ++i) {
        const unsigned char left = FoldedNameByte(name[i]);
        const unsigned char right = i < keyLength ? FoldedNameByte(key[i]) : 0;
        if (left != right) {
            return left > right ? 1 : -1;
        }
    }
    return 0;
}

/// A food's name: 33 single-byte characters, padded with blanks, as the food
/// list keeps it, searches it and puts it into meals.
///
/// Built from typed text, it takes the text up to its first zero byte and at
/// most 33 characters of it, as the food item dialog does. Built from a food's
/// 33 characters (Held), it keeps them exactly, zero bytes included.
///
/// Equality (==) is of the 33 bytes: "Apple" and "APPLE" differ, as a rename
/// from one to the other changes the data file. SameFoodAs and Compare follow
/// the food list's rule instead, under which they are one food.
class FoodName {
public:
    static constexpr std::size_t Length = FoodNameLength;

    /// A blank name.
    FoodName();
    /// The name a user typed: up to the first zero, cut to 33, padded.
    explicit FoodName(std::string_view typed);
    /// A food's 33 characters as it holds them (shorter text is padded).
    static FoodName Held(std::string_view name);

    /// The 33 characters: the food list's search key.
    std::string_view Key() const { return {padded_.data(), padded_.size()}; }
    /// The name as the user reads it: up to its first zero byte, without
    /// the blanks that pad it. Blanks at its start stay.
    std::string_view Shown() const;
    /// The 33 characters without the blanks that pad them, zero bytes and
    /// what follows them kept: the whole of what the food holds.
    std::string_view Unpadded() const;
    /// The 33 characters with a-z folded: equal keys for the same food.
    std::array<char, Length> Folded() const;

    /// The food list's order (a-z folded, unsigned bytes): -1, 0 or 1.
    int Compare(const FoodName& other) const;
    /// Whether the food list takes the two names for one food.
    bool SameFoodAs(const FoodName& other) const { return Compare(other) == 0; }

    /// Byte equality of the 33 characters.
    friend bool operator==(const FoodName&, const FoodName&) = default;

private:
    std::array<char, Length> padded_;
};

} // namespace nutrition
