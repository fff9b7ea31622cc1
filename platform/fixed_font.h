#pragma once

#include <QFont>

namespace platform {

/// The fixed-pitch font of the food list: characters 8 pixels wide and 16
/// high, so a 51-character row stays clear of the pane's scroll bar.
QFont FixedFont();

} // namespace platform
