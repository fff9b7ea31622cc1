#include "mainwin/value_labels.h"

#include "mainwin/running_totals.h"
#include "platform/fixed_font.h"

#include <QLabel>

namespace mainwin {

void ValueLabels::Attach(resources::ValueField field, QLabel* label) {
    if (field == resources::ValueField::None) {
        return;
    }
    QFont font = platform::FixedFont();
    font.setPixelSize(13);
    label->setFont(font);
    // None is 0, so the four values take slots 0..3.
    labels_[static_cast<std::size_t>(field) - 1] = label;
}

void ValueLabels::Show(const nutrition::NutrientValues& values, nutrition::Real48 percentFat) {
    const ValueTexts texts = FormatValues(values, percentFat);
    const std::string* shown[] = {&texts.Calories, &texts.Fat, &texts.Cholesterol,
                                  &texts.PercentFat};
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (labels_[i] != nullptr) {
            labels_[i]->setText(QString::fromStdString(*shown[i]));
        }
    }
}

} // namespace mainwin
