/*
 * Gathers three source tables into one map keyed by food number. ReadSourceFoods loads the files
 * and passes their texts to ParseSourceFoods, which parses all three before it fills the map.
 * ReadFoods has to run first, because it creates the empty entries that ReadWeights and ReadValues
 * look up and fill in. The first error stops the work and leaves the map empty, and amounts stay
 * in the source's own text, so nothing is rounded here.
 */
#include "tools/source_foods.h"

#include "nutrition/exact_decimal.h"
#include "nutrition/file_io.h"
#include "reference/source_table.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace tools {
namespace {

// Compared with the nutrient cell as text, so the spelling has to match exactly: "0208" would be
// skipped.
constexpr std::string_view Calories = "208";
constexpr std::string_view Fat = "204";
constexpr std::string_view Cholesterol = "601";

// Name heads the error messages. Rows is optional only because Parse returns it that way; Read
// never hands out a Table without rows, so the functions below dereference it unchecked.
struct Table {
    std::string Name;
    std::optional<reference::SourceTable> Rows;
};

// The columns of table named, in order; empty with error set when one is missing.
template <std::size_t N>
std::optional<std::array<std::size_t, N>>
ColumnsOf(const Table& table, const std::array<std::string_view, N>& names, std::string& error) {
    std::array<std::size_t, N> columns{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto column = table.Rows->Column(names[i]);
        if (!column) {
            // The 1 stands for the header line, as in: weights.tsv:1: no column "seq".
            error = table.Name + ":1: no column \"" + std::string(names[i]) + "\"";
            return std::nullopt;
        }
        columns[i] = *column;
    }
    return columns;
}

// Uses the table's own line for the row, since row counts from 0 and leaves out the header.
std::string At(const Table& table, std::size_t row) {
    return table.Name + ":" + std::to_string(table.Rows->Line(row)) + ": ";
}

// Both strings are taken by value and moved on, so a large table is not copied again. The name is
// moved only after the last error that needs it.
std::optional<Table> Read(std::string name, std::string text, std::string& error) {
    std::string why;
    auto rows = reference::SourceTable::Parse(std::move(text), &why);
    if (!rows) {
        error = name + ": " + why;
        return std::nullopt;
    }
    return Table{std::move(name), std::move(rows)};
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const auto bytes = nutrition::ReadWholeFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

bool ReadFoods(const Table& table, SourceFoods& foods, std::string& error) {
    const auto columns = ColumnsOf<1>(table, {"ndb"}, error);
    if (!columns) {
        return false;
    }
    for (std::size_t row = 0; row < table.Rows->RowCount(); ++row) {
        // emplace keeps the entry already there, so a number listed twice still gives one food.
        foods.emplace(std::string(table.Rows->Field(row, (*columns)[0])), SourceFood{});
    }
    return true;
}

bool ReadWeights(const Table& table, SourceFoods& foods, std::string& error) {
    const auto columns = ColumnsOf<5>(table, {"ndb", "seq", "amount", "measure", "grams"}, error);
    if (!columns) {
        return false;
    }
    const auto& [ndb, seq, amount, measure, grams] = *columns;
    for (std::size_t row = 0; row < table.Rows->RowCount(); ++row) {
        // The map's std::less<> lets find take the cell's view without building a string for each
        // row.
        const auto food = foods.find(table.Rows->Field(row, ndb));
        if (food == foods.end()) {
            error = At(table, row) + "food " + std::string(table.Rows->Field(row, ndb)) +
                    " is not in foods.tsv";
            return false;
        }
        const auto seqText = table.Rows->Field(row, seq);
        const std::optional<std::int64_t> number = nutrition::ReadWholeNumber(seqText);
        // The measure number is read as 64 bits but used as an int key, so the range is checked
        // before the cast: 2147483648 is refused here instead of changing value.
        if (!number || *number <= 0 || *number > std::numeric_limits<int>::max()) {
            error = At(table, row) + "measure number \"" + std::string(seqText) +
                    "\" is not a number above zero";
            return false;
        }
        // emplace does not overwrite, and its second result is false when the key exists. A second
        // measure 1 for food 01001 is therefore caught as an error, not silently dropped.
        const bool fresh = food->second.Measures
                               .emplace(static_cast<int>(*number),
                                        SourceMeasure{std::string(table.Rows->Field(row, amount)),
                                                      std::string(table.Rows->Field(row, measure)),
                                                      std::string(table.Rows->Field(row, grams))})
                               .second;
        if (!fresh) {
            error = At(table, row) + "food " + food->first + " has measure " +
                    std::string(seqText) + " twice";
            return false;
        }
    }
    return true;
}

bool ReadValues(const Table& table, SourceFoods& foods, std::string& error) {
    const auto columns = ColumnsOf<3>(table, {"ndb", "nutrient", "per_100g"}, error);
    if (!columns) {
        return false;
    }
    const auto& [ndb, nutrient, per100g] = *columns;
    for (std::size_t row = 0; row < table.Rows->RowCount(); ++row) {
        const auto number = table.Rows->Field(row, nutrient);
        // Other nutrients are passed over before the food is looked up, so an unknown food is an
        // error only on a row with one of these three.
        if (number != Calories && number != Fat && number != Cholesterol) {
            continue;
        }
        const auto food = foods.find(table.Rows->Field(row, ndb));
        if (food == foods.end()) {
            error = At(table, row) + "food " + std::string(table.Rows->Field(row, ndb)) +
                    " is not in foods.tsv";
            return false;
        }
        // Picks the field to fill by reference: a row 01001, 204, 81.11 sets Fat of food 01001 to
        // "81.11". A later row for the same pair replaces the earlier one, and a nutrient with no
        // row stays without a value.
        auto& value = number == Calories ? food->second.Calories
                      : number == Fat    ? food->second.Fat
                                         : food->second.Cholesterol;
        value = std::string(table.Rows->Field(row, per100g));
    }
    return true;
}

} // namespace

SourceReading ParseSourceFoods(std::string foods, std::string weights, std::string values) {
    SourceReading reading;
    auto foodTable = Read("foods.tsv", std::move(foods), reading.Error);
    // Each table is parsed only if the one before it was, so Error holds the first failure and is
    // not overwritten by a later one.
    auto weightTable =
        foodTable ? Read("weights.tsv", std::move(weights), reading.Error) : std::nullopt;
    auto valueTable =
        weightTable ? Read("values.tsv", std::move(values), reading.Error) : std::nullopt;
    // valueTable can hold a value only when the other two do, so this one test covers all three.
    if (!valueTable || !ReadFoods(*foodTable, reading.Foods, reading.Error) ||
        !ReadWeights(*weightTable, reading.Foods, reading.Error) ||
        !ReadValues(*valueTable, reading.Foods, reading.Error)) {
        // Drops foods that are only partly filled; callers tell failure by Error, not by an empty
        // map.
        reading.Foods.clear();
    }
    return reading;
}

SourceReading ReadSourceFoods(const std::filesystem::path& folder) {
    std::array<std::string, 3> texts;
    // The order must match the parameters of ParseSourceFoods. All three are strings, so a swap
    // would still compile.
    const char* const names[] = {"foods.tsv", "weights.tsv", "values.tsv"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto text = ReadFile(folder / names[i]);
        if (!text) {
            // Names the full path, whereas errors found while parsing carry just the file name.
            return {{}, (folder / names[i]).string() + ": cannot be read"};
        }
        texts[i] = std::move(*text);
    }
    return ParseSourceFoods(std::move(texts[0]), std::move(texts[1]), std::move(texts[2]));
}

} // namespace tools
