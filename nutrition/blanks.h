#pragma once

#include <string_view>

namespace nutrition {

/// text without the blanks (spaces) at its end: a name without its padding.
constexpr std::string_view TrimEnd(std::string_view text) {
    // One character to skip, not a set: exports and imports trim every name.
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

/// text without the blanks (spaces) at either end: a number as a field
/// shows it, without the blanks that line it up.
constexpr std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : TrimEnd(text.substr(first));
}

/// text without any character of blanks at either end.
constexpr std::string_view Trim(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace nutrition
