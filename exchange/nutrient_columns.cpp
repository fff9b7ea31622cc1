#include "exchange/nutrient_columns.h"

#include "exchange/name_text.h"

#include <algorithm>
#include <optional>

namespace exchange {
namespace {

using nutrition::NutrientDefinition;

// Other names a header gives a nutrient (lower case), beside the source's
// name and INFOODS tag. A name two nutrients share takes the unit to choose.
struct Synonym {
    int Number;
    std::string_view Name;
};

constexpr Synonym Synonyms[] = {
    {208, "calories"},
    {208, "kcal"},
    {204, "fat"},
    {204, "total fat"},
    {601, "cholesterol"},
    {203, "protein"},
    {205, "carbs"},
    {205, "carbohydrate"},
    {205, "carbohydrates"},
    {205, "total carbohydrate"},
    {205, "total carbs"},
    {291, "fiber"},
    {291, "fibre"},
    {291, "dietary fiber"},
    {291, "dietary fibre"},
    {269, "sugar"},
    {269, "sugars"},
    {269, "total sugars"},
    {606, "sat fat"},
    {606, "saturated fat"},
    {606, "saturated"},
    {605, "trans fat"},
    {645, "monounsaturated fat"},
    {646, "polyunsaturated fat"},
    {301, "calcium"},
    {303, "iron"},
    {304, "magnesium"},
    {305, "phosphorus"},
    {306, "potassium"},
    {307, "sodium"},
    {309, "zinc"},
    {312, "copper"},
    {315, "manganese"},
    {317, "selenium"},
    {313, "fluoride"},
    {401, "vitamin c"},
    {404, "thiamine"},
    {404, "vitamin b1"},
    {405, "vitamin b2"},
    {406, "vitamin b3"},
    {410, "vitamin b5"},
    {415, "vitamin b6"},
    {417, "folate"},
    {421, "choline"},
    {418, "vitamin b12"},
    {418, "vitamin b-12"},
    {320, "vitamin a"},
    {318, "vitamin a"},
    {323, "vitamin e"},
    {328, "vitamin d"},
    {430, "vitamin k"},
    {221, "alcohol"},
    {262, "caffeine"},
};

constexpr std::string_view ServingNames[] = {"serving", "serving weight", "serving size"};

// The spellings of a microgram besides the source's (UTF-8 micro sign).
constexpr std::string_view MicrogramSpellings[] = {"\xCE\xBCg", "mcg", "ug"};
constexpr std::string_view Microgram = "\xC2\xB5g";

std::string CanonicalUnit(std::string_view lowered) {
    for (std::string_view spelling : MicrogramSpellings) {
        if (lowered == spelling) {
            return std::string(Microgram);
        }
    }
    return std::string(lowered);
}

// The nutrients that a lowered name, without its unit, may mean.
std::vector<const NutrientDefinition*> NutrientsNamed(std::string_view name) {
    std::vector<const NutrientDefinition*> found;
    const auto add = [&found](const NutrientDefinition* nutrient) {
        if (nutrient != nullptr && std::find(found.begin(), found.end(), nutrient) == found.end()) {
            found.push_back(nutrient);
        }
    };
    for (const NutrientDefinition& nutrient : nutrition::AllNutrients) {
        if (LowerAscii(nutrient.Name) == name ||
            (!nutrient.Tag.empty() && LowerAscii(nutrient.Tag) == name)) {
            add(&nutrient);
        }
    }
    for (const Synonym& synonym : Synonyms) {
        if (synonym.Name == name) {
            add(nutrition::FindNutrient(synonym.Number));
        }
    }
    return found;
}

// What name with unit ("" for none) names, or nothing when the name is no
// nutrient's or serving's.
std::optional<ExtraColumn> Resolve(std::string_view name, std::string_view unit,
                                   std::string_view shownUnit) {
    ExtraColumn column;
    column.Unit = std::string(shownUnit);
    const std::string canonical = CanonicalUnit(unit);
    if (std::find(std::begin(ServingNames), std::end(ServingNames), name) !=
        std::end(ServingNames)) {
        if (unit.empty()) {
            return std::nullopt;
        }
        column.What = canonical == "g" ? ExtraColumn::Kind::Serving : ExtraColumn::Kind::WrongUnit;
        column.Units = {"g"};
        return column;
    }
    std::vector<const NutrientDefinition*> named = NutrientsNamed(name);
    if (named.empty()) {
        return std::nullopt;
    }
    for (const NutrientDefinition* nutrient : named) {
        column.Units.push_back(nutrient->Unit);
    }
    if (!unit.empty()) {
        std::erase_if(named, [&](const NutrientDefinition* nutrient) {
            return LowerAscii(nutrient->Unit) != canonical;
        });
        if (named.empty()) {
            column.What = ExtraColumn::Kind::WrongUnit;
            return column;
        }
    }
    if (named.size() > 1) {
        column.What = ExtraColumn::Kind::UnitNeeded;
        return column;
    }
    column.What = ExtraColumn::Kind::Nutrient;
    column.Nutrient = named.front();
    column.Units = {named.front()->Unit};
    return column;
}

} // namespace

ExtraColumn ExtraColumnNamed(std::string_view cell) {
    // Read as UTF-8 whatever the file's encoding, so a Latin-1 micro sign
    // is the source's. Lowering keeps every byte in its place, so the unit
    // as written stands at the same place in shown.
    const std::string shown(TrimBlanks(CellForDisplay(cell)));
    const std::string text = LowerAscii(shown);
    const std::string_view whole = text;
    const auto resolve = [&](std::string_view name, std::string_view unit) {
        const std::size_t at = static_cast<std::size_t>(unit.data() - whole.data());
        return Resolve(name, unit, std::string_view(shown).substr(at, unit.size()));
    };
    std::optional<ExtraColumn> column = resolve(whole, whole.substr(whole.size()));
    if (!column && whole.ends_with(')')) {
        // "Energy (kJ)", "Vitamin D (D2 + D3) (µg)": the last parentheses.
        const std::size_t open = whole.rfind('(');
        if (open != std::string_view::npos) {
            const std::string_view unit =
                TrimBlanks(whole.substr(open + 1, whole.size() - open - 2));
            if (!unit.empty()) {
                column = resolve(TrimBlanks(whole.substr(0, open)), unit);
            }
        }
    } else if (!column) {
        // "Protein g": the unit after the last blank.
        if (const std::size_t blank = whole.find_last_of(CellBlanks);
            blank != std::string_view::npos) {
            column = resolve(TrimBlanks(whole.substr(0, blank)), whole.substr(blank + 1));
        }
    }
    return column.value_or(ExtraColumn{});
}

std::string ColumnHeading(const nutrition::NutrientDefinition& nutrient) {
    std::string heading(nutrient.Name);
    heading += " (";
    heading += nutrient.Unit;
    heading += ')';
    return heading;
}

} // namespace exchange
