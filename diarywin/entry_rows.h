#pragma once

// What the Diary window shows of an entry: its name, amount and values, and
// what has become of its food since it was logged.

#include "diary/diary_entry.h"

#include <QString>

#include <optional>
#include <string_view>

namespace nutrition {
class FoodList;
class FoodItem;
} // namespace nutrition

namespace nutrientswin {
class FoodNutrients;
}

namespace diarywin {

/// How an entry's food stands in the food list now.
enum class FoodStanding {
    /// A food of the list has the entry's name and the values it was logged
    /// with.
    Same,
    /// A food of the list has the entry's name but other values now: the
    /// entry keeps those it was logged with.
    Changed,
    /// No food of the list has the entry's name (deleted, or a food of the
    /// reference table logged from Find Food).
    NotInList,
};

/// The food of the list whose name is name (an entry's: no padding), by the
/// list's comparison (a-z folded); nothing when none is.
std::optional<int> FoodIndexOf(const nutrition::FoodList& foods, std::string_view name);

/// How entry's food stands: its food of the list's values per serving as
/// they are now (every value the keeper knows) against the entry's. A food
/// whose other values cannot be read counts by its three alone.
FoodStanding StandingOf(const diary::Entry& entry, const nutrition::FoodList& foods,
                        nutrientswin::FoodNutrients& values);

/// The amount as shown: "1 serving", "2.5 servings", "150 g".
QString AmountText(const diary::Amount& amount);

/// The entry's row: "Apple: 2 servings, 104 kcal, 0.40 g fat, 0 mg
/// cholesterol", with a mark and its words when the food stands otherwise
/// than Same. The name's bytes are single-byte characters, as the food list
/// keeps them.
QString EntryRowText(const diary::Entry& entry, FoodStanding standing);

} // namespace diarywin
