#pragma once

#include <QString>

#include <span>
#include <vector>

class QLineEdit;
class QWidget;

namespace platform {

/// One row of a scroll group: its caption, the control id of its edit
/// field, the field's text and the unit shown right of it; a screen reader
/// names the field by its caption and unit ("Protein g") unless Name says
/// otherwise. A row may have a second field right of the unit, with the
/// unit again after it, and a note at its end ("\u25B2 over").
struct ScrollGroupRow {
    QString Caption;
    int FieldId = 0;
    QString Text;
    QString Unit;
    QString Name{};
    /// The second field's id, or 0 for a row of one field.
    int SecondId = 0;
    QString SecondText{};
    QString SecondName{};
    QString Note{};
};

/// An empty scroll group under parent, as a dialog template's ScrollGroup
/// row makes it: a framed area that scrolls up and down only, itself never
/// taking the focus.
QWidget* MakeScrollGroup(QWidget* parent);

/// Replaces the rows of group (made by MakeScrollGroup) with rows, top to
/// bottom: each caption names its field for a screen reader, and Tab goes
/// through the fields in row order right after the controls before the
/// group, scrolling each into view as it takes the focus. The fields are
/// framed, left-aligned and take any text. Returns the fields in row order;
/// the old ones are gone once control returns to the event loop.
std::vector<QLineEdit*> SetScrollGroupRows(QWidget& group, std::span<const ScrollGroupRow> rows);

/// The fields of group, in row order.
std::vector<QLineEdit*> ScrollGroupFields(const QWidget& group);

} // namespace platform
