/*
 * Holds a food's extras as editable texts and turns them back into extras. The constructor writes
 * a text for each value present, SetText replaces single texts, and Read parses them in a fixed
 * order, stopping at the first that fails. The extras given at the start are kept unchanged,
 * because Read takes from them what has no field.
 */
#include "nutrientswin/nutrient_edit.h"

#include "nutrition/nutrient_table.h"
#include "nutrition/nutrients.h"
#include "nutrition/thousandths.h"

#include <optional>
#include <string_view>

namespace nutrientswin {
namespace {

std::string_view Trimmed(std::string_view text) {
    // A text of spaces only must end here: substr would throw if given npos as its start.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Not known for a blank text; false in ok for one that is no amount a food
// can have.
std::optional<std::int64_t> ReadAmount(std::string_view text, bool& ok) {
    ok = true;
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    const std::optional<nutrition::Thousandths> value = nutrition::ReadThousandths(trimmed);
    // Amounts are compared in thousandths, so "81.11" is checked as 81110. One out of range is
    // still returned, so callers must look at ok first.
    ok = value && *value >= 0 && *value <= userdb::MaxAmount;
    return value;
}

} // namespace

NutrientEdit::NutrientEdit(const userdb::FoodExtras& extras) : original_(extras) {
    for (const userdb::NutrientAmount& value : extras.Values) {
        texts_[value.Nutrient] = nutrition::ThousandthsText(value.Thousandths);
    }
    // Milligrams are thousandths of a gram, so the same conversion shows 81110 as "81.11".
    if (extras.ServingMilligrams) {
        texts_[ServingField] = nutrition::ThousandthsText(*extras.ServingMilligrams);
    }
}

std::string NutrientEdit::Text(int field) const {
    const auto found = texts_.find(field);
    // A field never set reads as blank, which Read takes as not known.
    return found != texts_.end() ? found->second : std::string();
}

void NutrientEdit::SetText(int field, std::string text) {
    texts_[field] = std::move(text);
}

std::variant<userdb::FoodExtras, BadField> NutrientEdit::Read() const {
    userdb::FoodExtras extras;
    extras.Ndb = original_.Ndb;
    bool ok = true;
    extras.ServingMilligrams = ReadAmount(Text(ServingField), ok);
    if (!ok) {
        return BadField{ServingField};
    }
    for (const nutrition::NutrientDefinition& nutrient : nutrition::AllNutrients) {
        // The data file's three are edited with the food itself.
        if (nutrition::KeepingOf(nutrient) == nutrition::NutrientKeeping::DataFile) {
            continue;
        }
        const std::optional<std::int64_t> value = ReadAmount(Text(nutrient.Number), ok);
        if (!ok) {
            return BadField{nutrient.Number};
        }
        extras.Set(nutrient.Number, value);
    }
    // Values kept for numbers the table does not list stay as they were.
    for (const userdb::NutrientAmount& value : original_.Values) {
        if (nutrition::FindNutrient(value.Nutrient) == nullptr) {
            extras.Set(value.Nutrient, value.Thousandths);
        }
    }
    return extras;
}

} // namespace nutrientswin
