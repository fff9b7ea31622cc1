#pragma once

#include <QFont>

namespace platform {

/// The font of every control of a window built from a window layout. Those
/// controls have their places and sizes in pixels, so their font is pinned
/// too, whatever font the desktop chooses: a larger one would cut their
/// texts. It is as high as the layouts' lowest labels (13 pixels).
QFont WindowFont();

} // namespace platform
