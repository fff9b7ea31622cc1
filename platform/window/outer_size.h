#pragma once

#include <QSize>

class QWidget;

namespace platform {

/// Makes window's outer size, frame included, be outer once a window manager
/// has framed it: until the frame is known the client area takes the whole
/// size (as it stays where nothing frames the window), and when the window
/// is first shown or moved with a frame, the client area shrinks by the
/// frame's size. window takes ownership of what watches it.
void KeepOuterSize(QWidget& window, QSize outer);

} // namespace platform
