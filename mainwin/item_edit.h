#pragma once

#include "mainwin/pane_selection.h"
#include "nutrition/food_item.h"
#include "nutrition/food_list.h"
#include "nutrition/nutrient_values.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace mainwin {

/// Which food item dialog runs: the command sets it before the dialog opens.
enum class ItemDialogMode : std::int16_t { Add = 1, Delete = 2, Edit = 3 };

/// Reads the calories, fat and cholesterol texts of the dialog, each whole.
/// Every blank reads as the digit 0 and an empty text as 0, so the
/// right-aligned texts the dialog shows read back as the same numbers. Empty
/// when any text is not a number, or when calories or cholesterol do not fit
/// 16 bits (-32768..32767): every number kept is the one the user typed.
std::optional<nutrition::NutrientValues>
ReadItemNumbers(std::string_view calories, std::string_view fat, std::string_view cholesterol);

/// What an OK of the food item dialog did to the food list.
enum class ItemOutcome {
    /// The new food is in the list and selected.
    Added,
    /// Add found a food with an equal name: the list is unchanged and that
    /// food is selected.
    AlreadyListed,
    /// Edit replaced the selected food with the new one, now selected.
    Replaced,
    /// Edit would have given the food the name of another food: nothing
    /// changed (the edited food would otherwise have been lost).
    NameInUse,
    /// Add found the list at its largest size: nothing changed.
    ListFull,
    /// Delete removed the selected food; the one after it (or the new last
    /// food) is selected.
    Deleted,
    /// Edit or Delete with no food selected (an empty list): nothing changed.
    NoSelection,
};

/// Add (mode Add) or replace the selected food (mode Edit) with a food built
/// from name (at most 33 characters) and values by the food list's column
/// rule. Afterwards the selection is the new food (or the equal food that
/// refused it) and stands in the pane's first row, unless it is among the
/// last fifteen. An edited food whose name compares equal to its old one
/// keeps its place.
ItemOutcome AddOrReplaceItem(ItemDialogMode mode, nutrition::FoodList& foods,
                             PaneSelection& selection, std::string_view name,
                             const nutrition::NutrientValues& values);

/// AddOrReplaceItem with the food item as it is, its bytes kept.
ItemOutcome AddOrReplaceItem(ItemDialogMode mode, nutrition::FoodList& foods,
                             PaneSelection& selection, const nutrition::FoodItem& item);

/// Removes the selected food. The food that followed it becomes selected,
/// or the new last food when the last one was removed.
ItemOutcome DeleteSelectedItem(nutrition::FoodList& foods, PaneSelection& selection);

} // namespace mainwin
