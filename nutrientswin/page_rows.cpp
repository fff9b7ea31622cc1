#include "nutrientswin/page_rows.h"

#include "resources/nutrients_dialogs.h"

#include <QComboBox>

namespace nutrientswin {
namespace {

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void FillPageChooser(QComboBox& chooser) {
    chooser.clear();
    for (const nutrition::NutrientPage& page : nutrition::NutrientPages()) {
        chooser.addItem(Utf8(page.Title));
    }
    chooser.setCurrentIndex(0);
}

std::vector<platform::ScrollGroupRow>
RowsOfPage(const nutrition::NutrientPage& page,
           const std::function<std::string(const nutrition::NutrientDefinition&)>& textOf) {
    std::vector<platform::ScrollGroupRow> rows;
    rows.reserve(page.Nutrients.size());
    for (const nutrition::NutrientDefinition* nutrient : page.Nutrients) {
        rows.push_back({Utf8(nutrient->Name), resources::NutrientFieldBase + nutrient->Number,
                        Utf8(textOf(*nutrient)), Utf8(nutrient->Unit)});
    }
    return rows;
}

} // namespace nutrientswin
