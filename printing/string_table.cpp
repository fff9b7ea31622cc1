/*
 * Fetches message texts by number and fills in their placeholders. Both functions finish with
 * CutText, so a result is shortened between characters, and a text that cannot be loaded is simply
 * empty.
 */
#include "printing/string_table.h"

#include "printing/printer_text.h"
#include "resources/printing_strings.h"

namespace printing {

std::string LoadString(int id, std::size_t bufferSize) {
    const char* text = resources::PrintingText(id);
    if (text == nullptr || bufferSize < 2) {
        return {};
    }
    return std::string(CutText(text, bufferSize - 1));
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args,
                       std::size_t capacity) {
    std::string text;
    const std::string_view* arg = args.begin();
    // Only the pattern is scanned: a percent sign inside an argument is copied as it stands.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            const char kind = pattern[i + 1];
            if (kind == 's') {
                if (arg != args.end()) {
                    text += *arg++;
                }
                ++i;
                continue;
            }
            if (kind == '%') {
                text += '%';
                ++i;
                continue;
            }
        }
        // A % before any other letter, or at the very end, stays as it is: "5% off" gives "5%
        // off".
        text += pattern[i];
    }
    return std::string(CutText(text, capacity));
}

} // namespace printing
