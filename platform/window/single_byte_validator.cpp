#include "platform/window/single_byte_validator.h"

#include <QLineEdit>

#include <algorithm>

namespace platform {

SingleByteValidator::SingleByteValidator(QLineEdit& edit, QValidator* then)
    : QValidator(&edit), then_(then) {
    if (then_ != nullptr) {
        then_->setParent(&edit);
    }
}

QValidator::State SingleByteValidator::validate(QString& input, int& pos) const {
    // Refused rather than changed: a character replaced by "?" or dropped
    // out of a pasted name would be stored unlike what the user chose.
    if (!FitsSingleBytes(input)) {
        return Invalid;
    }
    return then_ != nullptr ? then_->validate(input, pos) : Acceptable;
}

bool FitsSingleBytes(const QString& text) {
    // A character beyond U+00FF, or half of a pair beyond the first plane,
    // has no Latin-1 byte.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

} // namespace platform
