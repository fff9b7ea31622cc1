/*
 * Builds the rows of a nutrient page as text and, given goals, marks them in a second pass over
 * the finished rows. A value comes from the data file's totals when DataFileText knows the
 * nutrient, otherwise from the extras. Marking picks one rule for a row, the daily goal before the
 * least and most bounds. The data file's values are read back from their row text, so that a mark
 * agrees with the figure on screen.
 */
#include "nutrientswin/totals_rows.h"

#include "mainwin/running_totals.h"
#include "nutrition/nutrients.h"
#include "nutrition/thousandths.h"
#include "resources/nutrients_dialogs.h"

namespace nutrientswin {
namespace {

// Drops leading spaces only: "  211" gives "211", and a text of nothing but spaces gives an empty
// one.
std::string Unpadded(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Nothing while the extras have no sum for nutrient, which ExtraText words as "not known" and the
// marking passes over. NotKnownCount carries how many foods lacked it.
std::optional<nutrition::NutrientSum> ExtraSum(const nutrition::NutrientDefinition& nutrient,
                                               const userdb::ExtraTotals& extras) {
    const std::optional<std::int64_t> sum = extras.Sum(nutrient.Number);
    if (!sum) {
        return std::nullopt;
    }
    nutrition::NutrientSum shown;
    shown.Known = *sum;
    shown.NotKnownCount = static_cast<int>(extras.Lacking(nutrient.Number));
    return shown;
}

std::string ExtraText(const nutrition::NutrientDefinition& nutrient,
                      const userdb::ExtraTotals& extras) {
    const auto sum = ExtraSum(nutrient, extras);
    return sum ? nutrition::SumText(*sum, nutrient.Decimals) : "not known";
}

std::string BoundWords(const char* side, const nutrition::NutrientDefinition& nutrient,
                       nutrition::Thousandths bound) {
    return std::string(side) + ' ' + goals::BoundText(nutrient.Number, bound) + ' ' +
           std::string(nutrient.Unit);
}

// Calories and cholesterol are held to the daily goals of their own, a
// whole number each: over it, or within.
void MarkByDailyGoal(TotalsRow& row, const goals::GoalField& field,
                     const goals::DailyGoals& goals) {
    const int goal = goals.*field.Value;
    const std::optional<nutrition::Thousandths> shown = nutrition::ReadThousandths(row.Value);
    // The shown text is read as thousandths, so "300" is 300000 and is compared as 300.0. A text
    // that does not read leaves the row Within, its Goal empty.
    if (!shown || !goals::IsOverGoal(static_cast<double>(*shown) / 1000, goal)) {
        return;
    }
    row.Mark = goals::GoalMark::Over;
    const std::string amount = std::to_string(goal) + ' ' + std::string(row.Nutrient->Unit);
    row.Goal = field.Nutrient == nutrition::NutrientId::Energy
                   ? amount
                   : std::string(resources::GoalMostWords) + ' ' + amount;
}

void MarkByBounds(TotalsRow& row, const nutrition::NutrientSum& sum,
                  const goals::NutrientGoals& goals) {
    const auto found = goals.find(row.Nutrient->Number);
    if (found == goals.end()) {
        return;
    }
    const goals::NutrientGoal& goal = found->second;
    // Least and Most are dereferenced unchecked below: this rests on MarkOf giving Under only when
    // there is a Least, and Over only when there is a Most.
    row.Mark = goals::MarkOf(row.Nutrient->Number, sum, goal);
    if (row.Mark == goals::GoalMark::Under) {
        row.Goal = BoundWords(resources::GoalLeastWords, *row.Nutrient, *goal.Least);
    } else if (row.Mark == goals::GoalMark::Over) {
        row.Goal = BoundWords(resources::GoalMostWords, *row.Nutrient, *goal.Most);
    }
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
    // The empty answer also serves both TotalsRows as the test for a nutrient that is kept in the
    // extras.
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
        // Mark and Goal keep their defaults, Within and empty, which the marking pass changes only
        // for a bound that is crossed.
        rows.push_back({nutrient, value ? std::move(*value) : ExtraText(*nutrient, extras)});
    }
    return rows;
}

std::vector<TotalsRow> TotalsRows(const NutrientPage& page, const nutrition::NutrientValues& totals,
                                  const userdb::ExtraTotals& extras,
                                  const goals::DailyGoals& goals) {
    std::vector<TotalsRow> rows = TotalsRows(page, totals, extras);
    for (TotalsRow& row : rows) {
        // Asked first, because calories and cholesterol have a data file text too and would
        // otherwise be held to the least and most bounds.
        if (const goals::GoalField* field = goals::GoalOfNutrient(row.Nutrient->Number)) {
            MarkByDailyGoal(row, *field, goals);
        } else if (DataFileText(row.Nutrient->Number, totals)) {
            // Fat as the main window shows it, to one decimal.
            if (const auto shown = nutrition::ReadThousandths(row.Value)) {
                MarkByBounds(row, nutrition::NutrientSum{*shown, 0}, goals.Nutrients);
            }
        } else if (const auto sum = ExtraSum(*row.Nutrient, extras)) {
            // The sum itself is compared here, since the row's text may begin with "at least"; its
            // count of foods lacking the nutrient goes along to MarkOf.
            MarkByBounds(row, *sum, goals.Nutrients);
        }
    }
    return rows;
}

} // namespace nutrientswin
