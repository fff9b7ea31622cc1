/*
 * Turns the nutrient pages into what the widgets take: titles for a chooser, and rows for a scroll
 * group whose texts come from the caller's function.
 */
#include "nutrientswin/page_rows.h"

#include "resources/nutrients_dialogs.h"

#include <QComboBox>

namespace nutrientswin {
void FillPageChooser(QComboBox& chooser) {
    // Emptied first, so that filling a chooser again does not list the titles twice. Titles go in
    // page order, which makes a chooser index an index of NutrientPages() too.
    chooser.clear();
    for (const nutrition::NutrientPage& page : nutrition::NutrientPages()) {
        chooser.addItem(QString::fromUtf8(page.Title));
    }
    chooser.setCurrentIndex(0);
}

std::vector<platform::ScrollGroupRow>
RowsOfPage(const nutrition::NutrientPage& page,
           const std::function<std::string(const nutrition::NutrientDefinition&)>& textOf) {
    std::vector<platform::ScrollGroupRow> rows;
    rows.reserve(page.Nutrients.size());
    for (const nutrition::NutrientDefinition* nutrient : page.Nutrients) {
        rows.push_back({QString::fromUtf8(nutrient->Name),
                        resources::NutrientFieldBase + nutrient->Number,
                        QString::fromUtf8(textOf(*nutrient)), QString::fromUtf8(nutrient->Unit)});
    }
    return rows;
}

} // namespace nutrientswin
