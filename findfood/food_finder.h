#pragma once

// What the Find Food window shows and does, without the window: the search,
// the chosen food, its portion and what Add to Food List would store.

#include "findfood/food_to_add.h"
#include "reference/food_search.h"
#include "reference/portion_amounts.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nutrition {
class FoodList;
}

namespace findfood {

/// The state of one Find Food window. Nothing of the reference file is
/// opened until Open, Search or a choice needs it.
class FoodFinder {
public:
    /// Searches foods (the food list, read at each call) and referenceFile.
    FoodFinder(const nutrition::FoodList& foods, std::filesystem::path referenceFile);

    /// Opens the reference file if it is not yet: empty when it is open,
    /// else "path: why".
    std::string Open();

    /// Searches the text again, forgetting the choice; the results stay
    /// until the next search.
    const reference::SearchResults& Search(std::string_view text);
    /// Searches the last text again (after the food list changed), keeping
    /// nothing chosen.
    const reference::SearchResults& SearchAgain();
    const reference::SearchResults& Results() const { return results_; }
    /// The text last searched.
    const std::string& Text() const { return text_; }

    /// What a row of the results is.
    enum class Choice { Nothing, UserFood, ReferenceFood };
    /// Chooses the row of the results (a row outside them chooses nothing).
    /// A reference food's details are read then, its portion 1 of its first
    /// household measure (or 100 g when it has none).
    Choice Choose(int row);
    Choice Chosen() const { return chosen_; }
    /// UserFood: the food's index in the food list.
    int ChosenListIndex() const { return listIndex_; }
    /// ReferenceFood: everything the source gives about it.
    const reference::ReferenceFood* ChosenFood() const { return food_ ? &*food_ : nullptr; }
    /// The reference's nutrients, in its order; empty when it is not open.
    const std::vector<reference::Nutrient>& Nutrients();

    /// The portion of the chosen reference food.
    const reference::Portion& Portion() const { return portion_; }
    void SetPortion(reference::Portion portion) { portion_ = std::move(portion); }
    /// Whether the portion's count is an amount ReadAmount takes.
    bool PortionReadable() const;
    /// The portion's weight to a tenth of a gram, without trailing zeros
    /// ("264", "14.2"); empty when unreadable.
    std::string PortionGrams() const;
    /// Every nutrient in the portion, in the reference's order; nothing when
    /// no reference food is chosen or the portion is unreadable.
    std::optional<std::vector<reference::NutrientAmount>> Amounts();

    /// The name proposed for the chosen food and portion (Latin-1), empty
    /// without a reference food.
    std::string ProposedName() const;

    /// What Add to Food List with this name (Latin-1) would store now.
    /// Needs a reference food chosen and a readable portion.
    AddPlan Plan(std::string_view name, bool cholesterolAgreed);

private:
    const nutrition::FoodList& foods_;
    reference::FoodSearch search_;
    std::string text_;
    reference::SearchResults results_;
    Choice chosen_ = Choice::Nothing;
    int listIndex_ = -1;
    std::optional<reference::ReferenceFood> food_;
    reference::Portion portion_;
};

} // namespace findfood
