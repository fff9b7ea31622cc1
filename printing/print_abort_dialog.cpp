/*
 * Builds the job's dialog from its layout, fills in its three lines and turns Cancel, Enter and
 * Esc into the AbortRequested signal. None of these hides or ends the dialog, so its owner has to
 * destroy it when the job is over. The full text of each line is held apart from its label, which
 * may show less.
 */
#include "printing/print_abort_dialog.h"

#include "platform/printer/printer_profile.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "printing/string_table.h"
#include "resources/printing_dialogs.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace printing {

PrintAbortDialog::PrintAbortDialog(QWidget* parent, const Text& title, const Text& device,
                                   const Text& port)
    : QDialog(parent) {
    platform::BuildDialog(resources::AbortDialog(), *this);
    // The window offers no Close: only the job ends this dialog.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    setModal(false);

    // The title does not come from the profile, so it is not decoded as the other two are.
    FillLine(resources::IdAbortTitle, TextOrEmpty(title));
    // Device names and ports keep their commas escaped in the profile.
    FillLine(resources::IdAbortDevice,
             platform::DecodeProfileField(std::string(TextOrEmpty(device))));
    FillLine(resources::IdAbortPort, platform::DecodeProfileField(std::string(TextOrEmpty(port))));

    connect(platform::FindControlAs<QPushButton>(this, resources::IdAbortCancel),
            &QPushButton::clicked, this, &PrintAbortDialog::AbortRequested);
}

void PrintAbortDialog::FillLine(int id, std::string_view arg) {
    auto* label = platform::FindControlAs<QLabel>(this, id);
    // The label's text from the layout is the pattern, and setText below replaces it, so a line
    // can be filled only once.
    const std::string pattern = label->text().toStdString();
    const std::string text = FormatText(pattern, {arg}, FormattedLineLength);
    lines_[id] = text;
    // A line wider than the dialog is shortened where it is cut off, not
    // wrapped over the line below.
    label->setWordWrap(false);
    const QString full = QString::fromUtf8(text);
    const QString shown =
        QFontMetrics(label->font()).elidedText(full, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == full ? QString() : full);
}

std::string PrintAbortDialog::LineText(int id) const {
    const auto found = lines_.find(id);
    return found == lines_.end() ? std::string() : found->second;
}

void PrintAbortDialog::accept() {
    emit AbortRequested();
}

void PrintAbortDialog::reject() {
    // QDialog's own reject would hide the dialog, so it is not called.
    emit AbortRequested();
}

void PrintAbortDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void PrintAbortDialog::keyPressEvent(QKeyEvent* event) {
    // Enter is taken here because QDialog would use it to click a default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit AbortRequested();
        event->accept();
        return;
    }
    // Esc goes through the base class, which calls reject and so emits the signal too.
    QDialog::keyPressEvent(event);
}

} // namespace printing
