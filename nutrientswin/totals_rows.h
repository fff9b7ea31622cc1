#pragma once

// What the Nutrient Totals window shows of each nutrient, kept apart from
// its widgets.

#include "nutrientswin/nutrient_pages.h"
#include "nutrition/nutrient_values.h"
#include "userdb/extra_totals.h"

#include <optional>
#include <string>
#include <vector>

namespace nutrientswin {

/// One nutrient of the running totals as shown.
struct TotalsRow {
    const nutrition::NutrientDefinition* Nutrient = nullptr;
    /// "211", "12.5", "at least 3.25", or "not known".
    std::string Value;
    friend bool operator==(const TotalsRow&, const TotalsRow&) = default;
};

/// The text of nutrient when it is one of the data file's three (calories,
/// fat, cholesterol) in values: the form the main window shows it in, less
/// its padding ("211", "12.5"); nothing for any other nutrient.
std::optional<std::string> DataFileText(int nutrient, const nutrition::NutrientValues& values);

/// The rows of page: calories, fat and cholesterol from the data file's
/// totals in the text forms the main window shows them in (less its
/// padding); every other nutrient from extras at its decimals, "at least"
/// while some food added lacked it, "not known" while extras are not.
std::vector<TotalsRow> TotalsRows(const NutrientPage& page, const nutrition::NutrientValues& totals,
                                  const userdb::ExtraTotals& extras);

} // namespace nutrientswin
