#pragma once

#include "nutrition/nutrient_values.h"

#include <QString>

#include <functional>

namespace mainwin {
class MainWindowFace;
}

namespace nutrientswin {

/// Gives window the commands Nutrients... (every value of the selected food,
/// kept through the window's keeper of food values: AttachNutrients comes
/// first) and Nutrient Totals (every nutrient of the running totals, whose
/// data-file values totals gives as they stand, with the extras that Add,
/// Subtract and Clear Totals count from now on: see running_extras.h),
/// marked against the goals kept at goalsPath, read each time the totals are
/// shown (empty: goalstore::GoalsFilePath()).
void AttachNutrientsCommands(mainwin::MainWindowFace& window,
                             std::function<nutrition::NutrientValues()> totals,
                             QString goalsPath = {});

} // namespace nutrientswin
