/*
 * Lets the user change the dates to export and choose the form of the rows, starting from the
 * range it is given. Export accepts only two readable dates in order; otherwise Refuse leaves the
 * dialog open at the field to correct. PerDay asks the combo box itself, so the caller must read
 * it while the dialog still exists.
 */
#include "exchangewin/diary_export_dialog.h"

#include "diary/calendar.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "platform/window/message_box.h"
#include "resources/diary_exchange_strings.h"
#include "resources/diary_export_dialog.h"
#include "resources/main_window_strings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace exchangewin {
namespace {

using namespace resources;

// The pointer found is dereferenced, so id must belong to a line edit that BuildDialog has already
// made.
QLineEdit& Field(const QDialog& dialog, int id) {
    return *platform::FindControlAs<QLineEdit>(&dialog, id);
}

QString DateField(diary::Date date) {
    return QString::fromStdString(diary::DateText(date));
}

} // namespace

DiaryExportDialog::DiaryExportDialog(QWidget& owner, const diary::DateRange& range)
    : QDialog(&owner), range_(range) {
    platform::BuildDialog(resources::DiaryExportDialog(), *this);
    Field(*this, IdDiaryExportFrom).setText(DateField(range.First));
    Field(*this, IdDiaryExportTo).setText(DateField(range.Last));
    auto* form = platform::FindControlAs<QComboBox>(this, IdDiaryExportForm);
    for (const char* text : DiaryExportForms) {
        form->addItem(QString::fromLatin1(text));
    }
    form->setCurrentIndex(0);
    // Goes to Export rather than straight to accept, so an unreadable date cannot close the dialog
    // as accepted.
    connect(platform::FindControlAs<QPushButton>(this, IdDiaryExportOk), &QPushButton::clicked,
            this, [this] { Export(); });
    connect(platform::FindControlAs<QPushButton>(this, IdDiaryExportCancel), &QPushButton::clicked,
            this, &QDialog::reject);
}

bool DiaryExportDialog::PerDay() const {
    // Index 1 is the second text of DiaryExportForms, so reordering those texts would change the
    // answer.
    return platform::FindControlAs<QComboBox>(this, IdDiaryExportForm)->currentIndex() == 1;
}

void DiaryExportDialog::Export() {
    QLineEdit& fromField = Field(*this, IdDiaryExportFrom);
    QLineEdit& toField = Field(*this, IdDiaryExportTo);
    // Blanks around a date typed or pasted are no part of it.
    const auto from = diary::ReadDateText(fromField.text().trimmed().toStdString());
    if (!from) {
        Refuse(MsgExportDiaryBadDate, fromField);
        return;
    }
    const auto to = diary::ReadDateText(toField.text().trimmed().toStdString());
    if (!to) {
        Refuse(MsgExportDiaryBadDate, toField);
        return;
    }
    // Equal dates pass, as a range of one day.
    if (*to < *from) {
        Refuse(MsgExportDiaryOrder, fromField);
        return;
    }
    // Set only once both dates have passed, so a refused attempt leaves the earlier range in
    // place.
    range_ = {*from, *to};
    accept();
}

void DiaryExportDialog::Refuse(const char* text, QLineEdit& field) {
    platform::ShowMessage({this, QString::fromUtf8(text), QString::fromLatin1(ErrorCaption),
                           platform::MessageIcon::Stop});
    // Focus and selection together let the next typing replace the refused date.
    field.setFocus(Qt::OtherFocusReason);
    field.selectAll();
}

} // namespace exchangewin
