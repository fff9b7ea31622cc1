/*
 * Fills a dialog with a food's name, serving weight, date and amount, and hands back what the user
 * settles on. The constructor builds the controls from the template before it looks any of them
 * up, and keeps the serving weight for Ok, which reads the date, then the amount, and stops at the
 * first one refused. Until Ok succeeds, Day and Eaten give the values the dialog was opened with.
 */
#include "diarywin/amount_dialog.h"

#include "diarywin/date_field.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "resources/diary_dialogs.h"
#include "resources/diary_strings.h"
#include "resources/diary_window_strings.h"

#include "diary/amount_reading.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace diarywin {
namespace {

using namespace resources;

const char* RefusalText(diary::AmountRefusal refusal) {
    using enum diary::AmountRefusal;
    switch (refusal) {
    case NotANumber:
        return MsgAmountNotANumber;
    case Zero:
        return MsgAmountZero;
    case Negative:
        return MsgAmountNegative;
    case TooManyDecimals:
        return MsgAmountTooManyDecimals;
    case TooManyServings:
        return MsgAmountTooManyServings;
    case TooManyGrams:
        return MsgAmountTooManyGrams;
    case TooFewGrams:
        return MsgAmountTooFewGrams;
    case GramsWeightNotKnown:
        return MsgAmountGramsNotKnown;
    }
    // Reached only for a value outside the cases above.
    return MsgAmountNotANumber;
}

} // namespace

AmountDialog::AmountDialog(QWidget* owner, const QString& caption, const Asked& asked)
    : QDialog(owner), servingGrams_(asked.ServingGrams), day_(asked.Day), eaten_(asked.Eaten) {
    platform::BuildDialog(resources::AmountDialog(), *this);
    setWindowTitle(caption);
    // The name is a view with its own length and need not end in a zero, hence the explicit size;
    // Latin-1 maps each byte to one character.
    platform::FindControlAs<QLabel>(this, IdAmountFood)
        ->setText(
            QString::fromLatin1(asked.Name.data(), static_cast<qsizetype>(asked.Name.size())));
    ShowDate(*DateField(), asked.Day);
    // A disabled field keeps its text, so Ok still reads the entry's date from it.
    DateField()->setEnabled(asked.DateChangeable);
    AmountField()->setText(QString::fromStdString(nutrition::ThousandthsText(asked.Eaten.Value)));
    // Both units are always listed, so the list reads the same for every
    // food; grams of a food whose weight is not known are refused on OK.
    UnitList()->addItem(QString::fromUtf8(UnitServings));
    UnitList()->addItem(QString::fromUtf8(UnitGrams));
    // The index follows the order in which the two units were added, and Ok maps 1 back to grams.
    UnitList()->setCurrentIndex(asked.Eaten.Unit == diary::AmountUnit::Grams ? 1 : 0);
    // A weight of 0 is shown as not known, since it cannot turn grams into servings.
    const bool weightKnown = asked.ServingGrams && *asked.ServingGrams > 0;
    platform::FindControlAs<QLabel>(this, IdAmountServing)
        ->setText(weightKnown ? QString::fromUtf8(ServingWeighs)
                                    .arg(QString::fromStdString(
                                        nutrition::ThousandthsText(*asked.ServingGrams)))
                              : QString::fromUtf8(ServingWeightNotKnown));
    connect(platform::FindControlAs<QPushButton>(this, IdAmountOk), &QPushButton::clicked, this,
            &AmountDialog::Ok);
    connect(platform::FindControlAs<QPushButton>(this, IdAmountCancel), &QPushButton::clicked, this,
            &QDialog::reject);
    // Focus starts on the first field the user can change, its text selected so that typing
    // replaces it.
    QLineEdit* first = asked.DateChangeable ? DateField() : AmountField();
    first->setFocus();
    first->selectAll();
}

QLineEdit* AmountDialog::DateField() const {
    return platform::FindControlAs<QLineEdit>(this, IdAmountDate);
}

QLineEdit* AmountDialog::AmountField() const {
    return platform::FindControlAs<QLineEdit>(this, IdAmountValue);
}

QComboBox* AmountDialog::UnitList() const {
    return platform::FindControlAs<QComboBox>(this, IdAmountUnit);
}

void AmountDialog::Ok() {
    const std::optional<diary::Date> day = TakeDate(this, *DateField());
    if (!day) {
        // TakeDate has already shown the refusal and moved the focus, so returning is enough and
        // leaves the dialog open.
        return;
    }
    const diary::AmountUnit unit =
        UnitList()->currentIndex() == 1 ? diary::AmountUnit::Grams : diary::AmountUnit::Servings;
    const diary::AmountReading reading =
        diary::ReadAmount(AmountField()->text().toStdString(), unit, servingGrams_);
    if (!reading.IsRead()) {
        // Grams of a food of unknown weight are a wrong unit, not a wrong
        // number: the unit's list is where to put it right.
        QWidget* field = reading.Refusal == diary::AmountRefusal::GramsWeightNotKnown
                             ? static_cast<QWidget*>(UnitList())
                             : AmountField();
        RefuseField(this, RefusalText(reading.Refusal), field);
        return;
    }
    // Stored only once both were read, so a refused amount leaves the earlier date in place too.
    day_ = *day;
    eaten_ = *reading.Eaten;
    accept();
}

} // namespace diarywin
