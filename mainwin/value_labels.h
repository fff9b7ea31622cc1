#pragma once

#include "mainwin/running_totals.h"
#include "nutrition/nutrient_values.h"
#include "nutrition/real48.h"
#include "resources/window_layout.h"

#include <QRect>
#include <QString>

#include <array>
#include <span>
#include <vector>

class QLabel;
class QWidget;

namespace mainwin {

/// The four value texts of a totals display: the main window's running
/// totals and the meal window's meal.
class ValueLabels {
public:
    /// Takes the labels of a window's layout rows that show a value (made
    /// holds the controls made for rows, in row order), and gives them a
    /// fixed-pitch font so that the blank-padded numbers line up. Each
    /// value's caption is the label whose buddy it is (the window builder
    /// pairs them).
    void Attach(std::span<const resources::WindowControl> rows, const std::vector<QWidget*>& made);

    /// Shows values and percentFat (a fraction) as the four texts, each
    /// right-aligned in five characters. A screen reader reads each value
    /// with its caption ("Total Calories 211"). Returns the texts shown.
    ValueTexts Show(const nutrition::NutrientValues& values, nutrition::Real48 percentFat);

    /// The place of the four values and their captions in their window's
    /// client area: the smallest rectangle that holds them all.
    QRect Area() const;

private:
    std::array<QLabel*, 4> labels_{};
    std::array<const QLabel*, 4> captionLabels_{};
    std::array<QString, 4> captions_{};
};

} // namespace mainwin
