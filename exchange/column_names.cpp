/*
 * Maps a header cell to a food column, or to none. The cell is trimmed and lowered, split into a
 * name and perhaps a unit, and the pair is looked up in a constant table. Its entries are lower
 * case and compared exactly, so a new one must be too.
 */
#include "exchange/column_names.h"

#include "exchange/name_text.h"

#include <algorithm>
#include <string>

namespace exchange {
namespace {

// A column's name, and the unit it may carry: "" for none, and whether it
// may also stand without one.
struct KnownName {
    std::string_view Name;
    FoodColumn Column;
    std::string_view Unit;
    bool UnitOptional;
};

constexpr KnownName KnownNames[] = {
    {"name", FoodColumn::Name, "", true},
    {"food", FoodColumn::Name, "", true},
    {"description", FoodColumn::Name, "", true},
    {"calories", FoodColumn::Calories, "kcal", true},
    {"kcal", FoodColumn::Calories, "kcal", true},
    {"energy", FoodColumn::Calories, "kcal", false},
    {"fat", FoodColumn::Fat, "g", true},
    {"total fat", FoodColumn::Fat, "g", true},
    {"cholesterol", FoodColumn::Cholesterol, "mg", true},
};

std::string Lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

std::optional<FoodColumn> Match(std::string_view name, std::string_view unit) {
    for (const KnownName& known : KnownNames) {
        if (known.Name != name) {
            continue;
        }
        // An entry without a unit refuses any given: "name" with "g" fails, as does "energy"
        // alone.
        if (unit.empty() ? known.UnitOptional : (!known.Unit.empty() && unit == known.Unit)) {
            return known.Column;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<FoodColumn> ColumnNamed(std::string_view cell) {
    const std::string text = Lowered(TrimBlanks(cell));
    const std::string_view whole = text;
    if (whole.ends_with(')')) {
        const std::size_t open = whole.rfind('(');
        if (open == std::string_view::npos) {
            return std::nullopt;
        }
        // The text ends in ')', so the length cannot wrap: "fat (g)" has size 7 and open 4,
        // leaving 1.
        const std::string_view unit = TrimBlanks(whole.substr(open + 1, whole.size() - open - 2));
        // Match would take the empty unit of "fat ()" as none given.
        return unit.empty() ? std::nullopt : Match(TrimBlanks(whole.substr(0, open)), unit);
    }
    // The whole text goes first, or "total fat" would split into "total" with unit "fat" and match
    // nothing.
    if (const auto column = Match(whole, "")) {
        return column;
    }
    // "Fat g": the unit after the last blank.
    const std::size_t blank = whole.find_last_of(" \t");
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    return Match(TrimBlanks(whole.substr(0, blank)), whole.substr(blank + 1));
}

} // namespace exchange
