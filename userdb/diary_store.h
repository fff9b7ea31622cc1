#pragma once

// The diary kept in the user's database: what was eaten on each date, in
// the order logged, each entry with its food's values per serving as they
// were when it was logged.

#include "userdb/database_problem.h"
#include "userdb/diary_values.h"
#include "userdb/food_snapshot.h"
#include "userdb/user_database.h"

#include "diary/diary_entry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace userdb {

/// The diary in a user's database, sharing its file, its opening and its
/// rules: every call opens the file when it is not open yet; a reading of a
/// file that is not there finds no entries and makes no file; every change
/// is one transaction, on the disk when the call returns, and when it fails
/// nothing of it is kept; a damaged or foreign file gives its problem to
/// every call and is never written.
///
/// An entry refers to a snapshot of its food's values that never changes. A
/// new snapshot is stored only when the entry's differs from the newest one
/// under its name (a-z folded); otherwise that one is shared. When the food
/// list renames a food (UserDatabase::FoodChanged) its past entries take the
/// new name; when it deletes one, its entries keep their name and values.
class DiaryStore {
public:
    /// A store over database, which must outlive it.
    explicit DiaryStore(UserDatabase& database) : database_(database) {}

    /// The entries of day in the order they were logged.
    Answer<std::vector<diary::Entry>> EntriesOf(diary::Date day);
    /// The entries of first..last (both included), by date, each date's in
    /// the order logged.
    Answer<std::vector<diary::Entry>> EntriesBetween(diary::Date first, diary::Date last);
    /// The first and the last date with entries; nothing in an empty diary.
    Answer<std::optional<LoggedDates>> Logged();
    /// Each date of first..last that has entries, in order, with the sum of
    /// nutrient over them: each entry's value as diary::ValueOf gives it,
    /// and how many entries' values are not known. Dates without entries
    /// are left out.
    Answer<std::vector<DaySum>> DailySums(int nutrient, diary::Date first, diary::Date last);

    /// Logs entry after the last of its date (its Id is not used); the new
    /// entry's Id.
    Answer<std::int64_t> Log(const diary::Entry& entry);
    /// Logs entries in one transaction, each after the last of its date, in
    /// the order given: all or none. Their Ids, in the same order.
    Answer<std::vector<std::int64_t>> LogMany(std::span<const diary::Entry> entries);
    /// The entry numbered id now counts amount. Refused when there is no
    /// such entry.
    Status ChangeAmount(std::int64_t id, const diary::Amount& amount);
    /// Removes the entry numbered id; what PutBack needs to undo it.
    /// Refused when there is no such entry.
    Answer<StoredEntry> Remove(std::int64_t id);
    /// Removes the entries numbered ids in one transaction, the others of
    /// their dates keeping their numbers and places; an id with no entry
    /// (an import replaced its date since) is passed over. How many went.
    Answer<int> RemoveMany(std::span<const std::int64_t> ids);
    /// Puts a removed entry back in its old place among its date's, under
    /// its old Id, and under the name its food has taken since when the
    /// food list renamed it (UserDatabase::NameSince). Refused when an entry
    /// has that Id.
    Status PutBack(const StoredEntry& removed);
    /// Each date of dates loses its entries and takes those of entries of
    /// that date, in their order: in one transaction, all or none (an
    /// import). Refused when an entry's date is not among dates.
    Status ReplaceDates(std::span<const diary::Date> dates, std::span<const diary::Entry> entries);

private:
    Status Refusal(std::span<const diary::Entry> entries) const;
    Problem Refused(const std::string& why) const;

    UserDatabase& database_;
};

} // namespace userdb
