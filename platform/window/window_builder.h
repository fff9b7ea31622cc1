#pragma once

#include "resources/window_layout.h"

#include <functional>
#include <span>
#include <vector>

class QWidget;

namespace platform {

/// Makes the controls a window needs beyond the standard kinds (the Custom
/// rows): a new child of parent, for the row given.
using CustomControlMaker =
    std::function<QWidget*(const resources::WindowControl&, QWidget& parent)>;

/// Makes a window's child controls from its layout rows, in row order, as
/// children of client: each at its place and size in WindowFont(), known by
/// its control id
/// (rows with id 0 get none), with its text taken as single-byte characters.
/// A push button calls pressed with its id when clicked and never answers
/// Enter; the default push button does the same and answers Enter while it
/// has the focus (Enter from the window's other controls is the window's to
/// route). An Edit row keeps its Limit. Tab visits the buttons, lists and
/// fields in row order; labels never take the focus. A label standing just
/// above or left of a field, list or value label is its caption (see
/// LabelFieldsByCaptions): a screen reader reads the field by it. A Custom row is made by
/// makeCustom (it must be given when the rows hold one). Returns the
/// controls made, in row order.
std::vector<QWidget*> BuildWindowControls(std::span<const resources::WindowControl> rows,
                                          QWidget& client, std::function<void(int id)> pressed,
                                          const CustomControlMaker& makeCustom = {});

} // namespace platform
