#include "platform/window/window_builder.h"

#include "platform/window/caption_pairing.h"
#include "platform/window/control_id.h"
#include "platform/window/window_font.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>
#include <utility>

namespace platform {
namespace {

using resources::WindowControl;
using resources::WindowControlKind;

QWidget* MakeButton(const WindowControl& row, QWidget& client,
                    const std::shared_ptr<std::function<void(int)>>& pressed) {
    auto* button = new QPushButton(QString::fromLatin1(row.Text), &client);
    // A window's buttons are pressed by the mouse or by their own keys; Enter
    // on another control must not press one.
    button->setAutoDefault(false);
    const int id = row.Id;
    QObject::connect(button, &QPushButton::clicked, button, [pressed, id] {
        if (*pressed) {
            (*pressed)(id);
        }
    });
    return button;
}

QWidget* MakeEdit(const WindowControl& row, QWidget& client) {
    auto* edit = new QLineEdit(QString::fromLatin1(row.Text), &client);
    edit->setFrame(true);
    if (row.Limit > 0) {
        edit->setMaxLength(row.Limit);
    }
    return edit;
}

QWidget* MakeLabel(const WindowControl& row, QWidget& client) {
    auto* label = new QLabel(&client);
    // As in dialogs: shown as written, never read as markup (which also
    // spares every setText a look for tags).
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromLatin1(row.Text));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QWidget* MakeListBox(QWidget& client) {
    auto* list = new QListWidget(&client);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setFrameShape(QFrame::Box);
    return list;
}

// Captions are the labels with a text of their own; fields are what a user
// types into or picks from, and the labels that show a value.
void LabelFields(std::span<const WindowControl> rows, const std::vector<QWidget*>& made) {
    std::vector<QLabel*> captions;
    std::vector<QWidget*> fields;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const WindowControl& row = rows[i];
        const bool showsValue = row.Shows != resources::ValueField::None;
        if (row.Kind == WindowControlKind::Label && !showsValue && *row.Text != '\0') {
            captions.push_back(qobject_cast<QLabel*>(made[i]));
        } else if (row.Kind == WindowControlKind::Edit || row.Kind == WindowControlKind::ListBox ||
                   (row.Kind == WindowControlKind::Label && showsValue)) {
            fields.push_back(made[i]);
        }
    }
    LabelFieldsByCaptions(captions, fields);
}

} // namespace

std::vector<QWidget*> BuildWindowControls(std::span<const WindowControl> rows, QWidget& client,
                                          std::function<void(int id)> pressed,
                                          const CustomControlMaker& makeCustom) {
    // Shared by every button of the window, and kept alive by them.
    const auto onPressed = std::make_shared<std::function<void(int)>>(std::move(pressed));
    const QFont font = WindowFont();
    std::vector<QWidget*> made;
    made.reserve(rows.size());
    for (const WindowControl& row : rows) {
        QWidget* widget = nullptr;
        switch (row.Kind) {
        case WindowControlKind::PushButton:
            widget = MakeButton(row, client, onPressed);
            break;
        case WindowControlKind::DefaultPushButton:
            widget = MakeButton(row, client, onPressed);
            // Drawn as the default, and pressed by Enter while it has the
            // focus; outside a dialog Qt routes no Enter to it from elsewhere.
            qobject_cast<QPushButton*>(widget)->setDefault(true);
            break;
        case WindowControlKind::Label:
            widget = MakeLabel(row, client);
            break;
        case WindowControlKind::ListBox:
            widget = MakeListBox(client);
            break;
        case WindowControlKind::Edit:
            widget = MakeEdit(row, client);
            break;
        case WindowControlKind::Custom:
            widget = makeCustom(row, client);
            break;
        }
        if (row.Id != 0) {
            SetControlId(widget, row.Id);
        }
        // The pixel places and sizes hold only in the font they were made
        // for; every property is set, so no font the desktop gives a kind of
        // control mixes in.
        widget->setFont(font);
        widget->setGeometry(row.X, row.Y, row.Width, row.Height);
        made.push_back(widget);
    }
    LabelFields(rows, made);
    return made;
}

} // namespace platform
