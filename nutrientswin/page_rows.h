#pragma once

// What the Nutrients dialog and the Nutrient Totals window share: the page
// chooser and the rows of a page in their scroll group.

#include "nutrition/nutrient_pages.h"
#include "platform/window/scroll_group.h"

#include <functional>
#include <string>
#include <vector>

class QComboBox;

namespace nutrientswin {

/// Fills chooser with the pages' titles, the label set first and chosen.
void FillPageChooser(QComboBox& chooser);

/// A row for each nutrient of page: its name as caption, its unit, the
/// field known by resources::NutrientFieldBase plus its number, and the text
/// textOf gives for the nutrient.
std::vector<platform::ScrollGroupRow>
RowsOfPage(const nutrition::NutrientPage& page,
           const std::function<std::string(const nutrition::NutrientDefinition&)>& textOf);

} // namespace nutrientswin
