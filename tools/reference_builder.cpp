#include "tools/reference_builder.h"

#include "reference/exact_decimal.h"
#include "reference/reference_file.h"
#include "reference/reference_schema.h"
#include "reference/sqlite_handles.h"
#include "tools/tsv_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace tools {

namespace fs = std::filesystem;
using reference::Statement;

namespace {

/// A source table with the columns the build reads, found by header name.
struct Source {
    fs::path Path;
    TsvTable Table;
    std::vector<std::size_t> Columns;
};

std::optional<Source> ReadSource(const fs::path& path, std::initializer_list<const char*> names,
                                 std::vector<std::string>& errors) {
    Source source{path, TsvTable(path), {}};
    if (!source.Table.Error().empty()) {
        errors.push_back(source.Table.Error());
        return std::nullopt;
    }
    for (const char* name : names) {
        const auto column = source.Table.Column(name);
        if (!column) {
            errors.push_back(path.string() + ": no column named " + name);
            return std::nullopt;
        }
        source.Columns.push_back(*column);
    }
    return source;
}

std::string_view Cell(const Source& s, std::size_t row, std::size_t column) {
    return s.Table.Cell(row, s.Columns[column]);
}

std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return folded;
}

/// Each food row's place: plain foods before branded, then by name (a-z
/// folded to capitals, then as typed), then by number.
std::vector<std::size_t> FoodOrder(const Source& foods) {
    struct Key {
        bool Branded;
        std::string Folded;
        std::string_view Name;
        std::string_view Ndb;
    };
    std::vector<Key> keys;
    for (std::size_t r = 0; r < foods.Table.RowCount(); ++r) {
        keys.push_back({!Cell(foods, r, 3).empty(), Folded(Cell(foods, r, 2)), Cell(foods, r, 2),
                        Cell(foods, r, 0)});
    }
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Key& x = keys[a];
        const Key& y = keys[b];
        return std::tie(x.Branded, x.Folded, x.Name, x.Ndb) <
               std::tie(y.Branded, y.Folded, y.Name, y.Ndb);
    });
    return order;
}

std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::string Where(const fs::path& path, std::size_t line) {
    return path.string() + ':' + std::to_string(line) + ": ";
}

class Builder {
public:
    Builder(sqlite3* db, std::vector<std::string>& errors) : db_(db), errors_(errors) {}

    bool Run(const std::string& sql) {
        const auto message = reference::Execute(db_, sql.c_str());
        if (!message.empty()) {
            errors_.push_back(sql.substr(0, 40) + "...: " + message);
        }
        return message.empty();
    }

    /// Inserts every row of a source, its cells bound in the order of the
    /// source's columns; integer columns (by index) as numbers.
    bool InsertRows(const Source& source, const char* sql, std::initializer_list<int> integers) {
        Statement insert(db_, sql);
        if (!insert.Ok()) {
            return Failed(sql);
        }
        for (std::size_t r = 0; r < source.Table.RowCount(); ++r) {
            if (!InsertRow(insert, source, r, integers)) {
                return false;
            }
        }
        return true;
    }

    bool InsertRow(Statement& insert, const Source& source, std::size_t r,
                   std::initializer_list<int> integers, int firstParameter = 1) {
        for (std::size_t c = 0; c < source.Columns.size(); ++c) {
            const auto text = Cell(source, r, c);
            const int parameter = firstParameter + static_cast<int>(c);
            if (std::find(integers.begin(), integers.end(), static_cast<int>(c)) !=
                integers.end()) {
                const auto number = WholeNumber(text);
                if (!number) {
                    errors_.push_back(Where(source.Path, source.Table.LineOf(r)) +
                                      "not a whole number: " + std::string(text));
                    return false;
                }
                insert.Bind(parameter, *number);
            } else {
                insert.Bind(parameter, text);
            }
        }
        const int step = insert.Step();
        insert.Reset();
        if (step != SQLITE_DONE) {
            errors_.push_back(Where(source.Path, source.Table.LineOf(r)) + sqlite3_errmsg(db_));
            return false;
        }
        return true;
    }

    bool Failed(const char* what) {
        errors_.push_back(std::string(what).substr(0, 40) + "...: " + sqlite3_errmsg(db_));
        return false;
    }

    sqlite3* Db() const { return db_; }

private:
    sqlite3* db_;
    std::vector<std::string>& errors_;
};

/// A measure's weight and amount, by food number and seq.
using MeasureMap = std::map<std::pair<std::string_view, std::int64_t>,
                            std::pair<reference::Fraction, reference::Fraction>>;

bool InsertShipped(Builder& builder, const fs::path& path, const Source& shipped,
                   const std::map<std::string_view, std::size_t>& foods, const MeasureMap& measures,
                   std::vector<std::string>& errors) {
    Statement insert(builder.Db(), "INSERT INTO shipped_food(line, name, ndb, seq, count, grams) "
                                   "VALUES (?, ?, ?, ?, ?, ?)");
    if (!insert.Ok()) {
        return builder.Failed("INSERT INTO shipped_food");
    }
    for (std::size_t r = 0; r < shipped.Table.RowCount(); ++r) {
        const auto line = shipped.Table.LineOf(r);
        const auto ndb = Cell(shipped, r, 1);
        const auto seqText = Cell(shipped, r, 2);
        const auto count = reference::ParseDecimal(Cell(shipped, r, 3));
        const auto seq = reference::ParseDecimal(seqText, 4);
        if (!foods.contains(ndb)) {
            errors.push_back(Where(path, line) + "the source has no food " + std::string(ndb));
            continue;
        }
        if (!seq || seq->Denominator != 1) {
            errors.push_back(Where(path, line) +
                             "seq is not a whole number: " + std::string(seqText));
            continue;
        }
        if (!count || count->Numerator == 0) {
            errors.push_back(Where(path, line) +
                             "count is not a positive number: " + std::string(Cell(shipped, r, 3)));
            continue;
        }
        reference::Fraction grams{100, 1};
        const auto seqNumber = static_cast<std::int64_t>(seq->Numerator);
        if (seqNumber != 0) {
            const auto measure = measures.find({ndb, seqNumber});
            if (measure == measures.end()) {
                errors.push_back(Where(path, line) + "food " + std::string(ndb) +
                                 " has no measure " + std::string(seqText));
                continue;
            }
            grams = reference::Divide(measure->second.first, measure->second.second);
        }
        grams = reference::Multiply(grams, *count);
        insert.Bind(1, static_cast<std::int64_t>(line));
        insert.Bind(2, Cell(shipped, r, 0));
        insert.Bind(3, ndb);
        insert.Bind(4, seqNumber);
        insert.Bind(5, Cell(shipped, r, 3));
        insert.BindReal(6, static_cast<double>(grams.Numerator) /
                               static_cast<double>(grams.Denominator));
        const int step = insert.Step();
        insert.Reset();
        if (step != SQLITE_DONE) {
            errors.push_back(Where(path, line) + sqlite3_errmsg(builder.Db()));
        }
    }
    return errors.empty();
}

bool Fill(Builder& builder, const fs::path& sourceFolder, const fs::path& shippedTable,
          std::vector<std::string>& errors) {
    const auto groups = ReadSource(sourceFolder / "groups.tsv", {"group", "name"}, errors);
    const auto nutrients =
        ReadSource(sourceFolder / "nutrients.tsv",
                   {"nutrient", "unit", "tag", "name", "decimals", "order"}, errors);
    const auto foods =
        ReadSource(sourceFolder / "foods.tsv",
                   {"ndb", "group", "long_name", "manufacturer", "short_name", "common_name",
                    "refuse", "refuse_percent", "scientific_name", "n_factor", "protein_factor",
                    "fat_factor", "carbohydrate_factor"},
                   errors);
    const auto weights = ReadSource(sourceFolder / "weights.tsv",
                                    {"ndb", "seq", "amount", "measure", "grams"}, errors);
    const auto values =
        ReadSource(sourceFolder / "values.tsv", {"ndb", "nutrient", "per_100g"}, errors);
    const auto shipped = ReadSource(shippedTable, {"name", "ndb", "seq", "count"}, errors);
    if (!errors.empty()) {
        return false;
    }

    if (!builder.Run(reference::ReferenceSchema) || !builder.Run("BEGIN") ||
        !builder.InsertRows(*groups, "INSERT INTO food_group(id, name) VALUES (?, ?)", {}) ||
        !builder.InsertRows(*nutrients,
                            "INSERT INTO nutrient(number, unit, tag, name, decimals, "
                            "display_order) VALUES (?, ?, ?, ?, ?, ?)",
                            {0, 4, 5})) {
        return false;
    }

    Statement food(builder.Db(),
                   "INSERT INTO food(place, ndb, group_id, long_name, manufacturer, short_name, "
                   "common_name, refuse, refuse_percent, scientific_name, n_factor, "
                   "protein_factor, fat_factor, carbohydrate_factor) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    if (!food.Ok()) {
        return builder.Failed("INSERT INTO food");
    }
    std::map<std::string_view, std::size_t> foodRows;
    std::int64_t place = 0;
    for (const std::size_t r : FoodOrder(*foods)) {
        food.Bind(1, place++);
        if (!builder.InsertRow(food, *foods, r, {}, 2)) {
            return false;
        }
        foodRows.emplace(Cell(*foods, r, 0), r);
    }

    if (!builder.InsertRows(*weights,
                            "INSERT INTO measure(ndb, seq, amount, measure, grams) "
                            "VALUES (?, ?, ?, ?, ?)",
                            {1}) ||
        !builder.InsertRows(
            *values, "INSERT INTO nutrient_value(ndb, nutrient, per_100g) VALUES (?, ?, ?)", {1})) {
        return false;
    }
    MeasureMap measures;
    for (std::size_t r = 0; r < weights->Table.RowCount(); ++r) {
        const auto amount = reference::ParseDecimal(Cell(*weights, r, 2));
        const auto grams = reference::ParseDecimal(Cell(*weights, r, 4));
        if (amount && grams && amount->Numerator != 0) {
            // The seq was checked when the row went in.
            measures[{Cell(*weights, r, 0), *WholeNumber(Cell(*weights, r, 1))}] = {*grams,
                                                                                    *amount};
        }
    }
    if (!InsertShipped(builder, shippedTable, *shipped, foodRows, measures, errors)) {
        return false;
    }
    return builder.Run("INSERT INTO food_name(food_name) VALUES ('rebuild')") &&
           builder.Run("INSERT INTO food_name(food_name) VALUES ('optimize')") &&
           builder.Run("PRAGMA application_id = " +
                       std::to_string(reference::ReferenceApplicationId)) &&
           builder.Run("PRAGMA user_version = " +
                       std::to_string(reference::ReferenceLayoutVersion)) &&
           builder.Run("COMMIT") && builder.Run("VACUUM");
}

} // namespace

std::vector<std::string> BuildReferenceFile(const fs::path& sourceFolder,
                                            const fs::path& shippedTable, const fs::path& out) {
    std::vector<std::string> errors;
    const fs::path temporary = out.string() + ".building";
    std::error_code ignored;
    fs::remove(temporary, ignored);
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(temporary.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    reference::Database db(raw);
    if (opened != SQLITE_OK) {
        errors.push_back(temporary.string() + ": " + sqlite3_errstr(opened));
        return errors;
    }
    Builder builder(db.get(), errors);
    // Nothing here needs to survive a crash: the file is renamed into place
    // only when it is whole, so the journal and syncs are left out.
    const bool built = builder.Run("PRAGMA journal_mode = OFF") &&
                       builder.Run("PRAGMA synchronous = OFF") &&
                       Fill(builder, sourceFolder, shippedTable, errors);
    db.reset();
    if (built) {
        std::error_code renamed;
        fs::rename(temporary, out, renamed);
        if (renamed) {
            errors.push_back(out.string() + ": " + renamed.message());
        }
    }
    if (!errors.empty()) {
        fs::remove(temporary, ignored);
    }
    return errors;
}

} // namespace tools
