#pragma once

#include <string_view>

namespace nutrition {

/// The blanks that pad names and line up numbers: the space alone.
inline constexpr std::string_view Spaces = " ";

/// text without the blanks at its end (any character of blanks).
constexpr std::string_view TrimEnd(std::string_view text, std::string_view blanks = Spaces) {
    const std::size_t last = text.find_last_not_of(blanks);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

/// text without the blanks at either end (any character of blanks).
constexpr std::string_view Trim(std::string_view text, std::string_view blanks = Spaces) {
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? std::string_view()
                                           : TrimEnd(text.substr(first), blanks);
}

} // namespace nutrition
