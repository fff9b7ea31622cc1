#pragma once

#include "resources/dialog_template.h"

#include <QRect>

class QDialog;
class QFont;

namespace platform {

/// The pixels of four horizontal and eight vertical dialog units: a font's
/// average letter width and its height.
struct DialogBaseUnits {
    int Width = 0;
    int Height = 0;
};

/// The base units of a dialog that uses font: the width of the 52 letters
/// A-Z and a-z divided by 52 and rounded to the nearest pixel, and the
/// font's height.
DialogBaseUnits BaseUnitsOf(const QFont& font);

/// A rectangle in dialog units as pixels: x * Width / 4 across, y * Height / 8
/// down, each rounded to the nearest pixel.
QRect DialogUnitsToPixels(const DialogBaseUnits& base, int x, int y, int width, int height);

/// Makes dialog the template's dialog: caption, system menu and a fixed
/// frame; the client size and the place next to its owner (the dialog's
/// parent; a main window's central widget counts as its client area) taken
/// from dialog units of the dialog's font; then every control in row order,
/// in that same font, each known by its control id, with its text, style and
/// input limit, the tab-stop controls reachable by Tab in that order. Text
/// is taken as single-byte characters. Each field (edit, drop-down list or list box)
/// is labelled by the static text that stands just above it or just left of
/// it (LabelFieldsByCaptions), whatever their order in the template, so a
/// screen reader says "Calories, edit".
///
/// The keys answer as in any desktop dialog. Enter on a push button presses
/// that button; Enter anywhere else gives the default command: the button
/// marked as the default, else command 1 ("Ok"). Esc gives command 2
/// ("Cancel"). A command presses the push button with its id (nothing
/// happens while that button is disabled); a dialog without one is accepted
/// by command 1 and rejected by command 2.
void BuildDialog(const resources::DialogTemplate& dialogTemplate, QDialog& dialog);

} // namespace platform
