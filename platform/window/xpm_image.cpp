/*
 * Turns XPM text into an image by a direct route when the text is simple. The header gives the
 * counts, the colour lines fill a table indexed by the pixel's character, and each row is then
 * looked up in that table. A step that meets something it cannot take gives up with a null image,
 * and that null is what sends the same text on to Qt's reader.
 */
#include "platform/window/xpm_image.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace platform {
namespace {

struct Header {
    int Width = 0;
    int Height = 0;
    int Colours = 0;
    int CharsPerPixel = 0;
};

// "W H COLOURS CHARS_PER_PIXEL", blank-separated; a hot spot may follow.
std::optional<Header> ReadHeader(std::string_view text) {
    std::array<int, 4> values{};
    for (int& value : values) {
        // When only blanks are left, find_first_not_of gives npos; min turns that into the size,
        // so the view becomes empty and from_chars reports an error.
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || value <= 0) {
            return std::nullopt;
        }
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
    return Header{values[0], values[1], values[2], values[3]};
}

// A colour line "K c #RRGGBB" or "K c None": its pixel in premultiplied ARGB.
std::optional<QRgb> ReadColour(std::string_view line) {
    if (line.size() < 4 || line.substr(1, 3) != " c ") {
        return std::nullopt;
    }
    const std::string_view value = line.substr(4);
    if (value == "None") {
        return qRgba(0, 0, 0, 0);
    }
    unsigned int rgb = 0;
    // The number must end exactly at the last character: "#12G456" has the right length, but
    // reading stops at the G and the line is refused.
    if (value.size() != 7 || value[0] != '#' ||
        std::from_chars(value.data() + 1, value.data() + 7, rgb, 16).ptr != value.data() + 7) {
        return std::nullopt;
    }
    // An opaque colour is the same premultiplied or not, so "#FF0000" simply becomes 0xFFFF0000.
    return 0xFF000000u | rgb;
}

// The picture, or a null image when the text is not of the simple kind.
QImage Decode(const char* const* xpm) {
    const std::optional<Header> header = ReadHeader(xpm[0]);
    if (!header || header->CharsPerPixel != 1 || header->Colours > 256) {
        return {};
    }
    // An empty slot means that no colour line names the character, which is different from "None",
    // a held transparent pixel.
    std::array<std::optional<QRgb>, 256> palette{};
    for (int i = 1; i <= header->Colours; ++i) {
        const std::string_view line = xpm[i];
        const std::optional<QRgb> colour = ReadColour(line);
        if (!colour) {
            return {};
        }
        // The cast keeps characters above 127 from becoming negative indexes; ReadColour has
        // already made sure that the line is not empty.
        palette[static_cast<unsigned char>(line[0])] = colour;
    }
    QImage image(header->Width, header->Height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < header->Height; ++y) {
        // Rows come after the header and the colours: with 3 colours, row 0 is xpm[4].
        const std::string_view row = xpm[1 + header->Colours + y];
        if (row.size() != static_cast<std::size_t>(header->Width)) {
            return {};
        }
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < header->Width; ++x) {
            const std::optional<QRgb>& colour = palette[static_cast<unsigned char>(row[x])];
            if (!colour) {
                return {};
            }
            pixels[x] = *colour;
        }
    }
    return image;
}

} // namespace

QImage XpmImage(const char* const* xpm) {
    QImage image = Decode(xpm);
    return image.isNull() ? QImage(xpm) : image;
}

} // namespace platform
