#pragma once

// The diary's rows in the open database: its statements, each prepared once,
// and what one call of the store does with them inside the transaction the
// user's database gives it. Only the user's database and the diary's store
// use this.

#include "userdb/diary_values.h"

#include "diary/diary_entry.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace userdb {

/// The diary's statements on one open database.
class DiaryRows {
public:
    explicit DiaryRows(SQLite::Database& database);

    /// Entries of first..last, by date and then in the order logged.
    std::vector<diary::Entry> Between(diary::Date first, diary::Date last);
    /// Stores entry after the last of its date, or at position, moving those
    /// from there on one place on; its id (entry's own when it is not 0).
    std::int64_t Insert(const diary::Entry& entry, std::optional<std::int64_t> position);
    /// The stored entry numbered id, if there is one.
    std::optional<StoredEntry> Find(std::int64_t id);
    /// Whether there was an entry numbered id to change.
    bool SetAmount(std::int64_t id, const diary::Amount& amount);
    /// Whether there was an entry numbered id to remove.
    bool Remove(std::int64_t id);
    /// Removes every entry of day.
    void RemoveDay(diary::Date day);
    /// Each date of first..last with entries, with its sum of nutrient.
    std::vector<DaySum> Sums(int nutrient, diary::Date first, diary::Date last);
    /// The first and the last date with entries.
    std::optional<std::pair<diary::Date, diary::Date>> Logged();
    /// Entries and snapshots of the food named from (the food list's rule:
    /// a-z folded) take the name to.
    void Rename(std::string_view from, std::string_view to);

    /// Ends the readings, so that no statement holds the file after the
    /// transaction.
    void EndReadings();

private:
    diary::FoodSnapshot SnapshotNumbered(std::int64_t id);
    std::int64_t SnapshotFor(const std::string& key, const diary::FoodSnapshot& food);

    SQLite::Database& database_;
    SQLite::Statement between_;
    SQLite::Statement snapshot_;
    SQLite::Statement snapshotValues_;
    SQLite::Statement newestSnapshot_;
    SQLite::Statement insertSnapshot_;
    SQLite::Statement insertSnapshotValue_;
    SQLite::Statement lastPosition_;
    SQLite::Statement insertEntry_;
    SQLite::Statement find_;
    SQLite::Statement setAmount_;
    SQLite::Statement remove_;
    SQLite::Statement removeDay_;
    SQLite::Statement makeRoomAway_;
    SQLite::Statement makeRoomBack_;
    SQLite::Statement sums_;
    SQLite::Statement logged_;
    SQLite::Statement renameEntries_;
    SQLite::Statement renameSnapshots_;
    // Snapshots never change, so what one reading learnt of one holds for
    // as long as the connection does.
    std::unordered_map<std::int64_t, diary::FoodSnapshot> known_;
};

} // namespace userdb
