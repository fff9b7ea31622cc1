#include "platform/window/fixed_font.h"

namespace platform {

QFont FixedFont() {
    // DejaVu Sans Mono at 14 pixels advances 8.42 pixels unhinted; full
    // hinting rounds every advance to exactly 8.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(14);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setKerning(false);
    return font;
}

} // namespace platform
