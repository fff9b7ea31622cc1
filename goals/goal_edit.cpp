/*
 * Holds the least and most fields as raw text and turns them into goals only when read. The
 * constructor writes the given bounds as text, SetText replaces one field, and Read checks them
 * nutrient by nutrient, stopping at the first refusal. The goals given at the start stay in
 * original_, because some of them have no field that could give them back.
 */
#include "goals/goal_edit.h"

#include "nutrition/blanks.h"
#include "nutrition/nutrient_table.h"

namespace goals {
namespace {

// A field's bound: nothing for a blank one, a value, or a refusal.
struct ReadField {
    bool Refused = false;
    nutrition::NutrientAmount Bound;
};

ReadField ReadSide(int nutrient, const std::string& text) {
    if (nutrition::Trim(text).empty()) {
        return {};
    }
    const std::optional<nutrition::Thousandths> bound = ReadBound(nutrient, text);
    // Blank text has already returned above, so nothing from ReadBound means a refusal here, not a
    // missing bound.
    return {!bound, bound};
}

} // namespace

bool TakesBounds(int nutrient) {
    return nutrition::FindNutrient(nutrient) != nullptr && GoalOfNutrient(nutrient) == nullptr;
}

GoalEdit::GoalEdit(const NutrientGoals& goals) : original_(goals) {
    for (const auto& [nutrient, goal] : goals) {
        if (goal.Least) {
            texts_[{nutrient, BoundSide::Least}] = BoundText(nutrient, *goal.Least);
        }
        if (goal.Most) {
            texts_[{nutrient, BoundSide::Most}] = BoundText(nutrient, *goal.Most);
        }
    }
}

std::string GoalEdit::Text(int nutrient, BoundSide side) const {
    const auto found = texts_.find({nutrient, side});
    // A field that was never set reads the same as a blank one.
    return found != texts_.end() ? found->second : std::string();
}

void GoalEdit::SetText(int nutrient, BoundSide side, std::string text) {
    texts_[{nutrient, side}] = std::move(text);
}

std::variant<NutrientGoals, BadBound> GoalEdit::Read() const {
    NutrientGoals read;
    // These goals are copied first because the loop below skips their nutrients, whatever texts_
    // holds for them.
    for (const auto& [nutrient, goal] : original_) {
        if (!TakesBounds(nutrient)) {
            read[nutrient] = goal;
        }
    }
    for (const nutrition::NutrientDefinition& nutrient : nutrition::AllNutrients) {
        if (!TakesBounds(nutrient.Number)) {
            continue;
        }
        const ReadField least = ReadSide(nutrient.Number, Text(nutrient.Number, BoundSide::Least));
        if (least.Refused) {
            return BadBound{nutrient.Number, BoundSide::Least, BadBoundKind::NotABound};
        }
        const ReadField most = ReadSide(nutrient.Number, Text(nutrient.Number, BoundSide::Most));
        if (most.Refused) {
            return BadBound{nutrient.Number, BoundSide::Most, BadBoundKind::NotABound};
        }
        // Only a pair can conflict, and equal bounds pass: a least of 50 with a most of 50 is
        // accepted.
        if (least.Bound && most.Bound && *least.Bound > *most.Bound) {
            return BadBound{nutrient.Number, BoundSide::Least, BadBoundKind::LeastAboveMost};
        }
        // With both fields blank no entry is made, so clearing them removes the nutrient's goal.
        if (least.Bound || most.Bound) {
            read[nutrient.Number] = {least.Bound, most.Bound};
        }
    }
    return read;
}

} // namespace goals
