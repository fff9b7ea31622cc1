#pragma once

// Cutting plain text into lines and fields, as the tab-separated tables and
// the tools' own text files are read.

#include <string_view>
#include <vector>

namespace nutrition {

/// The pieces of text between separators, every one kept: "a\tb\t" cut at
/// tabs is {"a", "b", ""}, and an empty text is one empty piece.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

/// The lines of text, each without its line feed and without one carriage
/// return before it: "a\r\n\nb" is {"a", "", "b"}. A line feed at the end
/// ends the last line and starts none; an empty text has no lines.
std::vector<std::string_view> LinesOf(std::string_view text);

} // namespace nutrition
