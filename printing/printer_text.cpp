#include "printing/printer_text.h"

namespace printing {
namespace {

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

} // namespace

Text CopyText(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return std::string(text);
}

std::string_view TextOrEmpty(const Text& text) {
    return text ? std::string_view(*text) : std::string_view();
}

std::string_view CutText(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    std::size_t end = maxBytes;
    // Back off over the continuation bytes of a character that the cut would
    // split; its lead byte goes too.
    while (end > 0 && IsContinuationByte(text[end])) {
        --end;
    }
    return text.substr(0, end);
}

} // namespace printing
