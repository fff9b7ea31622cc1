#include "nutrition/food_name.h"

#include "nutrition/blanks.h"

#include <algorithm>

namespace nutrition {

int CompareNameWithKey(std::string_view name, std::string_view key) {
    // The key's terminating zero takes part: a one-letter key "Q" compares
    // two positions, and no name (whose second character is never zero)
    // equals it.
    const std::size_t keyLength = std::min(key.find('\0'), key.size());
    const std::size_t positions = std::min(keyLength + 1, FoodName::Length);
    for (std::size_t i = 0; i < positions; ++i) {
        const unsigned char left = i < name.size() ? FoldedNameByte(name[i]) : 0;
        const unsigned char right = i < keyLength ? FoldedNameByte(key[i]) : 0;
        if (left != right) {
            return left > right ? 1 : -1;
        }
    }
    return 0;
}

FoodName::FoodName() {
    padded_.fill(' ');
}

FoodName::FoodName(std::string_view typed) : FoodName() {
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
    return TrimEnd(key.substr(0, key.find('\0')));
}

std::string_view FoodName::Unpadded() const {
    return TrimEnd(Key());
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
