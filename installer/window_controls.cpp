/*
 * Turns a table of dialog rows into live Qt widgets inside a window. Each row first becomes a
 * widget of its kind, then gets its control id, its pixel geometry and its focus policy. The
 * window is the parent of every widget made here and so deletes them; no pointer is kept.
 */
#include "installer/window_controls.h"

#include "platform/control_id.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace installer {
namespace {

using resources::DialogControl;
using resources::DialogControlKind;

bool Has(const DialogControl& row, resources::DialogControlStyle style) {
    return (row.Style & style) != 0;
}

QWidget* MakeControl(const DialogControl& row, QWidget& window) {
    const QString text = QString::fromLatin1(row.Text);
    switch (row.Kind) {
    case DialogControlKind::PushButton: {
        auto* button = new QPushButton(text, &window);
        // Outside a dialog Qt has no default button; the window presses it
        // on Enter itself.
        button->setAutoDefault(false);
        return button;
    }
    case DialogControlKind::Edit: {
        auto* edit = new QLineEdit(text, &window);
        edit->setFrame(Has(row, resources::StyleBorder));
        // A MaxLength of 0 means no limit of its own: passing the 0 on would make a field that
        // accepts no text at all.
        if (row.MaxLength > 0) {
            edit->setMaxLength(row.MaxLength);
        }
        return edit;
    }
    case DialogControlKind::Static:
    case DialogControlKind::ComboBox: // no installer row is one
        break;
    }
    // Static and ComboBox rows both leave the switch and end here as labels, so a row always gives
    // a widget.
    auto* label = new QLabel(text, &window);
    // Left to detect the format itself, QLabel could take text that looks like markup for rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

void MakeWindowControls(std::span<const DialogControl> rows, QWidget& window) {
    // Qt's Tab order is the order the children are made: the rows'.
    for (const DialogControl& row : rows) {
        QWidget* control = MakeControl(row, window);
        platform::SetControlId(control, row.Id);
        control->setGeometry(row.X, row.Y, row.Width, row.Height);
        // StrongFocus takes both Tab and click; a button or field without the tab stop style is
        // passed over by Tab but still takes focus when clicked.
        if (Has(row, resources::StyleTabStop)) {
            control->setFocusPolicy(Qt::StrongFocus);
        } else if (row.Kind == DialogControlKind::Static) {
            control->setFocusPolicy(Qt::NoFocus);
        } else {
            control->setFocusPolicy(Qt::ClickFocus);
        }
    }
}

} // namespace installer
