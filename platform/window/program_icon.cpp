#include "platform/window/program_icon.h"

#include "resources/icon_pixels.h"

namespace platform {

QImage ProgramIconImage() {
    // The image reads the static data in place; a pixmap made from it
    // takes a copy of its own.
    constexpr int side = resources::ProgramIconSide;
    return QImage(reinterpret_cast<const uchar*>(resources::ProgramIconPixels), side, side,
                  side * 4, QImage::Format_ARGB32_Premultiplied);
}

} // namespace platform
