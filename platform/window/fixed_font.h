#pragma once

#include <QFont>

namespace platform {

/// The width of one character cell of the food list, in pixels.
inline constexpr int FixedCharWidth = 8;

/// The fixed-pitch font of the food list: characters 8 pixels wide and 16
/// high, so a 51-character row stays clear of the pane's scroll bar.
QFont FixedFont();

} // namespace platform
