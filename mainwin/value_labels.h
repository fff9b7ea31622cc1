#pragma once

#include "nutrition/nutrient_values.h"
#include "nutrition/real48.h"
#include "resources/value_field.h"

#include <array>

class QLabel;

namespace mainwin {

/// The four value texts of a totals display: the main window's running
/// totals and the meal window's meal.
class ValueLabels {
public:
    /// Makes label show field's value, in a fixed-pitch font so that the
    /// blank-padded numbers line up. A label for ValueField::None is left as
    /// it is.
    void Attach(resources::ValueField field, QLabel* label);

    /// Shows values and percentFat (a fraction) as the four texts, each
    /// right-aligned in five characters.
    void Show(const nutrition::NutrientValues& values, nutrition::Real48 percentFat);

private:
    std::array<QLabel*, 4> labels_{};
};

} // namespace mainwin
