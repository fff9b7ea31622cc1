#pragma once

// The amount dialog: a food's amount and the date it is logged on, for Log
// Food... and for changing an entry's amount.

#include "diary/diary_entry.h"

#include "nutrition/thousandths.h"

#include <QDialog>

#include <optional>
#include <string_view>

class QComboBox;
class QLineEdit;

namespace diarywin {

/// The amount dialog, built from its template. OK reads the date and the
/// amount; one that cannot be taken is refused in a box as the food item
/// dialogs refuse a number, and its field gets the focus back with its text
/// selected. The dialog closes only on an amount and a date it took.
class AmountDialog : public QDialog {
public:
    /// What the dialog asks of: the food's name (single-byte characters, as
    /// the food list keeps them), what a serving of it weighs when known,
    /// the date and amount it starts with, and whether the date can be
    /// changed (not for an entry already logged).
    struct Asked {
        std::string_view Name;
        std::optional<nutrition::Thousandths> ServingGrams;
        diary::Date Day;
        diary::Amount Eaten{1000, diary::AmountUnit::Servings};
        bool DateChangeable = true;
    };

    AmountDialog(QWidget* owner, const QString& caption, const Asked& asked);

    /// The date and amount taken by OK.
    diary::Date Day() const { return day_; }
    const diary::Amount& Eaten() const { return eaten_; }

    QLineEdit* DateField() const;
    QLineEdit* AmountField() const;
    QComboBox* UnitList() const;

private:
    void Ok();

    std::optional<nutrition::Thousandths> servingGrams_;
    diary::Date day_;
    diary::Amount eaten_;
};

} // namespace diarywin
