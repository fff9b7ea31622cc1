#include "mainwin/item_edit.h"

#include "nutrition/food_item.h"
#include "nutrition/text_forms.h"

#include <algorithm>
#include <string>

namespace mainwin {
namespace {

// The fields show numbers right-aligned with blanks; a blank anywhere counts
// as a zero digit, so "1 5" is 105 and "12 " is 120.
std::string AsDigits(std::string_view text) {
    std::string digits(text);
    std::replace(digits.begin(), digits.end(), ' ', '0');
    return digits.empty() ? std::string("0") : digits;
}

// Whether a food other than the one at except has the name key. Every food is
// looked at, not only those a halving search would meet: a data file may hold
// foods out of order or with equal names.
bool NameTakenByAnother(const nutrition::FoodList& foods, std::string_view key, int except) {
    for (int i = 0; i < foods.Count(); ++i) {
        if (i != except && foods.Compare(foods.At(i), key) == 0) {
            return true;
        }
    }
    return false;
}

void SelectAtTop(PaneSelection& selection, int index, int count) {
    selection.Select(index, count);
    selection.TopRow = selection.SelectedIndex;
    selection.ApplyTopRowRule(count);
}

} // namespace

std::optional<nutrition::NutrientValues>
ReadItemNumbers(std::string_view calories, std::string_view fat, std::string_view cholesterol) {
    const auto caloriesValue = nutrition::TextToInt16(AsDigits(calories));
    const auto fatReading = nutrition::TextToReal(AsDigits(fat));
    const auto cholesterolValue = nutrition::TextToInt16(AsDigits(cholesterol));
    if (!caloriesValue || fatReading.Position != 0 || !cholesterolValue) {
        return std::nullopt;
    }
    return nutrition::NutrientValues{*caloriesValue, fatReading.Value, *cholesterolValue};
}

ItemOutcome AddOrReplaceItem(ItemDialogMode mode, nutrition::FoodList& foods,
                             PaneSelection& selection, std::string_view name,
                             const nutrition::NutrientValues& values) {
    return AddOrReplaceItem(
        mode, foods, selection,
        nutrition::FoodItem::Make(name.substr(0, nutrition::FoodItem::NameLength), values.Calories,
                                  values.Fat, values.Cholesterol));
}

ItemOutcome AddOrReplaceItem(ItemDialogMode mode, nutrition::FoodList& foods,
                             PaneSelection& selection, const nutrition::FoodItem& item) {
    const bool replacing = mode == ItemDialogMode::Edit;
    if (replacing) {
        if (selection.SelectedItem(foods) == nullptr) {
            return ItemOutcome::NoSelection;
        }
        // Removing the old food first and letting the insert refuse the new
        // one would lose the food: refuse before anything changes.
        if (NameTakenByAnother(foods, item.Name(), selection.SelectedIndex)) {
            return ItemOutcome::NameInUse;
        }
        // A name equal by the list's comparison keeps the food's place, also
        // in a list a data file left out of order: other foods keep theirs.
        if (foods.Compare(foods.At(selection.SelectedIndex), item.Name()) == 0) {
            foods.ReplaceAt(selection.SelectedIndex, item);
            SelectAtTop(selection, selection.SelectedIndex, foods.Count());
            return ItemOutcome::Replaced;
        }
        foods.AtDelete(selection.SelectedIndex);
    }
    // With no other food of that name, and room made by the removal, an
    // edited food always goes back in.
    const auto inserted = foods.Insert(item);
    if (inserted == nutrition::FoodList::InsertResult::Full) {
        return ItemOutcome::ListFull;
    }
    SelectAtTop(selection, foods.Search(item.Name()).Index, foods.Count());
    if (replacing) {
        return ItemOutcome::Replaced;
    }
    return inserted == nutrition::FoodList::InsertResult::Inserted ? ItemOutcome::Added
                                                                   : ItemOutcome::AlreadyListed;
}

ItemOutcome DeleteSelectedItem(nutrition::FoodList& foods, PaneSelection& selection) {
    if (selection.SelectedItem(foods) == nullptr) {
        return ItemOutcome::NoSelection;
    }
    foods.AtDelete(selection.SelectedIndex);
    // Select keeps the index within the shorter list: deleting the last food
    // selects the one before it.
    selection.Select(selection.SelectedIndex, foods.Count());
    return ItemOutcome::Deleted;
}

} // namespace mainwin
