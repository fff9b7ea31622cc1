#pragma once

// The texts of the daily goals' nutrient fields, kept apart from the dialog's
// widgets: a least and a most for every nutrient, read back into goals.

#include "goals/daily_goals.h"

#include <map>
#include <string>
#include <utility>
#include <variant>

namespace goals {

/// The two fields of a nutrient's goal.
enum class BoundSide { Least, Most };

/// Why a field's text is no goal.
enum class BadBoundKind {
    /// Not a number of 0 or more with at most the nutrient's decimals.
    NotABound,
    /// A least above the most.
    LeastAboveMost,
};

/// The field that refused: which nutrient's, which side, and why.
struct BadBound {
    int Nutrient = 0;
    BoundSide Side = BoundSide::Least;
    BadBoundKind Kind = BadBoundKind::NotABound;
    friend bool operator==(const BadBound&, const BadBound&) = default;
};

/// The nutrients a goal of their own can be given for: every nutrient of
/// the table but calories and cholesterol, which the daily goals hold.
bool TakesBounds(int nutrient);

/// Every nutrient's least and most while they are edited, pages not shown
/// included. A blank field (spaces only) is no bound; any other text must be
/// one that ReadBound reads, and a least no more than the most.
class GoalEdit {
public:
    /// Fields showing goals, each bound in its nutrient's decimals
    /// (BoundText), others blank.
    explicit GoalEdit(const NutrientGoals& goals);

    std::string Text(int nutrient, BoundSide side) const;
    void SetText(int nutrient, BoundSide side, std::string text);

    /// The goals the fields give, or the first field that refuses, in the
    /// table's order of nutrients, a nutrient's least before its most. Goals
    /// for nutrients that take none (TakesBounds) are kept as they came.
    std::variant<NutrientGoals, BadBound> Read() const;

private:
    NutrientGoals original_;
    std::map<std::pair<int, BoundSide>, std::string> texts_;
};

} // namespace goals
