#pragma once

// Goals for any nutrient of the table: a least and a most a day, each
// optional, in exact thousandths of the nutrient's unit, and how a day's
// value stands against them. Without Qt, for the goals dialog, the goals
// file and every window that marks a day.

#include "nutrition/thousandths.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace goals {

/// A day's least and most of one nutrient, in thousandths of its unit;
/// none means no bound on that side.
struct NutrientGoal {
    nutrition::NutrientAmount Least;
    nutrition::NutrientAmount Most;

    friend bool operator==(const NutrientGoal&, const NutrientGoal&) = default;
};

/// Goals by USDA nutrient number; a nutrient without goals is not in the
/// map (an entry with neither bound would make equal goals compare unequal).
using NutrientGoals = std::map<int, NutrientGoal>;

/// The Daily Values of the U.S. food label (21 CFR 101.9, as revised in
/// 2016, adults and children of 4 years and over) for the label's
/// nutrients: a least for what a day should reach (protein, carbohydrate,
/// fibre, vitamin D, calcium, iron, potassium), a most for what it should
/// stay under (fat, saturated fat, sodium). Sugars and trans fat have no
/// Daily Value; calories and cholesterol keep the daily goals of their own.
NutrientGoals LabelDailyValues();

/// How a day's value stands against a goal.
enum class GoalMark { Under, Within, Over };

/// The mark of value (thousandths of nutrient number's unit) as it is
/// shown, rounded to the nutrient's decimals: Under below the least, Over
/// above the most, Within otherwise, at a bound and without a goal too.
GoalMark MarkOf(int number, nutrition::Thousandths value, const NutrientGoal& goal);

/// The mark of a sum whose parts may not all be known: only its known part
/// is sure, so it can be Over, but not Under while a part is not known.
GoalMark MarkOf(int number, const nutrition::NutrientSum& sum, const NutrientGoal& goal);

/// A bound typed by the user or read from the goals file for nutrient
/// number: a number not below 0, without a sign, with no more digits after
/// the point than the nutrient shows but for zeros ("2300.0" mg of sodium),
/// blanks around it allowed. Nothing for any other text and for a number the
/// table does not hold.
std::optional<nutrition::Thousandths> ReadBound(int number, std::string_view text);

/// A bound as the user sees it, in the nutrient's decimals ("50.00" g of
/// protein, "2300" mg of sodium).
std::string BoundText(int number, nutrition::Thousandths bound);

} // namespace goals
