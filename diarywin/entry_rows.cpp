/*
 * Judges how a logged entry's food compares with the food list now, and builds the entry's line of
 * text. The entry's name is looked up in the list, then a fresh snapshot of the food found is set
 * against the one the entry holds. The row text takes the resulting standing as an argument and
 * only picks its mark by it. The amounts and values shown are worked out from the entry, not from
 * the list.
 */
#include "diarywin/entry_rows.h"

#include "nutrientswin/food_nutrients.h"
#include "resources/diary_window_strings.h"
#include "userdb/food_snapshot.h"

#include "diary/entry_values.h"
#include "nutrition/food_list.h"
#include "nutrition/nutrient_table.h"
#include "nutrition/thousandths.h"

namespace diarywin {
namespace {

using namespace resources;

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// Bytes outside a-z pass unchanged, so accented letters match only in the same case.
char Folded(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Folded(a[i]) != Folded(b[i])) {
            return false;
        }
    }
    return true;
}

// The nutrient must be one FindNutrient knows, as its result is dereferenced unchecked. An unknown
// value gets words, so it can't be mistaken for 0.
QString ValueText(const diary::Entry& entry, int nutrient) {
    const nutrition::NutrientAmount value = diary::ValueOf(entry, nutrient);
    if (!value) {
        return Text(EntryNotKnown);
    }
    return QString::fromStdString(
        nutrition::ShownText(*value, nutrition::FindNutrient(nutrient)->Decimals));
}

} // namespace

std::optional<int> FoodIndexOf(const nutrition::FoodList& foods, std::string_view name) {
    // With duplicate names the first food in list order wins.
    for (int index = 0; index < foods.Count(); ++index) {
        if (SameName(userdb::EntryNameOf(foods.At(index)), name)) {
            return index;
        }
    }
    return std::nullopt;
}

FoodStanding StandingOf(const diary::Entry& entry, const nutrition::FoodList& foods,
                        nutrientswin::FoodNutrients& values) {
    const std::optional<int> index = FoodIndexOf(foods, entry.Name);
    if (!index) {
        return FoodStanding::NotInList;
    }
    const nutrition::FoodItem& food = foods.At(*index);
    const userdb::Answer<nutrientswin::FoodValues> now = values.ValuesOf(food);
    // When the read failed the snapshot is built with empty extras, so comparing it whole could
    // report a change that never happened.
    const diary::FoodSnapshot current =
        userdb::SnapshotOf(food, now.Ok() ? now.Value.Extras : userdb::FoodExtras{});
    if (!now.Ok()) {
        // Only the three are sure: the others are compared with nothing.
        for (const int nutrient :
             {userdb::CaloriesNutrient, userdb::FatNutrient, userdb::CholesterolNutrient}) {
            if (diary::PerServingOf(current, nutrient) !=
                diary::PerServingOf(entry.Food, nutrient)) {
                return FoodStanding::Changed;
            }
        }
        return FoodStanding::Same;
    }
    // A new serving weight alone also counts as a change.
    const bool same = current.PerServing == entry.Food.PerServing &&
                      current.ServingGrams == entry.Food.ServingGrams;
    return same ? FoodStanding::Same : FoodStanding::Changed;
}

QString AmountText(const diary::Amount& amount) {
    const QString number = QString::fromStdString(nutrition::ThousandthsText(amount.Value));
    if (amount.Unit == diary::AmountUnit::Grams) {
        return Text(EntryGrams).arg(number);
    }
    // Amounts are in thousandths: 1000 is exactly one serving and takes the singular, 2500 goes
    // through the plural text.
    return amount.Value == 1000 ? Text(EntryServingOne) : Text(EntryServings).arg(number);
}

QString EntryRowText(const diary::Entry& entry, FoodStanding standing) {
    const QString mark = standing == FoodStanding::Changed     ? Text(EntryFoodChanged)
                         : standing == FoodStanding::NotInList ? Text(EntryFoodGone)
                                                               : QString();
    // One arg call fills all places in a single pass, so a "%1" inside a food's name stays as
    // typed.
    return Text(EntryRow).arg(
        QString::fromLatin1(entry.Name.data(), static_cast<qsizetype>(entry.Name.size())),
        AmountText(entry.Eaten), ValueText(entry, userdb::CaloriesNutrient),
        ValueText(entry, userdb::FatNutrient), ValueText(entry, userdb::CholesterolNutrient), mark);
}

} // namespace diarywin
