#include "platform/window/window_font.h"

namespace platform {

QFont WindowFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    // Every property is the font's own, so a font the desktop gives a kind
    // of control (buttons, say) never mixes in.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace platform
