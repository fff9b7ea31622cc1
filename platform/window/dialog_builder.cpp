#include "platform/window/dialog_builder.h"

#include "platform/window/caption_pairing.h"
#include "platform/window/control_id.h"
#include "platform/window/fit_width_validator.h"
#include "platform/window/scroll_group.h"
#include "platform/window/single_byte_validator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>

#include <cmath>
#include <vector>

namespace platform {
namespace {

using resources::DialogControl;
using resources::DialogControlKind;

bool Has(const DialogControl& control, resources::DialogControlStyle style) {
    return (control.Style & style) != 0;
}

int Scaled(int units, int base, int divisor) {
    return static_cast<int>(std::lround(static_cast<double>(units) * base / divisor));
}

QWidget* MakeEdit(const DialogControl& control, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(Has(control, resources::StyleBorder));
    edit->setAlignment(Has(control, resources::StyleCentered) ? Qt::AlignHCenter : Qt::AlignLeft);
    if (control.MaxLength > 0) {
        edit->setMaxLength(control.MaxLength);
    }
    edit->setText(QString::fromLatin1(control.Text));
    QValidator* validator = nullptr;
    if (Has(control, resources::StyleFitsWidth)) {
        validator = new FitWidthValidator(*edit);
    }
    if (Has(control, resources::StyleSingleBytes)) {
        validator = new SingleByteValidator(*edit, validator);
    }
    edit->setValidator(validator);
    return edit;
}

QWidget* MakeButton(const DialogControl& control, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(control.Text), parent);
    // Qt would otherwise draw the first button as the default when the
    // dialog opens; only a button the template marks may look like one.
    // DialogKeys gives Enter its commands either way.
    const bool isDefault = Has(control, resources::StyleDefaultButton);
    button->setAutoDefault(isDefault);
    button->setDefault(isDefault);
    return button;
}

QWidget* MakeStatic(const DialogControl& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Food names are shown as typed, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(
        (Has(control, resources::StyleCentered) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(true);
    if (Has(control, resources::StyleBorder)) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    label->setText(QString::fromLatin1(control.Text));
    return label;
}

QWidget* MakeComboBox(QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->setInsertPolicy(QComboBox::InsertAtBottom);
    // The template's height includes the dropped-down list; the closed box
    // keeps its natural height in the dialog's font.
    combo->setFont(parent->font());
    combo->setFixedHeight(combo->sizeHint().height());
    return combo;
}

QWidget* MakeCheckBox(const DialogControl& control, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromLatin1(control.Text), parent);
    box->setChecked(false);
    return box;
}

QWidget* MakeListBox(QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    // Rows are texts the dialog fills in (food names among them), never
    // edited in place.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return list;
}

QWidget* MakeControl(const DialogControl& control, QWidget* parent) {
    switch (control.Kind) {
    case DialogControlKind::ScrollGroup:
        return MakeScrollGroup(parent);
    case DialogControlKind::ListBox:
        return MakeListBox(parent);
    case DialogControlKind::CheckBox:
        return MakeCheckBox(control, parent);
    case DialogControlKind::ComboBox:
        return MakeComboBox(parent);
    case DialogControlKind::Edit:
        return MakeEdit(control, parent);
    case DialogControlKind::PushButton:
        return MakeButton(control, parent);
    case DialogControlKind::Static:
        break;
    }
    return MakeStatic(control, parent);
}

// Dialog positions count from the owner's client area: for a main window,
// the area below its menu bar.
QPoint ClientOrigin(const QWidget* owner) {
    if (owner == nullptr) {
        return {};
    }
    if (const auto* mainWindow = qobject_cast<const QMainWindow*>(owner)) {
        if (const QWidget* client = mainWindow->centralWidget()) {
            return client->mapToGlobal(QPoint(0, 0));
        }
    }
    return owner->mapToGlobal(QPoint(0, 0));
}

// Gives a dialog's command id: the push button with that id is pressed, and
// without one Ok accepts and Cancel rejects the dialog.
void GiveCommand(QDialog& dialog, int id) {
    if (auto* button = FindControlAs<QPushButton>(&dialog, id)) {
        button->click(); // a disabled button refuses, as it would a click
        return;
    }
    if (id == resources::IdOk) {
        dialog.accept();
    } else if (id == resources::IdCancel) {
        dialog.reject();
    }
}

// Enter and Esc of a built dialog. Fields let both keys pass on to their
// dialog, and so do push buttons that are not Qt's auto-default ones, so the
// keys arrive here wherever the focus is.
class DialogKeys : public QObject {
public:
    DialogKeys(QDialog& dialog, int defaultCommand)
        : QObject(&dialog), dialog_(dialog), defaultCommand_(defaultCommand) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &dialog_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier) {
            return false;
        }
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (auto* focused = qobject_cast<QPushButton*>(dialog_.focusWidget())) {
                focused->click();
            } else {
                GiveCommand(dialog_, defaultCommand_);
            }
            return true;
        case Qt::Key_Escape:
            GiveCommand(dialog_, resources::IdCancel);
            return true;
        default:
            return false;
        }
    }

private:
    QDialog& dialog_;
    int defaultCommand_;
};

int DefaultCommandOf(const resources::DialogTemplate& dialogTemplate) {
    for (const DialogControl& control : dialogTemplate.Controls) {
        if (control.Kind == DialogControlKind::PushButton &&
            Has(control, resources::StyleDefaultButton)) {
            return control.Id;
        }
    }
    return resources::IdOk;
}

} // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    // The letters alone, capitals included: a font's own average character
    // width counts narrow digits and punctuation too, and texts laid out by
    // it come out wider than their controls. Fractional widths are kept
    // until the average is rounded.
    constexpr int LetterCount = 52;
    const QFontMetricsF metrics(font);
    const qreal letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {static_cast<int>(std::lround(letters / LetterCount)), QFontMetrics(font).height()};
}

QRect DialogUnitsToPixels(const DialogBaseUnits& base, int x, int y, int width, int height) {
    return {Scaled(x, base.Width, 4), Scaled(y, base.Height, 8), Scaled(width, base.Width, 4),
            Scaled(height, base.Height, 8)};
}

void BuildDialog(const resources::DialogTemplate& dialogTemplate, QDialog& dialog) {
    dialog.setWindowTitle(QString::fromLatin1(dialogTemplate.Caption));
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setSizeGripEnabled(false);

    const DialogBaseUnits base = BaseUnitsOf(dialog.font());
    const QRect frame = DialogUnitsToPixels(base, dialogTemplate.X, dialogTemplate.Y,
                                            dialogTemplate.Width, dialogTemplate.Height);
    dialog.setFixedSize(frame.size());
    dialog.move(ClientOrigin(dialog.parentWidget()) + frame.topLeft());

    // Tab follows the order in which the controls are made, the template's,
    // and the first tab stop has the focus when the dialog opens.
    // The units are measured in the dialog's font, so every control is given
    // all of it: a desktop may set buttons or fields a font of their own, in
    // which the texts would no longer fit.
    QFont controlFont = dialog.font();
    controlFont.setResolveMask(QFont::AllPropertiesResolved);
    std::vector<QLabel*> captions;
    std::vector<QWidget*> fields;
    for (const DialogControl& control : dialogTemplate.Controls) {
        QWidget* widget = MakeControl(control, &dialog);
        widget->setFont(controlFont);
        if (control.Id != resources::NoControlId) {
            SetControlId(widget, control.Id);
        }
        widget->setGeometry(
            DialogUnitsToPixels(base, control.X, control.Y, control.Width, control.Height));
        if (widget->focusPolicy() != Qt::NoFocus) {
            widget->setFocusPolicy(Has(control, resources::StyleTabStop) ? Qt::StrongFocus
                                                                         : Qt::ClickFocus);
        }
        if (control.Kind == DialogControlKind::Static && *control.Text != '\0') {
            captions.push_back(qobject_cast<QLabel*>(widget));
        } else if (control.Kind == DialogControlKind::Edit ||
                   control.Kind == DialogControlKind::ComboBox ||
                   control.Kind == DialogControlKind::ListBox) {
            fields.push_back(widget);
        }
    }
    LabelFieldsByCaptions(captions, fields);
    dialog.installEventFilter(new DialogKeys(dialog, DefaultCommandOf(dialogTemplate)));
}

} // namespace platform
