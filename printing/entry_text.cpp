#include "printing/entry_text.h"

#include "printing/printer_text.h"
#include "printing/string_table.h"
#include "resources/printing_strings.h"

#include <algorithm>

namespace printing {

std::string MakeEntryText(std::size_t maxLength, std::string_view device, std::string_view port) {
    std::string text(CutText(device, maxLength));
    // The joining word is read into the room left less one byte: it gives
    // way first when the device name nearly fills the row.
    const std::size_t room = maxLength - std::min(maxLength, text.size() + 1);
    text += LoadString(resources::StrPrinterOn, room);
    text += CutText(port, maxLength - text.size());
    return text;
}

} // namespace printing
