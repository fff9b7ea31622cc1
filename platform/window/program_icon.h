#pragma once

#include <QImage>

namespace platform {

/// The program's icon, in the form a pixmap keeps (premultiplied ARGB32),
/// over the pixel data made at build time: nothing is decoded.
QImage ProgramIconImage();

} // namespace platform
