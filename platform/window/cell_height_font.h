#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

namespace platform {

/// A font of face whose character cell (ascent plus descent) on device is
/// as tall as it can be without passing cellHeight pixels, as a printer
/// font is asked for by its cell height. weight is 100..900 (400 regular,
/// 700 bold); a fixed-pitch request keeps every character one advance wide.
/// A cellHeight below 1 counts as 1.
QFont CellHeightFont(const QString& face, int cellHeight, int weight, bool fixedPitch,
                     QPaintDevice* device);

} // namespace platform
