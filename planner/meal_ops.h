#pragma once

// The meal planner's operations on meals, without any window: the meal
// window, the menu commands and the sample menu tool all go through these.

#include "nutrition/food_item.h"
#include "nutrition/food_list.h"
#include "nutrition/meal_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace planner {

/// The entries of the meal window's list, top to bottom: kept in order
/// without regard to case, equal names allowed.
using MealEntries = std::vector<std::string>;

/// The list's order: letters compare without regard to case (a-z and the
/// Latin-1 letters), everything else by byte value. Negative, zero or
/// positive as a sorts before, with or after b.
int CompareEntries(std::string_view a, std::string_view b);

/// Puts name into entries at its sorted place, after any entries that
/// compare equal to it, and returns that place.
int AddEntry(MealEntries& entries, std::string name);

/// Which meal the planner works on, one for the whole run.
struct MealSelection {
    /// The slot (1..28) chosen by the last meal command; 0 before the first.
    int SelectedSlot = 0;
    /// The title of SelectedSlot, the meal window's caption.
    std::string MealTitle;
    /// The slot the open meal window shows; 0 while none is open.
    int OpenSlot = 0;
    /// The working copy of the open slot. Its Count and values are the
    /// meal's; its names only carry a new name on its way into the list.
    nutrition::MealRecord CurrentMeal;
};

/// True for a meal slot 1..28.
bool IsMealSlot(int slot);

/// The meal of a slot 1..28 (the caller checks the number).
nutrition::MealRecord& SlotMeal(nutrition::WeeklyMenu& menu, int slot);
const nutrition::MealRecord& SlotMeal(const nutrition::WeeklyMenu& menu, int slot);

/// Makes current a copy of meal, all 461 bytes, and returns the entries of
/// its list: the names in use in sorted order. A damaged Count is taken
/// within 0..10 (current's Count is set to the number of entries), so the
/// list and the meal always agree.
MealEntries TakeMeal(nutrition::MealRecord& current, const nutrition::MealRecord& meal);

/// Opens the selected slot: OpenSlot becomes SelectedSlot and CurrentMeal
/// a copy of that slot (see TakeMeal). Returns the list's entries; none,
/// and no open slot, when SelectedSlot is not a slot.
MealEntries OpenMeal(MealSelection& selection, const nutrition::WeeklyMenu& menu);

/// Writes the open meal back to its slot: all bytes of CurrentMeal, then the
/// list's entries into name entries 0, 1, ... with Count their number (at
/// most ten are written). Bytes of other name entries stay as CurrentMeal
/// held them. OpenSlot becomes 0. Nothing happens without an open slot.
void WriteBackMeal(MealSelection& selection, nutrition::WeeklyMenu& menu,
                   const MealEntries& entries);

/// Appends food to a meal of fewer than ten foods: its 33-character name
/// goes into name entry Count and into entries at its sorted place, Count
/// grows by one, and the food's values are added. At 0 calories or below
/// the meal's fat becomes 0 and its percent fat stays as it was; otherwise
/// the percent fat is recomputed. Returns the new entry's place, or nothing
/// for a full meal, which is left as it was.
std::optional<int> AppendFood(nutrition::MealRecord& meal, MealEntries& entries,
                              const nutrition::FoodItem& food);

/// The index in foods of the food named by a list entry (the food list's
/// own comparison: a-z match their capitals, 33 characters count).
std::optional<int> FindMealFood(const nutrition::FoodList& foods, std::string_view entry);

/// Removes entry index (0 <= index < size) from the meal. With the entry's
/// food, its values are taken away; at 0 calories or below the meal's fat
/// and percent fat become 0, otherwise the percent fat is recomputed.
/// Without it (null: the food is no longer in the table) the values stay.
/// Count becomes the number of entries left.
void RemoveEntry(nutrition::MealRecord& meal, MealEntries& entries, int index,
                 const nutrition::FoodItem* food);

/// Empties every meal of the week and the working copy: Count, calories,
/// fat, cholesterol and percent fat become 0; the name bytes stay.
void ClearWeek(nutrition::WeeklyMenu& menu, nutrition::MealRecord& current);

} // namespace planner
