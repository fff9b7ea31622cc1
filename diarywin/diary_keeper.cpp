/*
 * Passes diary changes to the store and remembers in last_ how to reverse the latest one. Log,
 * ChangeAmount and Remove replace last_ only after the store has succeeded, so a refused change
 * leaves the earlier undo in place. CopyDate reads a date and goes through Log, which makes a copy
 * undoable as one change. Undo works on the store directly and then empties last_, so an undo is
 * not itself recorded and cannot be undone.
 */
#include "diarywin/diary_keeper.h"

#include <utility>

namespace diarywin {

DiaryKeeper::DiaryKeeper(userdb::UserDatabase& database) : database_(database), store_(database) {}

userdb::Answer<std::vector<diary::Entry>> DiaryKeeper::EntriesOf(diary::Date day) {
    return store_.EntriesOf(day);
}

userdb::Status DiaryKeeper::Log(std::span<const diary::Entry> entries) {
    // Nothing to log counts as success and keeps the last change; it also protects the front()
    // call below.
    if (entries.empty()) {
        return std::nullopt;
    }
    auto ids = store_.LogMany(entries);
    if (!ids.Ok()) {
        return ids.Problem;
    }
    // The commands log one date at a time; undo takes back that date's.
    last_ = Logged{entries.front().Day, std::move(ids.Value)};
    return std::nullopt;
}

userdb::Status DiaryKeeper::ChangeAmount(const diary::Entry& entry, const diary::Amount& amount) {
    if (auto problem = store_.ChangeAmount(entry.Id, amount)) {
        return problem;
    }
    // The amount to restore is taken from the caller's entry, so that entry must still hold the
    // amount from before the change.
    last_ = AmountChanged{entry.Day, entry.Id, entry.Eaten};
    return std::nullopt;
}

userdb::Status DiaryKeeper::Remove(const diary::Entry& entry) {
    auto removed = store_.Remove(entry.Id);
    if (!removed.Ok()) {
        return removed.Problem;
    }
    // The store hands back what it removed, and this is kept whole so that PutBack can restore it.
    last_ = Removed{std::move(removed.Value)};
    return std::nullopt;
}

userdb::Answer<int> DiaryKeeper::CopyDate(diary::Date from, diary::Date to) {
    auto entries = store_.EntriesOf(from);
    if (!entries.Ok()) {
        return {0, entries.Problem};
    }
    for (diary::Entry& entry : entries.Value) {
        // Each copy becomes a new entry on the target date; the id and day of the original must
        // not go with it.
        entry.Id = 0;
        entry.Day = to;
    }
    const int copied = static_cast<int>(entries.Value.size());
    // The count is filled in even when Log fails, so callers must look at the problem before
    // trusting it.
    return {copied, Log(entries.Value)};
}

std::optional<diary::Date> DiaryKeeper::UndoDate() const {
    struct Visitor {
        std::optional<diary::Date> operator()(std::monostate) const { return std::nullopt; }
        std::optional<diary::Date> operator()(const Logged& change) const { return change.Day; }
        std::optional<diary::Date> operator()(const AmountChanged& change) const {
            return change.Day;
        }
        std::optional<diary::Date> operator()(const Removed& change) const {
            return change.Entry.Entry.Day;
        }
    };
    // A further kind of change will not compile until Visitor handles it, whereas the chain in
    // Undo would pass over it and still clear last_.
    return std::visit(Visitor{}, last_);
}

userdb::Status DiaryKeeper::UndoLogged(const Logged& logged) {
    // Only what was logged goes, in one transaction: the date's other
    // entries keep their numbers and places, and an entry an import
    // replaced since is gone already.
    return store_.RemoveMany(logged.Ids).Problem;
}

userdb::Status DiaryKeeper::Undo() {
    userdb::Status problem;
    if (const auto* logged = std::get_if<Logged>(&last_)) {
        problem = UndoLogged(*logged);
    } else if (const auto* changed = std::get_if<AmountChanged>(&last_)) {
        problem = store_.ChangeAmount(changed->Id, changed->Before);
    } else if (const auto* removed = std::get_if<Removed>(&last_)) {
        problem = store_.PutBack(removed->Entry);
    }
    // On failure last_ stays, so the same undo can be tried again. With nothing to undo, no branch
    // runs and the result is success.
    if (!problem) {
        last_ = std::monostate{};
    }
    return problem;
}

} // namespace diarywin
