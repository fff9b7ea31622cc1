/*
 * Turns the text of a food table into entries with worked-out values, collecting an error for each
 * line it refuses. ParseFoodTable finds the header first, then hands each food line to ReadFood,
 * which checks the fields in order and looks the food up in the source. The helpers return an
 * error text, or nothing on success. A bad header ends the reading, while a bad food line costs
 * only itself.
 */
#include "tools/food_table.h"

#include "nutrition/blanks.h"
#include "nutrition/food_item.h"
#include "nutrition/food_name.h"
#include "nutrition/text_forms.h"
#include "nutrition/text_split.h"
#include "reference/serving_values.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>

namespace tools {
namespace {

constexpr std::string_view Blanks = " \t";
constexpr std::array<std::string_view, 4> NeededColumns = {"name", "ndb", "seq", "count"};
// Weights are kept to a hundredth of a gram, finer than any measure's grams.
constexpr int GramsDecimals = 2;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Returns the first fault found, or nothing for a usable name. The empty test has to come first,
// because front() and back() need at least one character.
std::optional<std::string> CheckName(std::string_view name) {
    if (name.empty()) {
        return "name is empty";
    }
    if (name.front() == ' ') {
        return "name starts with a blank";
    }
    // The list pads names with blanks: a trailing one would make two names one.
    if (name.back() == ' ') {
        return "name ends with a blank";
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c > 0x7E) {
            return "name holds a character that is not plain printable ASCII (character " +
                   std::to_string(i + 1) + ")";
        }
    }
    // All bytes are ASCII by now, so the size in bytes is the number of characters.
    if (name.size() > nutrition::FoodItem::NameLength) {
        return "name is " + std::to_string(name.size()) + " characters long; at most " +
               std::to_string(nutrition::FoodItem::NameLength) + " fit";
    }
    return std::nullopt;
}

// A Position other than 0 is taken as text that is not a number. Zero passes, since it stands for
// 100 g.
std::optional<int> ReadSeq(std::string_view text) {
    const auto seq = nutrition::TextToInt(text);
    if (seq.Position != 0 || seq.Value < 0) {
        return std::nullopt;
    }
    return seq.Value;
}

// Where each needed column stands in a line's fields.
struct Header {
    // Goes by the order of NeededColumns: 0 is name, 1 ndb, 2 seq, 3 count. For a header "seq,
    // name, ndb, count" it holds 1, 2, 0, 3.
    std::array<std::size_t, NeededColumns.size()> Columns{};
    std::size_t Width = 0;
};

std::optional<std::string> ReadHeader(std::string_view line, Header& header) {
    const auto fields = nutrition::SplitAt(line, '\t');
    header.Width = fields.size();
    for (std::size_t i = 0; i < NeededColumns.size(); ++i) {
        // The match is exact, case and blanks included, and the first of two columns with the same
        // name is used.
        const auto found = std::find(fields.begin(), fields.end(), NeededColumns[i]);
        if (found == fields.end()) {
            return "the header names no column \"" + std::string(NeededColumns[i]) +
                   "\" (it needs name, ndb, seq and count, separated by tabs)";
        }
        header.Columns[i] = static_cast<std::size_t>(found - fields.begin());
    }
    return std::nullopt;
}

// The serving's weight as the reference tables measure it.
std::optional<std::string> FindWeight(const SourceFood& food, const FoodTableEntry& entry,
                                      reference::ServingWeight& weight) {
    // No measure is looked up here: the count is of 100 g portions, so "0.5" means 50 g.
    if (entry.Seq == 0) {
        weight = {entry.Count, "100", "1"};
        return std::nullopt;
    }
    const auto measure = food.Measures.find(entry.Seq);
    if (measure == food.Measures.end()) {
        return "food " + entry.Ndb + " has no measure " + std::to_string(entry.Seq) +
               " in weights.tsv";
    }
    weight = {entry.Count, measure->second.Grams, measure->second.Amount};
    return std::nullopt;
}

// Gathers all the missing values before answering, so that one error names them together, as in
// "energy (208), fat (204)". A value of "0" is present; only an empty optional is missing.
std::optional<std::string> MissingValues(const SourceFood& food, const std::string& ndb) {
    std::string missing;
    const std::pair<const std::optional<std::string>*, const char*> values[] = {
        {&food.Calories, "energy (208)"},
        {&food.Fat, "fat (204)"},
        {&food.Cholesterol, "cholesterol (601)"}};
    for (const auto& [value, what] : values) {
        if (!*value) {
            missing += (missing.empty() ? "" : ", ") + std::string(what);
        }
    }
    if (missing.empty()) {
        return std::nullopt;
    }
    return "food " + ndb + " has no " + missing + " in values.tsv";
}

// Fills entry step by step, so after an error it is left partly filled and the caller must drop
// it. The order matters: later steps use what earlier ones checked.
std::optional<std::string> ReadFood(const std::vector<std::string_view>& fields,
                                    const Header& header, const SourceFoods& source,
                                    FoodTableEntry& entry) {
    // Must come before any use of field(), which indexes without a check; the columns are known to
    // lie only within the header's width.
    if (fields.size() != header.Width) {
        return "expected " + std::to_string(header.Width) +
               " tab-separated fields as the header names, found " + std::to_string(fields.size());
    }
    const auto field = [&](std::size_t i) { return fields[header.Columns[i]]; };
    if (auto error = CheckName(field(0))) {
        return error;
    }
    entry.Name = std::string(field(0));
    entry.Ndb = std::string(field(1));
    const auto food = source.find(entry.Ndb);
    if (food == source.end()) {
        return "food " + Quoted(entry.Ndb) + " is not in foods.tsv";
    }
    const auto seq = ReadSeq(field(2));
    if (!seq) {
        return "seq " + Quoted(field(2)) + " is not a measure number (0 for 100 g)";
    }
    entry.Seq = *seq;
    entry.Count = std::string(field(3));
    reference::ServingWeight weight;
    if (auto error = FindWeight(food->second, entry, weight)) {
        return error;
    }
    // Has to pass before the three optionals are dereferenced for ServingValuesFor below.
    if (auto error = MissingValues(food->second, entry.Ndb)) {
        return error;
    }
    entry.Grams = reference::ServingGramsText(weight, GramsDecimals);
    // Text with nothing but zeros and points, or no text, is no weight: "0.00" is refused, while
    // "0.05" passes because of its 5.
    if (entry.Grams.find_first_not_of("0.") == std::string::npos) {
        return "count " + Quoted(entry.Count) + " is not a decimal number above zero";
    }
    const auto result = reference::ServingValuesFor(
        {*food->second.Calories, *food->second.Fat, *food->second.Cholesterol}, weight);
    if (!result.Values) {
        return result.Error;
    }
    entry.Calories = result.Values->Calories;
    entry.Fat = result.Values->Fat;
    entry.Cholesterol = result.Values->Cholesterol;
    return std::nullopt;
}

} // namespace

FoodTable ParseFoodTable(std::string_view text, const SourceFoods& source) {
    FoodTable table;
    std::optional<Header> header;
    // Folded name -> the line that used it first.
    std::map<std::string, int> seen;
    // Counts blank and comment lines too, so that errors give the line's place in the whole text.
    int lineNumber = 0;
    for (const std::string_view line : nutrition::LinesOf(text)) {
        ++lineNumber;
        // The blank test comes first because front() needs a character. Only a # in the very first
        // place makes a comment; after a leading blank it does not.
        if (nutrition::Trim(line, Blanks).empty() || line.front() == '#') {
            continue;
        }
        if (!header) {
            header.emplace();
            // Without the columns no later line can be read, so this one error is the whole
            // result.
            if (auto error = ReadHeader(line, *header)) {
                table.Errors.push_back({lineNumber, *error});
                return table;
            }
            continue;
        }
        FoodTableEntry food;
        food.Line = lineNumber;
        if (auto error = ReadFood(nutrition::SplitAt(line, '\t'), *header, source, food)) {
            table.Errors.push_back({lineNumber, *error});
            continue;
        }
        const auto [place, fresh] = seen.emplace(nutrition::FoldedNameText(food.Name), lineNumber);
        if (!fresh) {
            table.Errors.push_back({lineNumber, "name " + Quoted(food.Name) +
                                                    " is already used on line " +
                                                    std::to_string(place->second) +
                                                    " (names are compared ignoring case)"});
            continue;
        }
        table.Foods.push_back(std::move(food));
    }
    // Reached without a header when the text has only blank and comment lines or none; the error
    // then carries the number of the last line read.
    if (!header) {
        table.Errors.push_back({lineNumber, "the table has no header line"});
    }
    return table;
}

} // namespace tools
