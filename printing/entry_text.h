#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace printing {

/// Rows of "Select Printer" and the held printer's text are at most this
/// many bytes long.
inline constexpr std::size_t EntryTextLength = 80;

/// "<device> on <port>" in at most maxLength bytes: the device first, then
/// " on " (shortened only when the device leaves too little room for it),
/// then as much of the port as fits.
std::string MakeEntryText(std::size_t maxLength, std::string_view device, std::string_view port);

} // namespace printing
