#pragma once

#include "resources/dialog_template.h"

#include <span>

class QWidget;

namespace installer {

/// Makes the controls of rows as children of window, in pixels of its client
/// area, each with its control id, text, style and input limit. Tab visits
/// the tab stops in row order; labels never take the focus.
void MakeWindowControls(std::span<const resources::DialogControl> rows, QWidget& window);

} // namespace installer
