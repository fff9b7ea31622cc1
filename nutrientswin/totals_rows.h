#pragma once

// What the Nutrient Totals window shows of each nutrient, kept apart from
// its widgets.

#include "goals/daily_goals.h"
#include "nutrition/nutrient_pages.h"
#include "nutrition/nutrient_values.h"
#include "userdb/extra_totals.h"

#include <optional>
#include <string>
#include <vector>

namespace nutrientswin {

// The pages are the core's, shared with the goals dialog; the windows here
// speak of them as their own.
using nutrition::NutrientPage;
using nutrition::NutrientPages;
using nutrition::PageOf;

/// One nutrient of the running totals as shown.
struct TotalsRow {
    const nutrition::NutrientDefinition* Nutrient = nullptr;
    /// "211", "12.5", "at least 3.25", or "not known".
    std::string Value;
    /// How the value as shown stands against the day's goal for it.
    goals::GoalMark Mark = goals::GoalMark::Within;
    /// The bound the value is under or over, as the user reads it ("at
    /// least 50.00 g", "at most 300 mg", "2000 kcal"); empty when Within.
    std::string Goal{};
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

/// The same rows, each marked against goals: calories and cholesterol by
/// the daily goals of their own (over only, none for 0), every other
/// nutrient by its least and most (goals::MarkOf, a sum with foods lacking
/// the nutrient never under), each as shown; a value not known is never
/// marked.
std::vector<TotalsRow> TotalsRows(const NutrientPage& page, const nutrition::NutrientValues& totals,
                                  const userdb::ExtraTotals& extras,
                                  const goals::DailyGoals& goals);

} // namespace nutrientswin
