#pragma once

#include <QString>

class QWidget;

namespace platform {

/// Shows the index of a help file (an HTML document) in the program's help
/// window, a window of its own that owner (the main window) closes with it, raised if it is already
/// open. The file name is taken relative to the current directory. A file that cannot be read gets
/// a message box and no window. Returns whether help is shown.
bool ShowHelpIndex(QWidget* owner, const QString& fileName);

/// The help window if it exists (tests look at it).
QWidget* HelpWindow();

} // namespace platform
