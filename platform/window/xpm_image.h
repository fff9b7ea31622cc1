#pragma once

#include <QImage>

namespace platform {

/// The picture an XPM text holds, as Qt's own XPM reader gives it but
/// without its parser (which runs sscanf per colour): pictures with one
/// character per pixel and colours written "c #RRGGBB" or "c None" are
/// decoded here into premultiplied ARGB, the form a pixmap keeps. Any other
/// XPM text goes to Qt's reader.
QImage XpmImage(const char* const* xpm);

} // namespace platform
