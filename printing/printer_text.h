#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace printing {

/// A text that printing holds: a printer's device, driver or port, a
/// document's title. Absent rather than empty: a held text is never empty.
using Text = std::optional<std::string>;

/// The copy rule of printing: the copy of an empty text is absent. Copy a
/// held Text as CopyText(TextOrEmpty(text)).
Text CopyText(std::string_view text);

/// text, or the empty text when it is absent.
std::string_view TextOrEmpty(const Text& text);

/// The longest start of text of at most maxBytes bytes that does not end
/// inside a UTF-8 character, so that cut names still show whole letters.
std::string_view CutText(std::string_view text, std::size_t maxBytes);

} // namespace printing
