#pragma once

// What Add to Food List stores for a reference food, decided without a
// window: the name's checks, the missing values, the serving's numbers.

#include "findfood/serving_choice.h"
#include "nutrition/food_item.h"
#include "nutrition/food_list.h"
#include "reference/serving_values.h"

#include <optional>
#include <string>
#include <string_view>

namespace findfood {

/// Why Add to Food List stores nothing yet, in the order it is checked.
enum class AddStop {
    /// The food is ready to store.
    None,
    /// The name is empty or only blanks.
    NoName,
    /// A food with an equal name (as the list compares names) is listed.
    NameInUse,
    /// The list holds the most foods it can.
    ListFull,
    /// The tables give no calories or no fat for the food: nothing can be
    /// stored.
    ValueMissing,
    /// The tables give no cholesterol: the user must agree to 0 first.
    CholesterolUnknown,
    /// The serving's numbers do not fit a food (Detail says which).
    DoesNotFit,
};

/// The outcome of PlanAdd.
struct AddPlan {
    AddStop Stop = AddStop::None;
    /// With None: the food as Add Item would build it from the same name and
    /// numbers.
    nutrition::FoodItem Food;
    /// With DoesNotFit: the serving code's reason.
    std::string Detail;
};

/// Checks name (Latin-1 bytes, at most 33 count) against foods, then the
/// values, then works out the serving as the shipped food table's are worked
/// out. With cholesterolAgreed, a food without cholesterol stores 0 mg.
AddPlan PlanAdd(const nutrition::FoodList& foods, std::string_view name, const KeptValues& per100g,
                const reference::ServingWeight& weight, bool cholesterolAgreed);

} // namespace findfood
