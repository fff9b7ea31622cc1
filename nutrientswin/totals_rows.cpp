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

std::optional<std::string> DataFileText(int nutrient, const nutrition::NutrientValues& values) {
    switch (nutrient) {
    case nutrition::SourceNutrient(208).Number:
        return Unpadded(mainwin::FormatTotals(values).Calories);
    case nutrition::SourceNutrient(204).Number:
        return Unpadded(mainwin::FormatTotals(values).Fat);
    case nutrition::SourceNutrient(601).Number:
        return Unpadded(mainwin::FormatTotals(values).Cholesterol);
    default:
        return std::nullopt;
    }
}

std::vector<TotalsRow> TotalsRows(const NutrientPage& page, const nutrition::NutrientValues& totals,
                                  const userdb::ExtraTotals& extras) {
    std::vector<TotalsRow> rows;
    rows.reserve(page.Nutrients.size());
    for (const nutrition::NutrientDefinition* nutrient : page.Nutrients) {
        std::optional<std::string> value = DataFileText(nutrient->Number, totals);
        rows.push_back({nutrient, value ? std::move(*value) : ExtraText(*nutrient, extras)});
    }
    return rows;
}

} // namespace nutrientswin
