/*
 * Reads and writes diary entries, each row pointing to a snapshot of the food's values as they
 * were when it was logged. Insert finds or stores the snapshot and then the entry; Between and
 * Find put the two together again through SnapshotNumbered, which remembers the snapshots it has
 * read in known_. Sums leaves the entries whole in the database and fetches just the columns its
 * arithmetic needs. Several methods run more than one statement and start no transaction
 * themselves, so the caller's transaction must hold them together, with EndReadings called for its
 * end.
 */
#include "userdb/diary_rows.h"

#include "userdb/statement_binding.h"

#include "nutrition/food_name.h"

#include <utility>

namespace userdb {
namespace {

using diary::Date;
using diary::Entry;
using diary::FoodSnapshot;

// The length goes along because a string_view need not end in a zero byte.
void BindText(SQLite::Statement& statement, int index, std::string_view bytes) {
    BindBytes(statement, index, bytes.data(), bytes.size());
}

// These numbers are stored in the unit column; changing them would change the meaning of rows
// already written. UnitOf must stay the reverse.
int UnitNumber(diary::AmountUnit unit) {
    return unit == diary::AmountUnit::Grams ? 1 : 0;
}

// Any number other than 1 reads as Servings, without an error.
diary::AmountUnit UnitOf(int number) {
    return number == 1 ? diary::AmountUnit::Grams : diary::AmountUnit::Servings;
}

} // namespace

// Preparing a statement fails if its table is missing, so the schema must be in place before this
// runs. The database is held by reference and must outlive this object.
DiaryRows::DiaryRows(SQLite::Database& database)
    : database_(database),
      between_(database, "SELECT id, day, name, amount, unit, snapshot FROM diary_entry "
                         "WHERE day BETWEEN ? AND ? ORDER BY day, position"),
      snapshot_(database, "SELECT serving_mg, ndb FROM food_snapshot WHERE id = ?"),
      snapshotValues_(database, "SELECT nutrient, amount FROM snapshot_value WHERE snapshot = ? "
                                "ORDER BY nutrient"),
      newestSnapshot_(database, "SELECT max(id) FROM food_snapshot WHERE name_key = ?"),
      insertSnapshot_(database,
                      "INSERT INTO food_snapshot (name_key, serving_mg, ndb) VALUES (?, ?, ?)"),
      insertSnapshotValue_(
          database, "INSERT INTO snapshot_value (snapshot, nutrient, amount) VALUES (?, ?, ?)"),
      lastPosition_(database, "SELECT max(position) FROM diary_entry WHERE day = ?"),
      insertEntry_(database, "INSERT INTO diary_entry (id, day, position, name, name_key, amount, "
                             "unit, snapshot) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
      find_(database, "SELECT day, name, amount, unit, snapshot, position FROM diary_entry "
                      "WHERE id = ?"),
      setAmount_(database, "UPDATE diary_entry SET amount = ?, unit = ? WHERE id = ?"),
      remove_(database, "DELETE FROM diary_entry WHERE id = ?"),
      removeDay_(database, "DELETE FROM diary_entry WHERE day = ?"),
      // Two steps, as SQLite checks that positions are unique row by row.
      makeRoomAway_(database, "UPDATE diary_entry SET position = -(position + 1) "
                              "WHERE day = ? AND position >= ?"),
      makeRoomBack_(database,
                    "UPDATE diary_entry SET position = -position WHERE day = ? AND position < 0"),
      // Only what a value needs: the arithmetic is the entry's own, in C++.
      sums_(database, "SELECT e.day, e.amount, e.unit, s.serving_mg, v.amount "
                      "FROM diary_entry e JOIN food_snapshot s ON s.id = e.snapshot "
                      "LEFT JOIN snapshot_value v ON v.snapshot = e.snapshot AND v.nutrient = ? "
                      "WHERE e.day BETWEEN ? AND ? ORDER BY e.day"),
      logged_(database, "SELECT min(day), max(day) FROM diary_entry"),
      renameEntries_(database, "UPDATE diary_entry SET name = ?, name_key = ? WHERE name_key = ?"),
      renameSnapshots_(database, "UPDATE food_snapshot SET name_key = ? WHERE name_key = ?") {}

// Answers from known_ when it can, so many entries sharing one snapshot cost one reading. An id
// with no row gives an empty snapshot, not an error.
FoodSnapshot DiaryRows::SnapshotNumbered(std::int64_t id) {
    if (const auto known = known_.find(id); known != known_.end()) {
        return known->second;
    }
    FoodSnapshot food;
    SQLite::Statement& find = Fresh(snapshot_);
    find.bind(1, id);
    if (find.executeStep()) {
        food.ServingGrams = OptionalAt(find, 0);
        food.Ndb = OptionalAt(find, 1);
    }
    SQLite::Statement& values = Fresh(snapshotValues_);
    values.bind(1, id);
    // The query sorts by nutrient, so PerServing has one order however the rows were stored.
    while (values.executeStep()) {
        food.PerServing.push_back({values.getColumn(0).getInt(), values.getColumn(1).getInt64()});
    }
    known_.emplace(id, food);
    return food;
}

// Reuses the newest snapshot under key if it equals food, else stores a new one. Older ones are
// not compared: a food whose values go from A to B and back to A gets a third snapshot.
std::int64_t DiaryRows::SnapshotFor(const std::string& key, const FoodSnapshot& food) {
    SQLite::Statement& newest = Fresh(newestSnapshot_);
    BindText(newest, 1, key);
    // max() gives one row even when nothing matches, holding NULL, so the row alone does not prove
    // there is a snapshot.
    if (newest.executeStep() && !newest.getColumn(0).isNull()) {
        const std::int64_t id = newest.getColumn(0).getInt64();
        if (SnapshotNumbered(id) == food) {
            return id;
        }
    }
    SQLite::Statement& insert = Fresh(insertSnapshot_);
    BindText(insert, 1, key);
    BindOptional(insert, 2, food.ServingGrams);
    BindOptional(insert, 3, food.Ndb);
    insert.exec();
    // Read before the values are inserted, as those inserts may change the last rowid.
    const std::int64_t id = database_.getLastInsertRowid();
    for (const diary::Value& value : food.PerServing) {
        SQLite::Statement& insertValue = Fresh(insertSnapshotValue_);
        insertValue.bind(1, id);
        insertValue.bind(2, value.Nutrient);
        insertValue.bind(3, value.Amount);
        insertValue.exec();
    }
    known_.emplace(id, food);
    return id;
}

// Both dates are included, and first later than last gives an empty list. SnapshotNumbered steps
// other statements than between_, so it can be called in the middle of this loop.
std::vector<Entry> DiaryRows::Between(Date first, Date last) {
    std::vector<Entry> entries;
    SQLite::Statement& between = Fresh(between_);
    between.bind(1, first.Days);
    between.bind(2, last.Days);
    while (between.executeStep()) {
        Entry entry;
        entry.Id = between.getColumn(0).getInt64();
        entry.Day = Date{between.getColumn(1).getInt()};
        entry.Name = BytesAt(between, 2);
        entry.Eaten = {between.getColumn(3).getInt64(), UnitOf(between.getColumn(4).getInt())};
        entry.Food = SnapshotNumbered(between.getColumn(5).getInt64());
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The snapshot comes first because the entry's row carries its id. Both are stored under the same
// folded key, which is how Rename later finds them together.
std::int64_t DiaryRows::Insert(const Entry& entry, std::optional<std::int64_t> position) {
    const std::string key = nutrition::FoldedNameText(entry.Name);
    const std::int64_t snapshot = SnapshotFor(key, entry.Food);
    if (position) {
        // An entry logged after this one's removal may have taken its place
        // at the end: the entry goes before it again.
        SQLite::Statement& away = Fresh(makeRoomAway_);
        // With positions 1, 2, 3 and a new entry for 2, this turns 2 and 3 into -3 and -4, and the
        // second step makes them 3 and 4. The added 1 also makes position 0 negative. Negative
        // positions exist only between the two steps, so both must run in one transaction.
        away.bind(1, entry.Day.Days);
        away.bind(2, *position);
        // No row changed means the place and all after it are free, and there is nothing to turn
        // back.
        if (away.exec() > 0) {
            SQLite::Statement& back = Fresh(makeRoomBack_);
            back.bind(1, entry.Day.Days);
            back.exec();
        }
    } else {
        SQLite::Statement& last = Fresh(lastPosition_);
        last.bind(1, entry.Day.Days);
        // Counts on from the highest position, not from the number of entries: 1, 2, 5 gives 6,
        // and a date without entries starts at 1.
        position = last.executeStep() && !last.getColumn(0).isNull()
                       ? last.getColumn(0).getInt64() + 1
                       : 1;
    }
    SQLite::Statement& insert = Fresh(insertEntry_);
    // An Id of 0 is bound as no value, so SQLite picks the number; any other Id is kept, which
    // lets a removed entry return under its old one.
    BindOptional(insert, 1, entry.Id != 0 ? std::optional(entry.Id) : std::nullopt);
    insert.bind(2, entry.Day.Days);
    insert.bind(3, *position);
    BindText(insert, 4, entry.Name);
    BindText(insert, 5, key);
    insert.bind(6, entry.Eaten.Value);
    insert.bind(7, UnitNumber(entry.Eaten.Unit));
    insert.bind(8, snapshot);
    insert.exec();
    return database_.getLastInsertRowid();
}

// Gives the position along with the entry, which is what Insert needs to put it back after a
// removal.
std::optional<StoredEntry> DiaryRows::Find(std::int64_t id) {
    SQLite::Statement& find = Fresh(find_);
    find.bind(1, id);
    if (!find.executeStep()) {
        return std::nullopt;
    }
    StoredEntry stored;
    stored.Entry.Id = id;
    stored.Entry.Day = Date{find.getColumn(0).getInt()};
    stored.Entry.Name = BytesAt(find, 1);
    stored.Entry.Eaten = {find.getColumn(2).getInt64(), UnitOf(find.getColumn(3).getInt())};
    stored.Position = find.getColumn(5).getInt64();
    // Copied out before the reset, after which the row's columns can no longer be read.
    const std::int64_t snapshot = find.getColumn(4).getInt64();
    find.reset();
    stored.Entry.Food = SnapshotNumbered(snapshot);
    return stored;
}

// Leaves the entry's snapshot as it is, so the new amount still counts with the values logged.
// SQLite counts matched rows, so setting the same amount again also returns true.
bool DiaryRows::SetAmount(std::int64_t id, const diary::Amount& amount) {
    SQLite::Statement& set = Fresh(setAmount_);
    set.bind(1, amount.Value);
    set.bind(2, UnitNumber(amount.Unit));
    set.bind(3, id);
    return set.exec() == 1;
}

// The positions after it are not closed up, and its own goes with the row: a caller who may
// restore the entry must call Find first.
bool DiaryRows::Remove(std::int64_t id) {
    SQLite::Statement& remove = Fresh(remove_);
    remove.bind(1, id);
    return remove.exec() == 1;
}

// A date without entries is no error; nothing tells the caller whether rows were removed.
void DiaryRows::RemoveDay(Date day) {
    SQLite::Statement& remove = Fresh(removeDay_);
    remove.bind(1, day.Days);
    remove.exec();
}

// A date without entries gets no DaySum, not one of zero. The LEFT JOIN keeps entries whose
// snapshot lacks the nutrient, so they too reach Sum.Add, with no amount per serving.
std::vector<DaySum> DiaryRows::Sums(int nutrient, Date first, Date last) {
    std::vector<DaySum> sums;
    SQLite::Statement& query = Fresh(sums_);
    query.bind(1, nutrient);
    query.bind(2, first.Days);
    query.bind(3, last.Days);
    while (query.executeStep()) {
        const Date day{query.getColumn(0).getInt()};
        // Rows come sorted by day, so comparing with the last sum is enough: days 10, 10, 12 make
        // two sums.
        if (sums.empty() || sums.back().Day != day) {
            sums.push_back({day, {}});
        }
        const std::int64_t amount = query.getColumn(1).getInt64();
        const nutrition::NutrientAmount perServing = OptionalAt(query, 4);
        nutrition::NutrientAmount value;
        // Servings are scaled against 1000 and grams against the snapshot's serving size: 1500 to
        // 1000 is the same share as 45000 to a serving of 30000. Grams without a serving size
        // leave value as it was made, and it is still added.
        if (query.getColumn(2).getInt() == UnitNumber(diary::AmountUnit::Servings)) {
            value = nutrition::ScaledAmount(perServing, amount, 1000);
        } else if (const auto serving = OptionalAt(query, 3)) {
            value = nutrition::ScaledAmount(perServing, amount, *serving);
        }
        sums.back().Sum.Add(value);
    }
    return sums;
}

// On an empty table min() and max() still give a row, of NULLs, so the first column is tested as
// well.
std::optional<std::pair<Date, Date>> DiaryRows::Logged() {
    SQLite::Statement& logged = Fresh(logged_);
    if (!logged.executeStep() || logged.getColumn(0).isNull()) {
        return std::nullopt;
    }
    return std::pair(Date{logged.getColumn(0).getInt()}, Date{logged.getColumn(1).getInt()});
}

// Matches by folded key, so every spelling of from that folds alike takes the name to.
void DiaryRows::Rename(std::string_view from, std::string_view to) {
    const std::string fromKey = nutrition::FoldedNameText(from);
    const std::string toKey = nutrition::FoldedNameText(to);
    SQLite::Statement& entries = Fresh(renameEntries_);
    BindText(entries, 1, to);
    BindText(entries, 2, toKey);
    BindText(entries, 3, fromKey);
    entries.exec();
    // From "oats" to "Oats" the key stays the same: the entries above needed their new spelling,
    // but snapshots hold only the key. If toKey has snapshots already, both sets then share it and
    // SnapshotFor compares with the highest id.
    if (fromKey != toKey) {
        SQLite::Statement& snapshots = Fresh(renameSnapshots_);
        BindText(snapshots, 1, toKey);
        BindText(snapshots, 2, fromKey);
        snapshots.exec();
    }
}

// Lists the statements stepped with executeStep. One left on a row, as Logged leaves its own,
// keeps SQLite's shared lock on the file even after a commit; a new reading statement must be
// added here.
void DiaryRows::EndReadings() {
    for (SQLite::Statement* reading : {&between_, &snapshot_, &snapshotValues_, &newestSnapshot_,
                                       &lastPosition_, &find_, &sums_, &logged_}) {
        reading->reset();
    }
}

} // namespace userdb
