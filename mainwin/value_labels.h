#pragma once

#include "mainwin/running_totals.h"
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

    /// Sets the four texts, calories first and percent fat last.
    void Show(const ValueTexts& texts);

private:
    std::array<QLabel*, 4> labels_{};
};

} // namespace mainwin
