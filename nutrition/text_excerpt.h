#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nutrition {

/// The most characters a message quotes of what a file holds: about a line
/// of a message box.
inline constexpr std::size_t ExcerptLength = 60;

/// What a message quotes of text taken from a file (UTF-8, or bytes that are
/// not): text itself when it is one line of at most most characters, else
/// its start up to the first line break or most characters, whichever comes
/// first, and "…". A character of several bytes is never cut.
std::string Excerpt(std::string_view text, std::size_t most = ExcerptLength);

} // namespace nutrition
