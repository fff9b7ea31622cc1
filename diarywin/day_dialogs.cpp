/*
 * Runs the two small dialogs that settle a day before anything is logged or copied. Each
 * constructor builds its controls from a template, fills them with the caller's values and routes
 * the OK button to its own Ok. Ok reads the fields, and stores the values and accepts only once
 * they pass. After a cancel or a refusal the getters therefore still give what the constructor was
 * given.
 */
#include "diarywin/day_dialogs.h"

#include "diarywin/date_field.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "resources/copy_dialogs.h"
#include "resources/diary_dialogs.h"
#include "resources/diary_window_strings.h"

#include "diary/calendar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace diarywin {
namespace {

using namespace resources;

void ConnectButtons(QDialog& dialog, const std::function<void()>& ok) {
    QObject::connect(platform::FindControlAs<QPushButton>(&dialog, IdDayOk), &QPushButton::clicked,
                     &dialog, ok);
    QObject::connect(platform::FindControlAs<QPushButton>(&dialog, IdDayCancel),
                     &QPushButton::clicked, &dialog, &QDialog::reject);
}

} // namespace

int PlannerDayOf(diary::Date day) {
    // ISO counts Monday 1 .. Sunday 7; the planner's week starts on Sunday.
    return diary::DayOfWeek(day) % 7 + 1;
}

PlannedDayDialog::PlannedDayDialog(QWidget* owner, int plannedDay, diary::Date day)
    : QDialog(owner), plannedDay_(plannedDay), day_(day) {
    // The controls exist only after this call, and the lookups by id below depend on them.
    platform::BuildDialog(resources::PlannedDayDialog(), *this);
    for (const char* name : DayNames()) {
        DayList()->addItem(QString::fromLatin1(name));
    }
    // List rows count from 0 and planner days from 1, so day 1 (Sunday) is row 0; Ok adds the 1
    // back.
    DayList()->setCurrentIndex(plannedDay - 1);
    ShowDate(*DateField(), day);
    ConnectButtons(*this, [this] { Ok(); });
    DayList()->setFocus();
}

QComboBox* PlannedDayDialog::DayList() const {
    return platform::FindControlAs<QComboBox>(this, IdDayFrom);
}

QLineEdit* PlannedDayDialog::DateField() const {
    return platform::FindControlAs<QLineEdit>(this, IdDayDate);
}

void PlannedDayDialog::Ok() {
    const std::optional<diary::Date> day = TakeDate(this, *DateField());
    if (!day) {
        return;
    }
    // The weekday is not tied to the date: Wednesday's plan can be logged on a Friday.
    plannedDay_ = DayList()->currentIndex() + 1;
    day_ = *day;
    accept();
}

CopyFromDateDialog::CopyFromDateDialog(QWidget* owner, diary::Date from, diary::Date to)
    : QDialog(owner), from_(from), to_(to) {
    platform::BuildDialog(resources::CopyFromDateDialog(), *this);
    ShowDate(*FromField(), from);
    ShowDate(*ToField(), to);
    ConnectButtons(*this, [this] { Ok(); });
    FromField()->setFocus();
    FromField()->selectAll();
}

QLineEdit* CopyFromDateDialog::FromField() const {
    // PlannedDayDialog uses the same id for its combo box; the lookup stays within this dialog, so
    // the two do not clash.
    return platform::FindControlAs<QLineEdit>(this, IdDayFrom);
}

QLineEdit* CopyFromDateDialog::ToField() const {
    return platform::FindControlAs<QLineEdit>(this, IdDayDate);
}

void CopyFromDateDialog::Ok() {
    const std::optional<diary::Date> from = TakeDate(this, *FromField());
    if (!from) {
        return;
    }
    const std::optional<diary::Date> to = TakeDate(this, *ToField());
    if (!to) {
        return;
    }
    // Compared only after both fields have given a date; equal dates keep the dialog open with the
    // first field named in the refusal.
    if (*from == *to) {
        RefuseField(this, MsgCopySameDate, FromField());
        return;
    }
    from_ = *from;
    to_ = *to;
    accept();
}

} // namespace diarywin
