#include "reference/food_search.h"

#include "nutrition/blanks.h"
#include "nutrition/food_list.h"
#include "reference/search_words.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace reference {

namespace {

/// More distinct words than a name can hold can match no name: the longest
/// name (200 characters) has at most 100 words.
constexpr std::size_t MostWordsOfAName = 100;

/// The words that a prefix search needs: a word that starts another word of
/// the search matches wherever that one does, so it adds nothing.
std::vector<std::string> LongestWords(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Sorted, a word that starts another comes right before one it starts.
        if (i + 1 < words.size() && words[i + 1].starts_with(words[i])) {
            continue;
        }
        kept.push_back(std::move(words[i]));
    }
    return kept;
}

} // namespace

FoodSearch::FoodSearch(std::filesystem::path referenceFile) : path_(std::move(referenceFile)) {}

FoodSearch::~FoodSearch() = default;

const ReferenceFile* FoodSearch::Reference() {
    if (!file_) {
        auto opened = ReferenceFile::Open(path_);
        file_ = std::move(opened.File);
        error_ = std::move(opened.Error);
    }
    return file_.get();
}

std::optional<ReferenceFood> FoodSearch::Food(std::string_view ndb) {
    const auto* file = Reference();
    if (file == nullptr) {
        return std::nullopt;
    }
    return file->Food(ndb);
}

SearchResults FoodSearch::Search(std::string_view text, const nutrition::FoodList& userFoods) {
    SearchResults results;
    const auto words = SplitWords(text);
    if (words.empty()) {
        return results;
    }

    // Names that begin with a word typed (or its plural) first, then those
    // holding every word whole, then the rest: "banana" lists "Bananas, raw"
    // before "Babyfood, banana".
    std::vector<int> userLeading;
    std::vector<int> userWhole;
    std::vector<int> userPrefixes;
    for (int i = 0; i < userFoods.Count(); ++i) {
        const std::string_view name = userFoods.At(i).Name();
        const NameMatch match = MatchLatin1Name(name, words);
        if (match == NameMatch::None) {
            continue;
        }
        auto& group = Latin1NameLeadsWith(name, words) ? userLeading
                      : match == NameMatch::WholeWords ? userWhole
                                                       : userPrefixes;
        group.push_back(i);
    }

    std::vector<int> referenceLeading;
    std::vector<int> referenceWhole;
    std::vector<int> referencePrefixes;
    const auto* file = Reference();
    const auto longest = LongestWords(words);
    if (file == nullptr) {
        results.ReferenceError = error_;
    } else if (longest.size() <= MostWordsOfAName) {
        const auto matched = file->Match(MatchExpression(longest));
        if (!matched) {
            results.ReferenceError = file->LastError();
        } else {
            // Whole words or prefixes only: told apart here, so that SQLite
            // is only ever given prefix words.
            for (const int place : *matched) {
                const std::string& name = file->Summary(place).LongName;
                auto& group = NameLeadsWith(name, words)                        ? referenceLeading
                              : MatchName(name, words) == NameMatch::WholeWords ? referenceWhole
                                                                                : referencePrefixes;
                group.push_back(place);
            }
        }
    }

    results.UserCount =
        static_cast<int>(userLeading.size() + userWhole.size() + userPrefixes.size());
    results.Count =
        results.UserCount + static_cast<int>(referenceLeading.size() + referenceWhole.size() +
                                             referencePrefixes.size());
    const auto room = [&] { return results.Foods.size() < static_cast<std::size_t>(MaxResults); };
    for (const auto* group : {&userLeading, &userWhole, &userPrefixes}) {
        for (std::size_t k = 0; k < group->size() && room(); ++k) {
            const auto& item = userFoods.At((*group)[k]);
            results.Foods.push_back({FoundFood::Kind::UserFood,
                                     std::string(nutrition::TrimEnd(item.Name())),
                                     {},
                                     (*group)[k],
                                     item.Calories,
                                     nullptr});
        }
    }
    for (const auto* group : {&referenceLeading, &referenceWhole, &referencePrefixes}) {
        for (std::size_t k = 0; k < group->size() && room(); ++k) {
            const auto& summary = file->Summary((*group)[k]);
            results.Foods.push_back(
                {FoundFood::Kind::Reference, summary.LongName, summary.Group, -1, 0, &summary});
        }
    }
    return results;
}

} // namespace reference
