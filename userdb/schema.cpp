#include "userdb/schema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <array>
#include <string>

namespace userdb {
namespace {

// Version 1: foods and the running totals. STRICT, so that a value edited by
// hand into the wrong type is refused rather than read as another number.
constexpr std::string_view FirstTables = R"sql(
CREATE TABLE food (
    id INTEGER PRIMARY KEY,
    food_key BLOB NOT NULL UNIQUE CHECK (length(food_key) = 33),
    name BLOB NOT NULL CHECK (length(name) = 33),
    calories INTEGER NOT NULL,
    fat BLOB NOT NULL CHECK (length(fat) = 6),
    cholesterol INTEGER NOT NULL,
    serving_mg INTEGER CHECK (serving_mg >= 0),
    ndb INTEGER CHECK (ndb > 0)
) STRICT;
CREATE TABLE food_value (
    food INTEGER NOT NULL REFERENCES food (id) ON DELETE CASCADE,
    nutrient INTEGER NOT NULL CHECK (nutrient > 0),
    amount INTEGER NOT NULL CHECK (amount >= 0),
    PRIMARY KEY (food, nutrient)
) WITHOUT ROWID, STRICT;
CREATE TABLE totals (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    calories INTEGER NOT NULL,
    fat BLOB NOT NULL CHECK (length(fat) = 6),
    cholesterol INTEGER NOT NULL,
    known INTEGER NOT NULL CHECK (known IN (0, 1)),
    foods INTEGER NOT NULL
) STRICT;
CREATE TABLE totals_value (
    nutrient INTEGER PRIMARY KEY CHECK (nutrient > 0),
    amount INTEGER NOT NULL,
    known_foods INTEGER NOT NULL
) STRICT;
)sql";

// Version 2: the diary. A snapshot is a food's values per serving as they
// were when it was logged and is never changed (only its name key follows
// a rename); entries point at one. name_key is the name with a-z folded, as
// the food list tells foods apart. Positions order a day's entries as they
// were logged and are never renumbered, so that an entry put back after its
// removal takes its old place. AUTOINCREMENT, so that a removed entry's id
// is never given to another and it can come back under it.
constexpr std::string_view DiaryTables = R"sql(
CREATE TABLE food_snapshot (
    id INTEGER PRIMARY KEY,
    name_key BLOB NOT NULL,
    serving_mg INTEGER CHECK (serving_mg >= 0),
    ndb INTEGER CHECK (ndb > 0)
) STRICT;
CREATE INDEX food_snapshot_by_name ON food_snapshot (name_key, id);
CREATE TABLE snapshot_value (
    snapshot INTEGER NOT NULL REFERENCES food_snapshot (id),
    nutrient INTEGER NOT NULL CHECK (nutrient > 0),
    amount INTEGER NOT NULL CHECK (abs(amount) <= 1000000000000),
    PRIMARY KEY (snapshot, nutrient)
) WITHOUT ROWID, STRICT;
CREATE TABLE diary_entry (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    day INTEGER NOT NULL,
    position INTEGER NOT NULL,
    name BLOB NOT NULL,
    name_key BLOB NOT NULL,
    amount INTEGER NOT NULL CHECK (amount > 0),
    unit INTEGER NOT NULL CHECK (unit IN (0, 1)),
    snapshot INTEGER NOT NULL REFERENCES food_snapshot (id),
    UNIQUE (day, position)
) STRICT;
CREATE INDEX diary_entry_by_name ON diary_entry (name_key);
)sql";

constexpr std::array<std::string_view, 2> Steps = {FirstTables, DiaryTables};

} // namespace

std::span<const std::string_view> MigrationSteps() {
    return Steps;
}

int SchemaVersion() {
    return static_cast<int>(Steps.size());
}

void Migrate(SQLite::Database& database, int from) {
    for (int version = from; version < SchemaVersion(); ++version) {
        SQLite::Transaction step(database, SQLite::TransactionBehavior::IMMEDIATE);
        database.exec(std::string(Steps[static_cast<std::size_t>(version)]));
        // PRAGMA takes no bound parameters; both numbers are the program's own.
        if (version == 0) {
            database.exec("PRAGMA application_id = " + std::to_string(ApplicationId));
        }
        database.exec("PRAGMA user_version = " + std::to_string(version + 1));
        step.commit();
    }
}

} // namespace userdb
