/*
 * Keeps the search, the chosen food and its portion in step for the window. Search stores the text
 * and SearchAgain runs it; both drop the choice, so Choose has to follow before the portion's
 * methods give anything. Weight, amounts, name and plan are worked out from food_ and portion_ at
 * each call and not stored.
 */
#include "findfood/food_finder.h"

#include "findfood/amount_text.h"
#include "findfood/proposed_name.h"
#include "findfood/serving_choice.h"
#include "nutrition/exact_decimal.h"
#include "nutrition/food_list.h"

#include <utility>

namespace findfood {
namespace {

/// Grams of a serving are shown to a tenth at most, as the source gives most
/// weights.
constexpr int WeightDecimals = 1;

} // namespace

FoodFinder::FoodFinder(const nutrition::FoodList& foods, std::filesystem::path referenceFile)
    : foods_(foods), search_(std::move(referenceFile)) {}

std::string FoodFinder::Open() {
    return search_.Reference() != nullptr ? std::string() : search_.Error();
}

const reference::SearchResults& FoodFinder::Search(std::string_view text) {
    text_ = std::string(text);
    return SearchAgain();
}

const reference::SearchResults& FoodFinder::SearchAgain() {
    // The row and list index belong to the old results, so the choice goes before they are
    // replaced. portion_ keeps its last value until a reference food is chosen.
    chosen_ = Choice::Nothing;
    listIndex_ = -1;
    food_.reset();
    results_ = search_.Search(text_, foods_);
    return results_;
}

FoodFinder::Choice FoodFinder::Choose(int row) {
    chosen_ = Choice::Nothing;
    listIndex_ = -1;
    food_.reset();
    // Tested after the choice is cleared, so row -1 undoes a choice.
    if (row < 0 || row >= static_cast<int>(results_.Foods.size())) {
        return chosen_;
    }
    const reference::FoundFood& found = results_.Foods[static_cast<std::size_t>(row)];
    if (found.From == reference::FoundFood::Kind::UserFood) {
        // Checked against the list as it is now, which may be shorter than at the search.
        if (found.ListIndex >= 0 && found.ListIndex < foods_.Count()) {
            chosen_ = Choice::UserFood;
            listIndex_ = found.ListIndex;
        }
        return chosen_;
    }
    if (found.Reference != nullptr) {
        food_ = search_.Food(found.Reference->Ndb);
    }
    if (food_) {
        chosen_ = Choice::ReferenceFood;
        // Reset for each reference food, because the last food's Seq may not exist among this
        // one's measures.
        portion_ = {};
        if (!food_->Measures.empty()) {
            portion_.Seq = food_->Measures.front().Seq;
        }
    }
    return chosen_;
}

const std::vector<reference::Nutrient>& FoodFinder::Nutrients() {
    // Gives the returned reference something lasting to refer to when no file is open.
    static const std::vector<reference::Nutrient> none;
    const reference::ReferenceFile* file = search_.Reference();
    return file != nullptr ? file->Nutrients() : none;
}

bool FoodFinder::PortionReadable() const {
    return ReadAmount(portion_.Count).has_value();
}

std::string FoodFinder::PortionGrams() const {
    if (!food_ || !PortionReadable()) {
        return {};
    }
    const auto weight = WeightOf(*food_, portion_);
    // Rounded as text, then read back as a decimal so that trailing zeros go: 264.0 is shown as
    // 264.
    const auto grams =
        weight ? nutrition::ParseDecimal(reference::ServingGramsText(*weight, WeightDecimals))
               : std::nullopt;
    return grams ? PlainDecimal(*grams, WeightDecimals) : std::string();
}

std::optional<std::vector<reference::NutrientAmount>> FoodFinder::Amounts() {
    if (!food_ || !PortionReadable()) {
        return std::nullopt;
    }
    return reference::PortionAmounts(*food_, Nutrients(), portion_);
}

std::string FoodFinder::ProposedName() const {
    if (!food_) {
        return {};
    }
    return ProposeName(food_->LongName, food_->ShortName, ServingLabel(*food_, portion_));
}

AddPlan FoodFinder::Plan(std::string_view name, bool cholesterolAgreed) {
    AddPlan plan;
    const std::optional<std::string> count = ReadAmount(portion_.Count);
    if (!food_ || !count) {
        plan.Stop = AddStop::DoesNotFit;
        return plan;
    }
    // The copy takes the count as ReadAmount gives it; portion_ keeps what was typed.
    reference::Portion exact = portion_;
    exact.Count = *count;
    const auto weight = WeightOf(*food_, exact);
    if (!weight) {
        plan.Stop = AddStop::DoesNotFit;
        return plan;
    }
    return PlanAdd(foods_, name, KeptValuesOf(*food_, Nutrients()), *weight, cholesterolAgreed);
}

} // namespace findfood
