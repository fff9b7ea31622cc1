#include "nutrition/text_excerpt.h"

namespace nutrition {

std::string Excerpt(std::string_view text, std::size_t most) {
    std::size_t characters = 0;
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        const auto byte = static_cast<unsigned char>(text[end]);
        if (byte == '\n' || byte == '\r') {
            break;
        }
        // A UTF-8 continuation byte belongs to the character before it.
        if ((byte & 0xC0) != 0x80 && characters++ == most) {
            break;
        }
    }
    if (end == text.size()) {
        return std::string(text);
    }
    return std::string(text.substr(0, end)) + "\u2026";
}

} // namespace nutrition
