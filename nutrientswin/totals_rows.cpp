#include "nutrientswin/totals_rows.h"

#include "mainwin/running_totals.h"
#include "nutrition/thousandths.h"

namespace nutrientswin {
namespace {

std::string Unpadded(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string ExtraText(const nutrition::NutrientDefinition& nutrient,
                      const userdb::ExtraTotals& extras) {
    const std::optional<std::int64_t> sum = extras.Sum(nutrient.Number);
    if (!sum) {
        return "not known";
    }
    nutrition::NutrientSum shown;
    shown.Known = *sum;
    shown.NotKnownCount = static_cast<int>(extras.Lacking(nutrient.Number));
    return nutrition::SumText(shown, nutrient.Decimals);
}

} // namespace

std::vector<TotalsRow> TotalsRows(const NutrientPage& page, const nutrition::NutrientValues& totals,
                                  const userdb::ExtraTotals& extras) {
    const mainwin::ValueTexts dataFile = mainwin::FormatTotals(totals);
    std::vector<TotalsRow> rows;
    rows.reserve(page.Nutrients.size());
    for (const nutrition::NutrientDefinition* nutrient : page.Nutrients) {
        std::string value;
        switch (nutrient->Number) {
        case nutrition::SourceNutrient(208).Number:
            value = Unpadded(dataFile.Calories);
            break;
        case nutrition::SourceNutrient(204).Number:
            value = Unpadded(dataFile.Fat);
            break;
        case nutrition::SourceNutrient(601).Number:
            value = Unpadded(dataFile.Cholesterol);
            break;
        default:
            value = ExtraText(*nutrient, extras);
        }
        rows.push_back({nutrient, std::move(value)});
    }
    return rows;
}

} // namespace nutrientswin
