/*
 * Reads and changes the diary through callbacks handed to the database, each given the rows to
 * work on. Methods that store values check them first, so an entry that cannot be kept is turned
 * down before a transaction begins. Results leave the callbacks through captured locals, and the
 * problem that ReadDiary or ChangeDiary returns decides whether they count. On a problem the
 * answer is emptied or left at its default, so callers do not meet half-filled results. Conditions
 * that need the stored rows, such as an Id that is absent or taken, are noted inside the callback
 * and become refusals after it.
 */
#include "userdb/diary_store.h"

#include "userdb/diary_rows.h"

#include "diary/calendar.h"

#include <algorithm>

namespace userdb {
namespace {

using diary::Date;
using diary::Entry;

// Why an amount cannot be kept, or nothing.
std::optional<std::string> WhyNotKept(const diary::Amount& amount) {
    // Zero is refused as well as negatives, matching the table's CHECK (amount > 0); the upper
    // limit itself is accepted.
    if (amount.Value <= 0 || amount.Value > nutrition::MaxThousandths) {
        return "an amount must be above 0 and at most " +
               nutrition::ThousandthsText(nutrition::MaxThousandths);
    }
    if (amount.Unit != diary::AmountUnit::Servings && amount.Unit != diary::AmountUnit::Grams) {
        return std::string("an amount counts servings or grams");
    }
    return std::nullopt;
}

// Both end dates count as inside. The limits are constants, so their optionals are read without a
// test.
bool InCalendar(Date day) {
    return day >= *diary::DateOf(diary::FirstCivilDate) &&
           day <= *diary::DateOf(diary::LastCivilDate);
}

// Why entry cannot be kept, or nothing.
std::optional<std::string> WhyNotKept(const Entry& entry) {
    if (!InCalendar(entry.Day)) {
        return std::string("a date must lie in the years 1 to 9999");
    }
    if (auto why = WhyNotKept(entry.Eaten)) {
        return why;
    }
    // Starting from 0 lets one comparison enforce three rules: numbers above 0, ascending, without
    // repeats. 204, 208, 601 passes; 208 then 204 stops at 204, and a second 208 stops because
    // equal is refused too.
    int previous = 0;
    for (const diary::Value& value : entry.Food.PerServing) {
        if (value.Nutrient <= previous) {
            return std::string("a food's nutrients must be numbered above 0, in order, once each");
        }
        // Negative values per serving are allowed here down to the mirrored limit, unlike a food's
        // extras, whose amounts start at 0.
        if (value.Amount < -nutrition::MaxThousandths || value.Amount > nutrition::MaxThousandths) {
            return "a value must be at most " +
                   nutrition::ThousandthsText(nutrition::MaxThousandths);
        }
        previous = value.Nutrient;
    }
    if (entry.Food.ServingGrams &&
        (*entry.Food.ServingGrams < 0 || *entry.Food.ServingGrams > nutrition::MaxThousandths)) {
        return std::string("a serving's weight must be at least 0");
    }
    if (entry.Food.Ndb && *entry.Food.Ndb <= 0) {
        return std::string("a food's number must be above 0");
    }
    return std::nullopt;
}

} // namespace

Problem DiaryStore::Refused(const std::string& why) const {
    return Problem{ProblemKind::Refused, database_.File(), "was not written: " + why};
}

// Gives the reason for the first entry that fails and looks no further; an empty span passes.
Status DiaryStore::Refusal(std::span<const Entry> entries) const {
    for (const Entry& entry : entries) {
        if (const auto why = WhyNotKept(entry)) {
            return Refused(*why);
        }
    }
    return std::nullopt;
}

Answer<std::vector<Entry>> DiaryStore::EntriesOf(Date day) {
    return EntriesBetween(day, day);
}

Answer<std::vector<Entry>> DiaryStore::EntriesBetween(Date first, Date last) {
    Answer<std::vector<Entry>> answer;
    answer.Problem =
        database_.ReadDiary([&](DiaryRows& rows) { answer.Value = rows.Between(first, last); });
    // The callback may have filled the value before the reading failed, so a problem always comes
    // with an empty list.
    if (answer.Problem) {
        answer.Value.clear();
    }
    return answer;
}

Answer<std::optional<LoggedDates>> DiaryStore::Logged() {
    Answer<std::optional<LoggedDates>> answer;
    answer.Problem = database_.ReadDiary([&](DiaryRows& rows) {
        // An empty diary leaves the answer without dates and without a problem, which tells it
        // apart from a failed reading.
        if (const auto logged = rows.Logged()) {
            answer.Value = LoggedDates{logged->first, logged->second};
        }
    });
    if (answer.Problem) {
        answer.Value.reset();
    }
    return answer;
}

Answer<std::vector<DaySum>> DiaryStore::DailySums(int nutrient, Date first, Date last) {
    Answer<std::vector<DaySum>> answer;
    answer.Problem = database_.ReadDiary(
        [&](DiaryRows& rows) { answer.Value = rows.Sums(nutrient, first, last); });
    if (answer.Problem) {
        answer.Value.clear();
    }
    return answer;
}

// Runs as a batch of one, so checks and transaction are those of LogMany. The Id is read from the
// list only when there is no problem, since a failed batch returns an empty list; the answer is
// then 0.
Answer<std::int64_t> DiaryStore::Log(const Entry& entry) {
    Answer<std::vector<std::int64_t>> many = LogMany(std::span(&entry, 1));
    Answer<std::int64_t> answer;
    answer.Problem = std::move(many.Problem);
    answer.Value = answer.Problem ? 0 : many.Value.front();
    return answer;
}

Answer<std::vector<std::int64_t>> DiaryStore::LogMany(std::span<const Entry> entries) {
    Answer<std::vector<std::int64_t>> answer;
    // The assignment is meant: it stores the outcome and tests it at once, leaving before the
    // database is touched when one entry is refused.
    if ((answer.Problem = Refusal(entries))) {
        return answer;
    }
    answer.Problem = database_.ChangeDiary([&](DiaryRows& rows) {
        // Emptying the list first makes the callback's result depend on this run alone, with one
        // Id per entry in the order given.
        answer.Value.clear();
        for (Entry entry : entries) {
            // The loop works on a copy, so the caller's entry keeps its Id while the stored one
            // goes in with 0, as not yet numbered.
            entry.Id = 0;
            answer.Value.push_back(rows.Insert(entry, std::nullopt));
        }
    });
    if (answer.Problem) {
        answer.Value.clear();
    }
    return answer;
}

Status DiaryStore::ChangeAmount(std::int64_t id, const diary::Amount& amount) {
    if (const auto why = WhyNotKept(amount)) {
        return Refused(*why);
    }
    // Set inside the callback and read after it: a missing entry is not a database failure, so the
    // transaction ends normally and the refusal follows.
    bool found = false;
    if (Status problem =
            database_.ChangeDiary([&](DiaryRows& rows) { found = rows.SetAmount(id, amount); })) {
        return problem;
    }
    if (!found) {
        return Refused("there is no entry numbered " + std::to_string(id));
    }
    return std::nullopt;
}

Answer<StoredEntry> DiaryStore::Remove(std::int64_t id) {
    Answer<StoredEntry> answer;
    std::optional<StoredEntry> removed;
    answer.Problem = database_.ChangeDiary([&](DiaryRows& rows) {
        // The row is read before it is removed, in the same transaction, because PutBack needs the
        // entry and its position afterwards.
        removed = rows.Find(id);
        if (removed) {
            rows.Remove(id);
        }
    });
    if (!answer.Problem && !removed) {
        answer.Problem = Refused("there is no entry numbered " + std::to_string(id));
    }
    if (!answer.Problem) {
        answer.Value = std::move(*removed);
        // The mark tells PutBack from which point on to look for renames of this entry's food.
        answer.Value.RenameMark = database_.RenameMark();
    }
    return answer;
}

Answer<int> DiaryStore::RemoveMany(std::span<const std::int64_t> ids) {
    Answer<int> answer;
    answer.Problem = database_.ChangeDiary([&](DiaryRows& rows) {
        // The counting predicate does the removing: each id is tried once, and those for which
        // Remove gives true are counted.
        answer.Value = static_cast<int>(
            std::ranges::count_if(ids, [&rows](std::int64_t id) { return rows.Remove(id); }));
    });
    if (answer.Problem) {
        answer.Value = 0;
    }
    return answer;
}

Status DiaryStore::PutBack(const StoredEntry& removed) {
    if (Status problem = Refusal(std::span(&removed.Entry, 1))) {
        return problem;
    }
    // Both start at 0 in a StoredEntry nobody filled, so one that did not come from Remove is
    // turned down here.
    if (removed.Entry.Id <= 0 || removed.Position <= 0) {
        return Refused("an entry put back must have been stored");
    }
    // The food's other entries took its new name; this one follows them.
    diary::Entry entry = removed.Entry;
    entry.Name = database_.NameSince(entry.Name, removed.RenameMark);
    bool taken = false;
    if (Status problem = database_.ChangeDiary([&](DiaryRows& rows) {
            // Looking and inserting share one transaction, so the Id cannot be taken between the
            // two steps. When it is taken, nothing is inserted.
            taken = rows.Find(entry.Id).has_value();
            if (!taken) {
                rows.Insert(entry, removed.Position);
            }
        })) {
        return problem;
    }
    if (taken) {
        return Refused("an entry numbered " + std::to_string(removed.Entry.Id) + " is there");
    }
    return std::nullopt;
}

Status DiaryStore::ReplaceDates(std::span<const Date> dates, std::span<const Entry> entries) {
    if (Status problem = Refusal(entries)) {
        return problem;
    }
    // Without this check an entry of an unlisted date would be added beside that date's existing
    // entries instead of replacing them.
    for (const Entry& entry : entries) {
        if (std::ranges::find(dates, entry.Day) == dates.end()) {
            return Refused("an entry of " + diary::DateText(entry.Day) +
                           " is not among the dates replaced");
        }
    }
    return database_.ChangeDiary([&](DiaryRows& rows) {
        // All dates are emptied before anything is inserted, so a date listed twice does not lose
        // its new entries. With no entries given, the dates simply end up empty.
        for (const Date day : dates) {
            rows.RemoveDay(day);
        }
        for (Entry entry : entries) {
            entry.Id = 0;
            rows.Insert(entry, std::nullopt);
        }
    });
}

} // namespace userdb
