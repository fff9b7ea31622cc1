#pragma once

#include <QDialog>

class QComboBox;

namespace planner {

/// The "Copy Meal" dialog: a day and a meal to copy from, and to. It opens
/// on the meal last chosen with a meal command (Sunday Breakfast before the
/// first) and the same meal of the next day (Sunday after Saturday). Ok
/// refuses, with a message, to copy a meal onto itself and stays open; Esc,
/// Cancel and the close box cancel.
class CopyMealDialog : public QDialog {
    Q_OBJECT
public:
    /// selectedSlot: the slot of the last meal command, 0 for none.
    CopyMealDialog(QWidget* parent, int selectedSlot);

    /// The chosen slots 1..28.
    int FromSlot() const;
    int ToSlot() const;

    QComboBox& FromDay() const { return *fromDay_; }
    QComboBox& FromMeal() const { return *fromMeal_; }
    QComboBox& ToDay() const { return *toDay_; }
    QComboBox& ToMeal() const { return *toMeal_; }

private:
    void Ok();

    QComboBox* fromDay_ = nullptr;
    QComboBox* fromMeal_ = nullptr;
    QComboBox* toDay_ = nullptr;
    QComboBox* toMeal_ = nullptr;
};

/// The "Copy Day" dialog: a day to copy from, and a day to copy to, whose
/// list ends with "All other days". It opens on the day of the meal last
/// chosen with a meal command (Sunday before the first) and the next day.
/// Ok refuses, with a message, to copy a day onto itself and stays open;
/// Esc, Cancel and the close box cancel.
class CopyDayDialog : public QDialog {
    Q_OBJECT
public:
    /// selectedSlot: the slot of the last meal command, 0 for none.
    CopyDayDialog(QWidget* parent, int selectedSlot);

    /// The chosen day 1..7 to copy from.
    int FromDayNumber() const;
    /// The chosen day 1..7 to copy to, or AllOtherDays.
    int ToDayNumber() const;

    QComboBox& FromDay() const { return *fromDay_; }
    QComboBox& ToDay() const { return *toDay_; }

private:
    void Ok();

    QComboBox* fromDay_ = nullptr;
    QComboBox* toDay_ = nullptr;
};

} // namespace planner
