#include "mainwin/value_labels.h"

#include "mainwin/running_totals.h"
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
        labels_[static_cast<std::size_t>(field) - 1] = label;
    }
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
