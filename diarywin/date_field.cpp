/*
 * Moves dates between a text field and the diary's date type, and gives refusals one shape.
 * TakeDate builds on DateIn and hands a bad date to RefuseField, so its caller only has to stop.
 */
#include "diarywin/date_field.h"

#include "platform/window/message_box.h"
#include "resources/diary_window_strings.h"
#include "resources/main_window_strings.h"

#include "diary/calendar.h"

#include <QLineEdit>

#include <string>

namespace diarywin {

void ShowDate(QLineEdit& field, diary::Date day) {
    field.setText(QString::fromStdString(diary::DateText(day)));
}

std::optional<diary::Date> DateIn(const QLineEdit& field) {
    return diary::ReadDateText(field.text().trimmed().toStdString());
}

std::optional<diary::Date> TakeDate(QWidget* owner, QLineEdit& field) {
    const std::optional<diary::Date> day = DateIn(field);
    if (!day) {
        RefuseField(owner, resources::MsgDiaryBadDate, &field);
    }
    return day;
}

void RefuseField(QWidget* owner, const char* text, QWidget* field) {
    platform::ShowMessage({owner, QString::fromUtf8(text),
                           QString::fromLatin1(resources::ErrorCaption),
                           platform::MessageIcon::Stop});
    // A null field is allowed: the box is shown and the focus is left alone.
    if (field == nullptr) {
        return;
    }
    field->setFocus();
    // Other widgets, such as the amount dialog's list of units, get the focus only.
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->selectAll();
    }
}

} // namespace diarywin
