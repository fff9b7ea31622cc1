#pragma once

// What the diary's window and commands change in the diary, and the one
// change they can take back: each change goes to the user's database in one
// transaction before anyone shows it.

#include "diary/diary_entry.h"
#include "userdb/database_problem.h"
#include "userdb/diary_store.h"
#include "userdb/user_database.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace diarywin {

/// The diary as its commands change it. It holds nothing of the diary
/// itself: every reading asks the store, so the window shows what is kept.
/// The last change made through it can be undone once.
class DiaryKeeper {
public:
    /// Over database, which must outlive the keeper.
    explicit DiaryKeeper(userdb::UserDatabase& database);

    /// The entries of day in the order logged.
    userdb::Answer<std::vector<diary::Entry>> EntriesOf(diary::Date day);

    /// Logs entries (each after the last of its date), all or none.
    userdb::Status Log(std::span<const diary::Entry> entries);
    /// The stored entry now counts amount.
    userdb::Status ChangeAmount(const diary::Entry& entry, const diary::Amount& amount);
    /// The stored entry is removed.
    userdb::Status Remove(const diary::Entry& entry);
    /// Logs every entry of from again on to, after to's own; how many were
    /// copied (0 when from has none: nothing is changed then).
    userdb::Answer<int> CopyDate(diary::Date from, diary::Date to);

    /// Whether there is a change to undo.
    bool CanUndo() const { return !std::holds_alternative<std::monostate>(last_); }
    /// The date of the change Undo would take back.
    std::optional<diary::Date> UndoDate() const;
    /// Takes the last change back; there is nothing to undo afterwards,
    /// unless it failed, when it can be tried again.
    userdb::Status Undo();

    /// The database file, and its newest daily backup, for messages.
    const std::filesystem::path& File() const { return database_.File(); }
    std::optional<std::filesystem::path> NewestBackup() const { return database_.NewestBackup(); }
    /// Why the day's backup of the database could not be made, if it could not.
    const userdb::Status& BackupProblem() const { return database_.BackupProblem(); }

private:
    struct Logged {
        diary::Date Day;
        std::vector<std::int64_t> Ids;
    };
    struct AmountChanged {
        diary::Date Day;
        std::int64_t Id = 0;
        diary::Amount Before;
    };
    struct Removed {
        userdb::StoredEntry Entry;
    };

    userdb::Status UndoLogged(const Logged& logged);

    userdb::UserDatabase& database_;
    userdb::DiaryStore store_;
    std::variant<std::monostate, Logged, AmountChanged, Removed> last_;
};

} // namespace diarywin
