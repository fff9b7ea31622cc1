#pragma once

// The dialogs of Log Planned Day... and Copy From Date...: which day to
// log or copy, and on which date.

#include "diary/diary_entry.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace diarywin {

/// Log Planned Day...: a day of the planner's week (Sunday first) and the
/// date its meals are logged on. OK takes a real date only.
class PlannedDayDialog : public QDialog {
public:
    /// Starts on plannedDay (1 Sunday .. 7 Saturday) and day.
    PlannedDayDialog(QWidget* owner, int plannedDay, diary::Date day);

    /// The day of the week taken, 1 Sunday .. 7 Saturday.
    int PlannedDay() const { return plannedDay_; }
    diary::Date Day() const { return day_; }

    QComboBox* DayList() const;
    QLineEdit* DateField() const;

private:
    void Ok();

    int plannedDay_;
    diary::Date day_;
};

/// Copy From Date...: the date whose entries are copied and the date that
/// takes them. OK takes two real dates that differ.
class CopyFromDateDialog : public QDialog {
public:
    /// Starts with from and to.
    CopyFromDateDialog(QWidget* owner, diary::Date from, diary::Date to);

    diary::Date From() const { return from_; }
    diary::Date To() const { return to_; }

    QLineEdit* FromField() const;
    QLineEdit* ToField() const;

private:
    void Ok();

    diary::Date from_;
    diary::Date to_;
};

/// The planner's day (1 Sunday .. 7 Saturday) of a date.
int PlannerDayOf(diary::Date day);

} // namespace diarywin
