#pragma once

#include <QValidator>

class QLineEdit;

namespace platform {

/// Makes an edit field that does not scroll sideways: a change is refused
/// when its text would be wider than the field shows. Text set by the
/// program is not checked.
class FitWidthValidator : public QValidator {
    Q_OBJECT
public:
    /// Watches edit, which owns the validator.
    explicit FitWidthValidator(QLineEdit& edit);

    State validate(QString& input, int& pos) const override;

    /// The pixels of text the field shows between its frame and margins.
    int AvailableWidth() const;

private:
    QLineEdit& edit_;
};

} // namespace platform
