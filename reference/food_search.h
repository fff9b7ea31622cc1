#pragma once

#include "reference/reference_file.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nutrition {
class FoodList;
}

namespace reference {

/// One food that a search found.
struct FoundFood {
    enum class Kind { UserFood, Reference };
    Kind From = Kind::UserFood;
    /// The user's food's name with its trailing blanks cut, or the
    /// reference food's long name.
    std::string Name;
    /// The reference food's group; empty for the user's foods.
    std::string Group;
    /// UserFood: the food's index in the food list searched.
    int ListIndex = -1;
    /// UserFood: calories per serving, as the food list holds them.
    std::int16_t ServingCalories = 0;
    /// Reference: the food (its number, group and calories per 100 g and
    /// per first household measure); nullptr for the user's foods. Points
    /// into the FoodSearch's open reference, valid while it lives.
    const ReferenceSummary* Reference = nullptr;
};

/// What a search found: at most FoodSearch::MaxResults foods and the count of
/// all that matched.
struct SearchResults {
    /// The user's foods that matched first, then the reference's; within
    /// each, names that begin with a word typed or its plural (NameLeadsWith)
    /// first, then names in which every word is a whole word, then those
    /// matched only by prefixes; then plain before branded (the reference's
    /// manufacturer empty first), then by name.
    std::vector<FoundFood> Foods;
    /// How many foods matched in all (user's and reference's).
    int Count = 0;
    /// How many of those are the user's.
    int UserCount = 0;
    /// Why the reference could not be searched ("path: why"); empty when it
    /// was. The user's foods are searched all the same.
    std::string ReferenceError;
};

/// The search of Find Food: the user's own foods and the reference table of
/// every USDA food. The text is split into words (SplitWords); each word
/// matches as the start of a word of the name, in any order. A text with no
/// word finds nothing and asks nothing of SQLite.
///
/// The reference file is opened read-only on the first search or Food that
/// needs it, never before; a file that fails to open is tried again by the
/// next call (so a file put right is found without a restart).
class FoodSearch {
public:
    static constexpr int MaxResults = 100;

    /// Opens nothing yet.
    explicit FoodSearch(std::filesystem::path referenceFile);
    ~FoodSearch();
    FoodSearch(const FoodSearch&) = delete;
    FoodSearch& operator=(const FoodSearch&) = delete;

    /// Searches userFoods and the reference for text. The results point into
    /// this search's reference and the list's order at the time: search
    /// again after the list changes.
    SearchResults Search(std::string_view text, const nutrition::FoodList& userFoods);

    /// The reference, opened if it is not yet; nullptr when it cannot be,
    /// with the reason in Error().
    const ReferenceFile* Reference();
    /// Why the reference could not be opened ("path: why"); empty when it
    /// is open or has not been asked for.
    const std::string& Error() const { return error_; }

    /// Everything about a reference food (for its details), nothing when
    /// the reference cannot be opened or has no such food.
    std::optional<ReferenceFood> Food(std::string_view ndb);

private:
    std::filesystem::path path_;
    std::unique_ptr<ReferenceFile> file_;
    std::string error_;
};

} // namespace reference
