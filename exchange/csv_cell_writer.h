#pragma once

// Writing one CSV cell so that ForEachCsvRow reads back exactly its bytes.

#include <string>
#include <string_view>

namespace exchange {

/// Whether the rows reader would read cell other than it is when it stands
/// unquoted: it holds a comma, a quote or a control character (a line
/// break), or starts or ends with a blank or control character, which
/// unquoted cells lose.
bool NeedsCsvQuotes(std::string_view cell);

/// Appends cell to out as RFC 4180 writes it: as it is, or in quotes with
/// the quotes inside doubled when NeedsCsvQuotes.
void AppendCsvCell(std::string& out, std::string_view cell);

} // namespace exchange
