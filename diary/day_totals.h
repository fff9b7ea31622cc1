#pragma once

// A day of the diary added up: every nutrient's total over the day's
// entries, the share of calories from fat worked out exactly from those
// totals, and how each stands against the user's daily goals, with the
// words a screen reader says for it.

#include "diary/diary_entry.h"

#include "goals/daily_goals.h"
#include "goals/nutrient_goals.h"
#include "nutrition/nutrient_table.h"
#include "nutrition/thousandths.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace diary {

/// The percent of calories from fat of a day: fat × 9 ÷ calories × 100
/// from the exact totals, rounded once half away from zero to a whole
/// percent, and 0 while the calories are not above 0, as the main window
/// shows its totals' share (which it works out in Real48 steps, and so
/// can show one less at an exact half).
struct PercentFat {
    std::int64_t Percent = 0;
    /// Whether the totals it comes from are whole. With a part of the fat
    /// not known the share can only be more; with one of the calories it
    /// could be less too.
    bool FatIsWhole = true;
    bool CaloriesAreWhole = true;

    bool IsSure() const { return FatIsWhole && CaloriesAreWhole; }

    friend bool operator==(const PercentFat&, const PercentFat&) = default;
};

/// The totals of a day.
struct DayTotals {
    /// A total for each nutrient of the table, in its order: Sums[i] is
    /// AllNutrients[i]'s. An entry without a value of a nutrient makes that
    /// total "at least".
    std::array<nutrition::NutrientSum, nutrition::AllNutrients.size()> Sums{};
    PercentFat FatShare;

    /// The total of nutrient number; a number the table does not hold has
    /// none, and gives an empty total.
    nutrition::NutrientSum Of(int number) const;
};

/// The totals of entries, a day's entries as the store gives them (all of
/// them count, whatever their dates).
DayTotals TotalsOf(std::span<const Entry> entries);

/// The percent of calories from fat of totals of fat (g) and calories
/// (kcal), in thousandths.
PercentFat PercentFatOf(const nutrition::NutrientSum& fat, const nutrition::NutrientSum& calories);

/// What a day is held to of nutrient number: calories and cholesterol at
/// most their daily goals (none for a goal of 0), any other nutrient its
/// least and most.
goals::NutrientGoal GoalOf(int number, const goals::DailyGoals& goals);

/// How one total stands against its goal, and what a screen reader says:
/// "Protein 42.50 g, under the goal of at least 50.00 g".
struct TotalMark {
    goals::GoalMark Mark = goals::GoalMark::Within;
    std::string Spoken;
};

/// The mark of the day's total of nutrient number (one of the table's)
/// against GoalOf it, compared as shown in the nutrient's decimals; a total
/// with parts not known is never Under.
TotalMark MarkOfTotal(int number, const nutrition::NutrientSum& total,
                      const goals::DailyGoals& goals);

/// The mark of the day's percent fat against the most of the daily goals
/// (0 is none): Over only when the calories are whole, since calories not
/// known could bring it down.
TotalMark MarkOfPercentFat(const PercentFat& percent, const goals::DailyGoals& goals);

} // namespace diary
