/*
 * Keeps a meal's record and the sorted list of its food names in step. Opening a slot copies its
 * record into a working meal and builds the list; adding and removing foods change both together,
 * and writing back stores the working meal with the list's names and count. Until then the week's
 * own slot is unchanged. The list, not the record's name entries, is what decides the names of an
 * open meal.
 */
#include "planner/meal_ops.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace planner {

using nutrition::MealRecord;

namespace {

// Letters fold to lower case: A-Z, and the Latin-1 capitals except the
// multiplication sign.
unsigned Folded(char c) {
    // Plain char may be signed, so bytes from 0x80 up are made unsigned before the range checks;
    // 0xC9 then folds to 0xE9.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
        return byte + 0x20u;
    }
    return byte;
}

} // namespace

int CompareEntries(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned x = Folded(a[i]);
        const unsigned y = Folded(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    // All shared characters match here, so the shorter name sorts first: "Rice" comes before "Rice
    // cake".
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

int AddEntry(MealEntries& entries, std::string name) {
    // The binary search relies on entries already being in CompareEntries order, so names should
    // enter the list only through this function.
    const auto place = std::upper_bound(entries.begin(), entries.end(), name,
                                        [](const std::string& key, const std::string& entry) {
                                            return CompareEntries(key, entry) < 0;
                                        });
    // The index is taken before the insertion, which may move the storage and leave place invalid.
    const auto index = place - entries.begin();
    entries.insert(place, std::move(name));
    return static_cast<int>(index);
}

bool IsMealSlot(int slot) {
    return slot >= 1 && slot <= nutrition::MealSlots;
}

MealRecord& SlotMeal(nutrition::WeeklyMenu& menu, int slot) {
    // Slots count from 1 and the array from 0; slot 0 would turn into a huge index, hence the
    // callers' check.
    return menu[static_cast<std::size_t>(slot - 1)];
}

const MealRecord& SlotMeal(const nutrition::WeeklyMenu& menu, int slot) {
    return menu[static_cast<std::size_t>(slot - 1)];
}

MealEntries TakeMeal(MealRecord& current, const MealRecord& meal) {
    current = meal;
    MealEntries entries;
    for (std::string& name : current.NamesInUse()) {
        AddEntry(entries, std::move(name));
    }
    // A file not written by this program may claim any count; from here on
    // the count is the list's.
    current.Count = static_cast<std::int16_t>(entries.size());
    return entries;
}

MealEntries OpenMeal(MealSelection& selection, const nutrition::WeeklyMenu& menu) {
    if (!IsMealSlot(selection.SelectedSlot)) {
        selection.OpenSlot = 0;
        return {};
    }
    selection.OpenSlot = selection.SelectedSlot;
    return TakeMeal(selection.CurrentMeal, SlotMeal(menu, selection.OpenSlot));
}

void WriteBackMeal(MealSelection& selection, nutrition::WeeklyMenu& menu,
                   const MealEntries& entries) {
    if (!IsMealSlot(selection.OpenSlot)) {
        selection.OpenSlot = 0;
        return;
    }
    MealRecord& slot = SlotMeal(menu, selection.OpenSlot);
    slot = selection.CurrentMeal;
    slot.Count = 0;
    for (const std::string& entry : entries) {
        // Name entries run from 0 to MaxCount - 1, so writing stops once Count reaches the limit
        // and further list entries are dropped.
        if (slot.Count == MealRecord::MaxCount) {
            break;
        }
        slot.SetName(slot.Count, entry);
        ++slot.Count;
    }
    selection.OpenSlot = 0;
}

std::optional<int> AppendFood(MealRecord& meal, MealEntries& entries,
                              const nutrition::FoodItem& food) {
    if (meal.Count >= MealRecord::MaxCount) {
        return std::nullopt;
    }
    const std::string name(food.Name());
    // Count still has its old value here and so points at the first free name entry; it grows only
    // after the name is stored.
    meal.SetName(meal.Count, name);
    const int place = AddEntry(entries, name);
    ++meal.Count;
    meal.Values = nutrition::Add(meal.Values, food.Values());
    // A meal that ends at 0 calories or below keeps the percent fat it had.
    if (meal.Values.Calories <= 0) {
        meal.Values.Fat = {};
    } else {
        meal.PercentFat = nutrition::PercentFatOf(meal.Values);
    }
    return place;
}

std::optional<int> FindMealFood(const nutrition::FoodList& foods, std::string_view entry) {
    // The entry is cut to the length a record can hold before the search, and substr accepts
    // shorter names as they are.
    const auto found = foods.Search(entry.substr(0, MealRecord::NameLength));
    if (!found.Found) {
        return std::nullopt;
    }
    return found.Index;
}

void RemoveEntry(MealRecord& meal, MealEntries& entries, int index,
                 const nutrition::FoodItem* food) {
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        return;
    }
    // A food gone from the table leaves nothing to take away: its values
    // stay in the meal's sums.
    if (food != nullptr) {
        // The sums are reduced first because the percent fat is computed from what remains.
        meal.Values = nutrition::Subtract(meal.Values, food->Values());
        if (meal.Values.Calories <= 0) {
            meal.Values.Fat = {};
            meal.PercentFat = {};
        } else {
            meal.PercentFat = nutrition::PercentFatOf(meal.Values);
        }
    }
    entries.erase(entries.begin() + index);
    // The record's name entries are not shifted to close the gap; WriteBackMeal later rewrites
    // them from the list.
    meal.Count = static_cast<std::int16_t>(entries.size());
}

void ClearWeek(nutrition::WeeklyMenu& menu, MealRecord& current) {
    const auto clear = [](MealRecord& meal) {
        meal.Count = 0;
        meal.Values = {};
        meal.PercentFat = {};
    };
    std::for_each(menu.begin(), menu.end(), clear);
    // The working copy lies outside the week, so it is cleared separately; otherwise it would keep
    // its old sums.
    clear(current);
}

} // namespace planner
