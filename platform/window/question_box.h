#pragma once

#include <QString>

class QWidget;

namespace platform {

/// Asks a question in a modal box owned by owner (null for none), with the
/// caption, a question icon and the buttons Yes and No, Yes the default.
/// Answers true for Yes; No, Esc and the close box answer false.
bool AskYesNo(QWidget* owner, const QString& text, const QString& caption);

} // namespace platform
