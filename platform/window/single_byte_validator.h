#pragma once

#include <QValidator>

class QLineEdit;

namespace platform {

/// Makes an edit field whose text is kept as single bytes (Latin-1) take
/// only characters a single byte can hold, whether typed or pasted: a change
/// that brings in any other character is refused whole, so what the field
/// shows is what is kept. Text set by the program is not checked.
class SingleByteValidator : public QValidator {
    Q_OBJECT
public:
    /// Watches edit, which owns the validator. then, when given, checks a
    /// change after this one accepts it (the field's width, say); edit owns
    /// it too.
    explicit SingleByteValidator(QLineEdit& edit, QValidator* then = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    QValidator* then_;
};

/// Whether every character of text fits in one byte of Latin-1.
bool FitsSingleBytes(const QString& text);

} // namespace platform
