/*
 * Picks out the labels of a window that show values and keeps each with its caption in the same
 * slot of three parallel arrays. Show writes the formatted numbers and their spoken names through
 * those slots, and Area measures the same labels. Attach has to come first: until then the slots
 * are empty, so Show only formats and Area gives a null rectangle.
 */
#include "mainwin/value_labels.h"

#include "platform/window/fixed_font.h"

#include <QLabel>

namespace mainwin {

void ValueLabels::Attach(std::span<const resources::WindowControl> rows,
                         const std::vector<QWidget*>& made) {
    QFont font = platform::FixedFont();
    font.setPixelSize(13);
    for (std::size_t row = 0; row < rows.size() && row < made.size(); ++row) {
        const resources::ValueField field = rows[row].Shows;
        auto* label = qobject_cast<QLabel*>(made[row]);
        if (field == resources::ValueField::None || label == nullptr) {
            continue;
        }
        label->setFont(font);
        // None is 0, so the four values take slots 0..3.
        const auto slot = static_cast<std::size_t>(field) - 1;
        labels_[slot] = label;
        // All the controls are searched, as a caption may come before or after its value; if two
        // name the same buddy, the later one wins.
        for (QWidget* other : made) {
            const auto* caption = qobject_cast<QLabel*>(other);
            if (caption != nullptr && caption->buddy() == label) {
                captionLabels_[slot] = caption;
                captions_[slot] = caption->text();
            }
        }
    }
}

ValueTexts ValueLabels::Show(const nutrition::NutrientValues& values,
                             nutrition::Real48 percentFat) {
    const ValueTexts texts = FormatValues(values, percentFat);
    // The order must match the ValueField slots, since i picks both the text and its label.
    const std::string* shown[] = {&texts.Calories, &texts.Fat, &texts.Cholesterol,
                                  &texts.PercentFat};
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (labels_[i] != nullptr) {
            const QString text = QString::fromStdString(*shown[i]);
            labels_[i]->setText(text);
            // The blanks that line the numbers up mean nothing when read.
            labels_[i]->setAccessibleName(
                captions_[i].isEmpty() ? text.trimmed() : captions_[i] + u' ' + text.trimmed());
        }
    }
    return texts;
}

QRect ValueLabels::Area() const {
    QRect area;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        for (const QLabel* label : {static_cast<const QLabel*>(labels_[i]), captionLabels_[i]}) {
            if (label != nullptr) {
                // Uniting with the null starting rectangle gives the first label's geometry
                // unchanged.
                area |= label->geometry();
            }
        }
    }
    return area;
}

} // namespace mainwin
