/*
 * Loads the source tables and the shipped food list into a new SQLite database and moves it into
 * place only once every step has succeeded. BuildReferenceFile opens a temporary database and
 * hands it to Fill, which reads the source tables before it creates the schema and then inserts
 * groups, nutrients, foods, measures, values and shipped foods in that order. One error vector is
 * shared by reference between Builder and the free functions: a step that returns false has
 * already added its reason, and the final cleanup goes by whether the vector is empty.
 */
#include "tools/reference_builder.h"

#include "nutrition/exact_decimal.h"
#include "nutrition/file_io.h"
#include "nutrition/food_name.h"
#include "reference/reference_file.h"
#include "reference/reference_schema.h"
#include "reference/source_table.h"
#include "reference/sqlite_handles.h"
#include "tools/food_table.h"
#include "tools/source_foods.h"

#include <algorithm>
#include <array>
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
    reference::SourceTable Table;
    // Columns[i] belongs to the i-th name asked for, so a file whose header reads seq, ndb still
    // gives ndb as column 0 when ndb was asked for first.
    std::vector<std::size_t> Columns;
};

// Returns nothing after adding exactly one error. The first missing column ends the search, so a
// second one in the same file shows up only on the next run.
std::optional<Source> ReadSource(const fs::path& path, std::initializer_list<const char*> names,
                                 std::vector<std::string>& errors) {
    const auto bytes = nutrition::ReadWholeFile(path);
    if (!bytes) {
        errors.push_back(path.string() + ": cannot be read");
        return std::nullopt;
    }
    std::string error;
    auto table = reference::SourceTable::Parse(
        std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &error);
    if (!table) {
        errors.push_back(path.string() + ": " + error);
        return std::nullopt;
    }
    Source source{path, std::move(*table), {}};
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

// Here column counts in the names given to ReadSource, not in the file. The view is good only
// while the source lives.
std::string_view Cell(const Source& s, std::size_t row, std::size_t column) {
    return s.Table.Field(row, s.Columns[column]);
}

/// Each food row's place: plain foods before branded, then by name (a-z
/// folded to capitals, then as typed), then by number.
std::vector<std::size_t> FoodOrder(const Source& foods) {
    // Built once per row so that the sort does not fold a name again at each comparison. Folded is
    // owned, while Name and Ndb borrow from foods.
    struct Key {
        bool Branded;
        std::string Folded;
        std::string_view Name;
        std::string_view Ndb;
    };
    std::vector<Key> keys;
    for (std::size_t r = 0; r < foods.Table.RowCount(); ++r) {
        // Indexes 0, 2 and 3 are ndb, long_name and manufacturer in the list Fill passes; changing
        // that list's order would change the sort without a compile error. A food is branded when
        // its manufacturer cell is not empty.
        keys.push_back({!Cell(foods, r, 3).empty(), nutrition::FoldedNameText(Cell(foods, r, 2)),
                        Cell(foods, r, 2), Cell(foods, r, 0)});
    }
    // Row numbers are sorted instead of rows: order[0] ends up as the source row of the food that
    // comes first.
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Key& x = keys[a];
        const Key& y = keys[b];
        // False sorts before true, which puts plain foods first. "Butter" and "BUTTER" fold to the
        // same text, so the typed names decide and "BUTTER" comes first; foods with equal names
        // fall back to the number, because std::sort keeps no order among equals.
        return std::tie(x.Branded, x.Folded, x.Name, x.Ndb) <
               std::tie(y.Branded, y.Folded, y.Name, y.Ndb);
    });
    return order;
}

std::string Where(const fs::path& path, std::size_t line) {
    return path.string() + ':' + std::to_string(line) + ": ";
}

// Runs SQL on a borrowed connection and turns failures into lines of the caller's vector. Both
// must outlive the builder, which closes nothing itself.
class Builder {
public:
    Builder(sqlite3* db, std::vector<std::string>& errors) : db_(db), errors_(errors) {}

    // An empty message from Execute means success. Only the first 40 characters of the statement
    // go into the error, enough to recognise it without printing a whole schema.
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
        // One prepared statement serves all the rows, and the first row that fails ends the
        // insert.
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

    // Source columns count from 0 and SQL parameters from 1, hence firstParameter. With
    // firstParameter 2, column 0 goes to parameter 2 and column 3 to parameter 5, which leaves
    // parameter 1 for a value the caller has bound beforehand.
    bool InsertRow(Statement& insert, const Source& source, std::size_t r,
                   std::initializer_list<int> integers, int firstParameter = 1) {
        for (std::size_t c = 0; c < source.Columns.size(); ++c) {
            const auto text = Cell(source, r, c);
            const int parameter = firstParameter + static_cast<int>(c);
            // The list is matched against the source column c, not the parameter number, so it
            // stays the same whatever firstParameter is.
            if (std::find(integers.begin(), integers.end(), static_cast<int>(c)) !=
                integers.end()) {
                const auto number = nutrition::ReadWholeNumber(text);
                if (!number) {
                    errors_.push_back(
                        Where(source.Path, static_cast<std::size_t>(source.Table.Line(r))) +
                        "not a whole number: " + std::string(text));
                    return false;
                }
                insert.Bind(parameter, *number);
            } else {
                insert.Bind(parameter, text);
            }
        }
        const int step = insert.Step();
        // Reset comes before the result is checked, so the statement is ready for the next row on
        // success and no longer active on failure.
        insert.Reset();
        if (step != SQLITE_DONE) {
            errors_.push_back(Where(source.Path, static_cast<std::size_t>(source.Table.Line(r))) +
                              sqlite3_errmsg(db_));
            return false;
        }
        return true;
    }

    // Must be called before anything else uses the connection, since sqlite3_errmsg describes the
    // latest call. It returns false so that a caller can report and leave in one statement.
    bool Failed(const char* what) {
        errors_.push_back(std::string(what).substr(0, 40) + "...: " + sqlite3_errmsg(db_));
        return false;
    }

    sqlite3* Db() const { return db_; }

private:
    sqlite3* db_;
    std::vector<std::string>& errors_;
};

/// Each line of the shipped food table, read as the data file's build reads
/// it, so that both take the same foods and weights or both stop.
bool InsertShipped(Builder& builder, const fs::path& path, const fs::path& sourceFolder,
                   std::vector<std::string>& errors) {
    const auto text = nutrition::ReadWholeFile(path);
    if (!text) {
        errors.push_back(path.string() + ": cannot be read");
        return false;
    }
    const auto source = ReadSourceFoods(sourceFolder);
    if (!source.Error.empty()) {
        errors.push_back(source.Error);
        return false;
    }
    const auto table = ParseFoodTable(
        std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), source.Foods);
    // Every bad line is reported, not just the first, so the table can be corrected in one go.
    for (const auto& error : table.Errors) {
        errors.push_back(Where(path, static_cast<std::size_t>(error.Line)) + error.Message);
    }
    // This tests the shared vector, so it relies on that being empty on entry; Fill has returned
    // by then if anything failed.
    if (!errors.empty()) {
        return false;
    }
    Statement insert(builder.Db(), "INSERT INTO shipped_food(line, name, ndb, seq, count, grams) "
                                   "VALUES (?, ?, ?, ?, ?, ?)");
    if (!insert.Ok()) {
        return builder.Failed("INSERT INTO shipped_food");
    }
    for (const auto& food : table.Foods) {
        insert.Bind(1, static_cast<std::int64_t>(food.Line));
        insert.Bind(2, food.Name);
        insert.Bind(3, food.Ndb);
        insert.Bind(4, static_cast<std::int64_t>(food.Seq));
        insert.Bind(5, food.Count);
        // The weight is text up to this point and is stored as a floating-point number.
        insert.BindReal(6, std::stod(food.Grams));
        const int step = insert.Step();
        insert.Reset();
        if (step != SQLITE_DONE) {
            errors.push_back(Where(path, static_cast<std::size_t>(food.Line)) +
                             sqlite3_errmsg(builder.Db()));
            return false;
        }
    }
    return true;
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
    // Checked only after all the tables are read, so one run reports a problem in each of them.
    // Past this point the optionals are known to hold a value and can be dereferenced.
    if (!errors.empty()) {
        return false;
    }

    // BEGIN puts the inserts into one transaction; otherwise each row would be committed on its
    // own. In the nutrient list, 0, 4 and 5 are nutrient, decimals and order.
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
    std::int64_t place = 0;
    // The position in the sorted order becomes the stored place, counting from 0. The 13 source
    // columns then fill parameters 2 to 14, all bound as text, so a number such as "01001" is
    // passed with its leading zero.
    for (const std::size_t r : FoodOrder(*foods)) {
        food.Bind(1, place++);
        if (!builder.InsertRow(food, *foods, r, {}, 2)) {
            return false;
        }
    }

    // Index 1 is seq in the first list and nutrient in the second; ndb is bound as text in both,
    // as it is for the foods.
    if (!builder.InsertRows(*weights,
                            "INSERT INTO measure(ndb, seq, amount, measure, grams) "
                            "VALUES (?, ?, ?, ?, ?)",
                            {1}) ||
        !builder.InsertRows(
            *values, "INSERT INTO nutrient_value(ndb, nutrient, per_100g) VALUES (?, ?, ?)", {1})) {
        return false;
    }
    if (!InsertShipped(builder, shippedTable, sourceFolder, errors)) {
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
    // A file left by an interrupted build would otherwise be opened with its old tables still in
    // it. Failure is ignored because there is usually nothing to remove.
    fs::remove(temporary, ignored);
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(temporary.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Takes ownership before the result is checked, since SQLite can hand back a connection that
    // needs closing even when opening fails.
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
    // The connection is closed before the file is renamed or removed, so SQLite no longer holds it
    // under the old name.
    db.reset();
    if (built) {
        std::error_code renamed;
        fs::rename(temporary, out, renamed);
        if (renamed) {
            errors.push_back(out.string() + ": " + renamed.message());
        }
    }
    // Covers a failed fill and a failed rename alike. There is no ROLLBACK: with the journal off
    // SQLite cannot undo the work, so the whole temporary file is dropped, and whatever was at out
    // stays as it was.
    if (!errors.empty()) {
        fs::remove(temporary, ignored);
    }
    return errors;
}

} // namespace tools
