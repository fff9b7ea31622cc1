/*
 * Holds a name as one blank-padded block of 33 bytes and derives the trimmed and case-folded forms
 * from it. Both ways of building start from all blanks and copy over the front, so short text
 * needs no padding step.
 */
#include "nutrition/food_name.h"

#include "nutrition/blanks.h"

#include <algorithm>

namespace nutrition {

FoodName::FoodName() {
    padded_.fill(' ');
}

FoodName::FoodName(std::string_view typed) : FoodName() {
    // Without a zero byte, find gives npos and substr keeps the whole text.
    typed = typed.substr(0, typed.find('\0'));
    typed = typed.substr(0, Length);
    std::copy(typed.begin(), typed.end(), padded_.begin());
}

FoodName FoodName::Held(std::string_view name) {
    FoodName held;
    name = name.substr(0, Length);
    std::copy(name.begin(), name.end(), held.padded_.begin());
    return held;
}

std::string_view FoodName::Shown() const {
    const std::string_view key = Key();
    // The cut comes before the trim, so blanks standing just before the zero go too.
    return TrimEnd(key.substr(0, key.find('\0')));
}

std::string_view FoodName::Unpadded() const {
    return TrimEnd(Key());
}

std::string FoldedNameText(std::string_view text) {
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return static_cast<char>(FoldedNameByte(c)); });
    return folded;
}

std::array<char, FoodName::Length> FoodName::Folded() const {
    std::array<char, Length> folded{};
    std::transform(padded_.begin(), padded_.end(), folded.begin(),
                   [](char c) { return static_cast<char>(FoldedNameByte(c)); });
    return folded;
}

int FoodName::Compare(const FoodName& other) const {
    return CompareNameWithKey(Key(), other.Key());
}

} // namespace nutrition
