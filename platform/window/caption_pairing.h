#pragma once

#include <QRect>

#include <span>
#include <vector>

class QLabel;
class QWidget;

namespace platform {

/// Which caption names which field, from where they stand: a caption names
/// the field just below it (their columns overlap, the field's top at most
/// one field height under the caption's bottom) or just right of it on the
/// same line (at most two field heights away). Each field takes the nearest
/// such caption, each caption names one field at most, fields in the order
/// given choosing first. Returns, for each field, the index of its caption,
/// or -1 when none stands there.
std::vector<int> PairCaptions(std::span<const QRect> captions, std::span<const QRect> fields);

/// Makes each caption the label of the field that PairCaptions gives it, by
/// its geometry: the caption's buddy, so that a screen reader reads the
/// field by its caption and the caption's mnemonic focuses the field. A list
/// box, which a reader does not read by its buddy, also takes the caption as
/// its accessible name.
void LabelFieldsByCaptions(std::span<QLabel* const> captions, std::span<QWidget* const> fields);

} // namespace platform
