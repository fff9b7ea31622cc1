/*
 * Builds the two copy dialogs and turns their list rows into slot and day numbers. Each
 * constructor builds the controls first, then fills the lists, preselects rows from the last meal
 * command and connects the buttons. Ok compares source and target: equal ones bring a message and
 * leave the dialog open, others accept it. Nothing is copied here; the caller reads the chosen
 * numbers from the dialog's getters.
 */
#include "planner/copy_dialogs.h"

#include "planner/meal_copy.h"
#include "planner/meal_ops.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "platform/window/message_box.h"
#include "resources/copy_dialogs.h"
#include "resources/copy_strings.h"

#include <QComboBox>
#include <QPushButton>

#include <functional>
#include <span>

namespace planner {
namespace {

using namespace resources;

// The rows keep the order of the given names, so a list's row index is the day or meal number less
// one; the getters depend on that.
QComboBox* ListOf(QDialog& dialog, int id, const char* name, std::span<const char* const> rows) {
    auto* list = platform::FindControlAs<QComboBox>(&dialog, id);
    list->setAccessibleName(QString::fromLatin1(name));
    for (const char* row : rows) {
        list->addItem(QString::fromLatin1(row));
    }
    return list;
}

// Before any meal command the dialogs start from Sunday Breakfast.
int StartSlot(int selectedSlot) {
    return IsMealSlot(selectedSlot) ? selectedSlot : 1;
}

// The remainder takes Saturday back to Sunday: 7 % 7 + 1 is 1, while 3 gives 4.
int NextDay(int day) {
    return day % DaysInWeek + 1;
}

// Tells the user why Ok did nothing, and puts the keyboard on the To day.
void Refuse(QDialog& dialog, QComboBox& toDay, const char* text, const char* caption) {
    platform::ShowMessage({&dialog, QString::fromLatin1(text), QString::fromLatin1(caption),
                           platform::MessageIcon::Exclamation});
    toDay.setFocus();
}

// Esc and the close box need no connection, as QDialog rejects on them by itself.
void ConnectButtons(QDialog& dialog, const std::function<void()>& ok) {
    QObject::connect(platform::FindControlAs<QPushButton>(&dialog, IdCopyOk), &QPushButton::clicked,
                     &dialog, ok);
    QObject::connect(platform::FindControlAs<QPushButton>(&dialog, IdCopyCancel),
                     &QPushButton::clicked, &dialog, &QDialog::reject);
}

} // namespace

CopyMealDialog::CopyMealDialog(QWidget* parent, int selectedSlot) : QDialog(parent) {
    platform::BuildDialog(resources::CopyMealDialog(), *this);
    fromDay_ = ListOf(*this, IdCopyFromDay, FromDayName, DayNames());
    fromMeal_ = ListOf(*this, IdCopyFromMeal, FromMealName, MealNames());
    toDay_ = ListOf(*this, IdCopyToDay, ToDayName, DayNames());
    toMeal_ = ListOf(*this, IdCopyToMeal, ToMealName, MealNames());

    // Slot 7 is Monday's third meal: From shows day row 1 and meal row 2, To shows day row 2 and
    // the same meal row.
    const int slot = StartSlot(selectedSlot);
    fromDay_->setCurrentIndex(DayOfSlot(slot) - 1);
    fromMeal_->setCurrentIndex(MealNumberOfSlot(slot) - 1);
    toDay_->setCurrentIndex(NextDay(DayOfSlot(slot)) - 1);
    toMeal_->setCurrentIndex(MealNumberOfSlot(slot) - 1);
    fromDay_->setFocus();
    ConnectButtons(*this, [this] { Ok(); });
}

int CopyMealDialog::FromSlot() const {
    return SlotOf(fromDay_->currentIndex() + 1, fromMeal_->currentIndex() + 1);
}

int CopyMealDialog::ToSlot() const {
    return SlotOf(toDay_->currentIndex() + 1, toMeal_->currentIndex() + 1);
}

void CopyMealDialog::Ok() {
    // Comparing slots covers day and meal at once, so the same meal on another day, or another
    // meal on the same day, passes.
    if (FromSlot() == ToSlot()) {
        Refuse(*this, *toDay_, MsgMealOntoItself, CopyMealCaption);
        return;
    }
    accept();
}

CopyDayDialog::CopyDayDialog(QWidget* parent, int selectedSlot) : QDialog(parent) {
    platform::BuildDialog(resources::CopyDayDialog(), *this);
    fromDay_ = ListOf(*this, IdCopyFromDay, FromDayName, DayNames());
    toDay_ = ListOf(*this, IdCopyToDay, ToDayName, DayNames());
    // This row must be added after the day names, so that its index is 7 and the days keep 0 to 6.
    toDay_->addItem(QString::fromLatin1(AllOtherDaysText));

    const int day = DayOfSlot(StartSlot(selectedSlot));
    fromDay_->setCurrentIndex(day - 1);
    toDay_->setCurrentIndex(NextDay(day) - 1);
    fromDay_->setFocus();
    ConnectButtons(*this, [this] { Ok(); });
}

int CopyDayDialog::FromDayNumber() const {
    return fromDay_->currentIndex() + 1;
}

int CopyDayDialog::ToDayNumber() const {
    // The row after the seven days is "All other days".
    const int row = toDay_->currentIndex();
    return row < DaysInWeek ? row + 1 : AllOtherDays;
}

void CopyDayDialog::Ok() {
    // AllOtherDays is 0 and the source day is at least 1, so that choice never counts as copying a
    // day onto itself.
    if (FromDayNumber() == ToDayNumber()) {
        Refuse(*this, *toDay_, MsgDayOntoItself, CopyDayCaption);
        return;
    }
    accept();
}

} // namespace planner
