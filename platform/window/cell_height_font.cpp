#include "platform/window/cell_height_font.h"

#include <QFontMetrics>

#include <algorithm>

namespace platform {

QFont CellHeightFont(const QString& face, int cellHeight, int weight, bool fixedPitch,
                     QPaintDevice* device) {
    QFont font(face);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    font.setStyleHint(fixedPitch ? QFont::Monospace : QFont::SansSerif);
    font.setFixedPitch(fixedPitch);
    // Kerning would pull the joined number fields of a line out of their
    // columns.
    font.setKerning(false);
    // Glyph outlines keep their designed advances on paper; hinting would
    // round them to the device's pixels differently for each size.
    font.setHintingPreference(QFont::PreferNoHinting);

    const int wanted = std::max(cellHeight, 1);
    // A cell is taller than the font's pixel size, so start there and shrink
    // until the cell fits.
    for (int size = wanted; size > 1; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font, device).height() <= wanted) {
            return font;
        }
    }
    font.setPixelSize(1);
    return font;
}

} // namespace platform
