/*
 * Stores and looks up what goes with a food, the running totals and the diary in one SQLite file.
 * The calls that touch the database hand a body to Change or Read, which get the shared Connection
 * from Ready, run the body between BEGIN and COMMIT, and turn an exception into a Problem through
 * Failed. Failed drops the connection, so the next call opens the file again, while damage stays
 * in damaged_ and stops Ready at once. Rows of foods and totals also carry the three values they
 * were written with, and a reader compares these before it believes the rest.
 */
#include "userdb/user_database.h"

#include "userdb/daily_backup.h"
#include "userdb/database_opening.h"
#include "userdb/diary_rows.h"
#include "userdb/food_snapshot.h"
#include "userdb/statement_binding.h"

#include "diary/calendar.h"
#include "nutrition/food_name.h"

#include <SQLiteCpp/Statement.h>

#include <array>
#include <cstdint>
#include <optional>

namespace userdb {
namespace {

using nutrition::FoodItem;
using nutrition::NutrientValues;
using nutrition::Real48;

using NameKey = std::array<char, nutrition::FoodName::Length>;

// Reading, deleting, inserting and moving a food all build their key here, so names that differ
// only in the case of a-z meet in one row. The key has a fixed length, and the callers bind it
// whole.
NameKey KeyOf(std::string_view name) {
    return nutrition::FoodName::Held(name).Folded();
}

// The three values in columns first..first+2: calories, fat's six bytes,
// cholesterol.
NutrientValues ValuesAt(SQLite::Statement& statement, int first) {
    NutrientValues values;
    values.Calories = static_cast<std::int16_t>(statement.getColumn(first).getInt());
    Real48::Bytes fat{};
    const SQLite::Column fatColumn = statement.getColumn(first + 1);
    // Bytes are copied only when the length fits exactly. A NULL or a blob of another size leaves
    // fat as the zero bytes it began with, and nothing is read past the blob's end.
    if (fatColumn.getBytes() == static_cast<int>(fat.size())) {
        const auto* bytes = static_cast<const std::uint8_t*>(fatColumn.getBlob());
        std::copy(bytes, bytes + fat.size(), fat.begin());
    }
    values.Fat = Real48::FromBytes(fat);
    values.Cholesterol = static_cast<std::int16_t>(statement.getColumn(first + 2).getInt());
    return values;
}

// The writing side of ValuesAt, using the same order of three. SQLite counts parameters from 1 but
// columns from 0: InsertFood's calories are parameter 3, while FindFood's calories are column 1.
void BindValues(SQLite::Statement& statement, int first, const NutrientValues& values) {
    statement.bind(first, values.Calories);
    const Real48::Bytes& fat = values.Fat.ToBytes();
    BindBytes(statement, first + 1, fat.data(), fat.size());
    statement.bind(first + 2, values.Cholesterol);
}

} // namespace

// The open file and its statements, each prepared once.
struct UserDatabase::Connection {
    explicit Connection(std::unique_ptr<SQLite::Database> opened, bool readOnly)
        : Database(std::move(opened)), ReadOnly(readOnly) {}

    // Must stay declared before the statements: members are built in this order, and each
    // statement is prepared from *Database. They are destroyed in reverse, so the statements are
    // finalized before the database closes.
    std::unique_ptr<SQLite::Database> Database;
    bool ReadOnly;
    // Find reads these columns by position: id is 0, the three values are 1 to 3, serving_mg is 4
    // and ndb is 5. A column added in the middle would shift them.
    SQLite::Statement FindFood{*Database, "SELECT id, calories, fat, cholesterol, serving_mg, ndb "
                                          "FROM food WHERE food_key = ?"};
    SQLite::Statement FoodValues{
        *Database, "SELECT nutrient, amount FROM food_value WHERE food = ? ORDER BY nutrient"};
    SQLite::Statement DeleteFood{*Database, "DELETE FROM food WHERE food_key = ?"};
    SQLite::Statement InsertFood{*Database,
                                 "INSERT INTO food (food_key, name, calories, fat, cholesterol, "
                                 "serving_mg, ndb) VALUES (?, ?, ?, ?, ?, ?, ?)"};
    SQLite::Statement InsertValue{
        *Database, "INSERT INTO food_value (food, nutrient, amount) VALUES (?, ?, ?)"};
    // Leaves id, serving_mg and ndb as they are. Because food_value rows point to the id, a
    // renamed food keeps its nutrients without their being rewritten.
    SQLite::Statement MoveFood{*Database, "UPDATE food SET food_key = ?, name = ?, calories = ?, "
                                          "fat = ?, cholesterol = ? WHERE id = ?"};
    SQLite::Statement FindTotals{
        *Database, "SELECT calories, fat, cholesterol, known, foods FROM totals WHERE id = 1"};
    SQLite::Statement TotalValues{
        *Database, "SELECT nutrient, amount, known_foods FROM totals_value ORDER BY nutrient"};
    SQLite::Statement DeleteTotalValues{*Database, "DELETE FROM totals_value"};
    // The id is fixed at 1, the row FindTotals asks for, so new totals take the place of the old
    // ones.
    SQLite::Statement PutTotals{*Database, "INSERT OR REPLACE INTO totals (id, calories, fat, "
                                           "cholesterol, known, foods) VALUES (1, ?, ?, ?, ?, ?)"};
    SQLite::Statement InsertTotalValue{
        *Database, "INSERT INTO totals_value (nutrient, amount, known_foods) VALUES (?, ?, ?)"};
    DiaryRows Diary{*Database};

    // Ends the readings, so that no statement holds the file after the
    // transaction they were part of.
    void EndReadings() {
        // Find and TotalsFor step their first query just once, to its row and not to its end, so
        // without a reset it would still be active at COMMIT and keep its read lock on the file.
        for (SQLite::Statement* reading : {&FindFood, &FoodValues, &FindTotals, &TotalValues}) {
            reading->reset();
        }
        Diary.EndReadings();
    }

    // The row of the food named by key: its id and three values as last seen.
    struct FoodRow {
        std::int64_t Id = 0;
        NutrientValues LastSeen;
        FoodExtras Extras;
    };
    // With withExtras false, Extras stays empty and food_value is not read; that is enough for
    // FoodChanged, which needs only the id and LastSeen.
    std::optional<FoodRow> Find(const NameKey& key, bool withExtras) {
        SQLite::Statement& find = Fresh(FindFood);
        BindBytes(find, 1, key.data(), key.size());
        if (!find.executeStep()) {
            return std::nullopt;
        }
        FoodRow row{find.getColumn(0).getInt64(), ValuesAt(find, 1), {}};
        if (!withExtras) {
            return row;
        }
        row.Extras.ServingMilligrams = OptionalAt(find, 4);
        row.Extras.Ndb = OptionalAt(find, 5);
        SQLite::Statement& values = Fresh(FoodValues);
        values.bind(1, row.Id);
        while (values.executeStep()) {
            row.Extras.Values.push_back(
                {values.getColumn(0).getInt(), values.getColumn(1).getInt64()});
        }
        return row;
    }

    // A key with no row is no error: the DELETE then changes nothing. FoodStored and FoodChanged
    // rely on this, as they don't look first.
    void Delete(const NameKey& key) {
        SQLite::Statement& remove = Fresh(DeleteFood);
        BindBytes(remove, 1, key.data(), key.size());
        remove.exec();
    }

    void Insert(const FoodItem& food, const FoodExtras& extras) {
        const NameKey key = KeyOf(food.Name());
        SQLite::Statement& insert = Fresh(InsertFood);
        BindBytes(insert, 1, key.data(), key.size());
        BindBytes(insert, 2, food.Name().data(), food.Name().size());
        BindValues(insert, 3, food.Values());
        BindOptional(insert, 6, extras.ServingMilligrams);
        BindOptional(insert, 7, extras.Ndb);
        insert.exec();
        // Read before the loop, because the inserts into food_value can themselves change the last
        // row id.
        const std::int64_t id = Database->getLastInsertRowid();
        for (const NutrientAmount& amount : extras.Values) {
            SQLite::Statement& value = Fresh(InsertValue);
            value.bind(1, id);
            value.bind(2, amount.Nutrient);
            value.bind(3, amount.Thousandths);
            value.exec();
        }
    }

    // Gives the row with this id a new key, name and three values. A row already under the new key
    // has to be deleted first, as FoodChanged does.
    void Move(std::int64_t id, const FoodItem& food) {
        const NameKey key = KeyOf(food.Name());
        SQLite::Statement& move = Fresh(MoveFood);
        BindBytes(move, 1, key.data(), key.size());
        BindBytes(move, 2, food.Name().data(), food.Name().size());
        BindValues(move, 3, food.Values());
        move.bind(6, id);
        move.exec();
    }
};

UserDatabase::UserDatabase(const std::filesystem::path& folder)
    : file_(folder / DatabaseFileName) {}

// Defined here, where Connection is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
UserDatabase::~UserDatabase() = default;

bool UserDatabase::IsOpen() const {
    return connection_ != nullptr;
}

// Leaves damaged_ and renames_ alone, so a damaged file stays refused and marks from RenameMark
// still hold after a reopening.
void UserDatabase::Close() {
    connection_.reset();
}

// Has three outcomes: a problem, a connection, or neither. The pointer is cleared first, so no
// early return leaves an old one with the caller.
Status UserDatabase::Ready(bool forWriting, Connection*& connection) {
    connection = nullptr;
    if (damaged_) {
        return damaged_;
    }
    if (connection_ == nullptr || (forWriting && connection_->ReadOnly)) {
        // A file that was not there at a reading, or was read-only, may be
        // there or writable now.
        // The day's copy is made before a migration, so that an update can
        // be gone back from; a file just made has nothing worth a copy.
        backupProblem_.reset();
        Opening opening =
            OpenDatabase(file_, forWriting ? OpenFor::Writing : OpenFor::Reading,
                         [this](SQLite::Database& database) {
                             // The date is chosen as the file opens, so a SetBackupDate made while
                             // it is open counts from the next opening. The result goes to
                             // backupProblem_, not into the opening's own problem.
                             backupProblem_ = MakeDailyBackup(
                                 database, file_, backupDate_ ? *backupDate_ : diary::Today());
                         });
        if (opening.Problem) {
            // Only damage is remembered. After any other problem the next call tries the opening
            // again.
            if (opening.Problem->Kind == ProblemKind::Damaged) {
                damaged_ = opening.Problem;
            }
            return opening.Problem;
        }
        // Read checks for this null result, but Change uses its connection unchecked, so an
        // opening for writing has to give a database or a problem.
        if (opening.Database == nullptr) {
            return std::nullopt;
        }
        // Building the Connection prepares all its statements, which throws if, say, a table they
        // name does not exist.
        try {
            connection_ =
                std::make_unique<Connection>(std::move(opening.Database), opening.ReadOnly);
        } catch (const std::exception& error) {
            return Failed(error);
        }
    }
    // The file may still be read-only after the new attempt. The change is refused, but
    // connection_ stays open for readings.
    if (forWriting && connection_->ReadOnly) {
        return Problem{ProblemKind::ReadOnly, file_, "cannot be written (it is read-only)"};
    }
    connection = connection_.get();
    return std::nullopt;
}

Problem UserDatabase::Failed(const std::exception& error) {
    // Has to come before the reset below, since it is given the open database. When the first
    // opening fails in Ready there is no connection yet, hence the null.
    Problem problem = ProblemOf(file_, connection_ ? connection_->Database.get() : nullptr, error);
    if (problem.Kind == ProblemKind::Damaged) {
        damaged_ = problem;
    }
    // A failed commit may leave the connection in any state; the next call
    // opens the file afresh, and SQLite rolls back what was left.
    connection_.reset();
    return problem;
}

// Runs body as one transaction. Only an exception undoes it: a body that returns early, as
// FoodChanged's can, is still committed. A body must not call Change or Read on this object,
// because SQLite does not nest BEGIN, and the inner failure would destroy the connection the outer
// call is using.
template <class Body> Status UserDatabase::Change(Body body) {
    Connection* connection = nullptr;
    if (Status problem = Ready(true, connection)) {
        return problem;
    }
    // Not SQLite::Transaction: its rollback would run before the handler and
    // wipe the error's cause (a full disk); Failed closes the connection
    // instead, which rolls back.
    try {
        // IMMEDIATE takes the write lock at the start, so another writer makes the change fail
        // here and not halfway through, after its first reads.
        connection->Database->exec("BEGIN IMMEDIATE");
        body(*connection);
        connection->EndReadings();
        connection->Database->exec("COMMIT");
    } catch (const std::exception& error) {
        return Failed(error);
    }
    return std::nullopt;
}

template <class T, class Body> Answer<T> UserDatabase::Read(T whenNoFile, Body body) {
    Answer<T> answer;
    Connection* connection = nullptr;
    // The assignment is meant: it stores Ready's problem and tests it. A null connection without a
    // problem means there is no file, and whenNoFile is then the answer.
    if ((answer.Problem = Ready(false, connection)) || connection == nullptr) {
        if (!answer.Problem) {
            answer.Value = std::move(whenNoFile);
        }
        return answer;
    }
    try {
        // One transaction, so that the reading sees one state of the file.
        connection->Database->exec("BEGIN");
        answer.Value = body(*connection);
        connection->EndReadings();
        connection->Database->exec("COMMIT");
    } catch (const std::exception& error) {
        // COMMIT can fail after body has given its value, so the value is cleared and does not go
        // out beside a problem.
        answer.Value = T{};
        answer.Problem = Failed(error);
    }
    return answer;
}

Answer<std::optional<FoodExtras>> UserDatabase::ExtrasOf(const FoodItem& food) {
    return Read(std::optional<FoodExtras>(), [&](Connection& connection) {
        const auto row = connection.Find(KeyOf(food.Name()), true);
        // If the row was kept with 100 calories and food now has 120, the answer is nothing. The
        // row itself stays, so it is found again should the food return to 100.
        if (!row || !nutrition::SameValues(row->LastSeen, food.Values())) {
            return std::optional<FoodExtras>();
        }
        return std::optional(std::move(row->Extras));
    });
}

Status UserDatabase::SetExtras(const FoodItem& food, const FoodExtras& extras) {
    const FoodWithExtras one{food, extras};
    return SetExtras(std::span(&one, 1));
}

Status UserDatabase::SetExtras(std::span<const FoodWithExtras> foods) {
    // All extras are checked before Change is called, so one refused food means the file is
    // neither opened nor written for this call.
    for (const FoodWithExtras& food : foods) {
        if (const auto why = WhyNotKept(food.Extras)) {
            return Problem{ProblemKind::Refused, file_, std::string("was not written: ") + *why};
        }
    }
    return Change([&](Connection& connection) {
        for (const FoodWithExtras& food : foods) {
            // Deleting first makes this a replacement. If foods holds "Milk" and then "MILK", both
            // fold to one key and the later one remains.
            connection.Delete(KeyOf(food.Food.Name()));
            connection.Insert(food.Food, food.Extras);
        }
    });
}

Status UserDatabase::ChangeDiary(const std::function<void(DiaryRows&)>& body) {
    return Change([&](Connection& connection) { body(connection.Diary); });
}

Status UserDatabase::ReadDiary(const std::function<void(DiaryRows&)>& body) {
    // Read needs a value to return, so a bool stands in and only the problem is passed on. With no
    // file, body does not run and no problem is given, so whatever the caller fills must already
    // hold its empty result.
    return Read(false,
                [&](Connection& connection) {
                    body(connection.Diary);
                    return true;
                })
        .Problem;
}

std::optional<std::filesystem::path> UserDatabase::NewestBackup() const {
    return NewestDailyBackup(file_);
}

Status UserDatabase::FoodStored(const FoodItem& food) {
    return Change([&](Connection& connection) { connection.Delete(KeyOf(food.Name())); });
}

Status UserDatabase::FoodChanged(const FoodItem& before, const FoodItem& after) {
    // Compares the exact spelling, whereas the keys below are folded. Changing "milk" to "Milk" is
    // a rename for the diary and for renames_, yet leaves the key the same.
    const bool renamed = before.Name() != after.Name();
    Status problem = Change([&](Connection& connection) {
        const NameKey from = KeyOf(before.Name());
        const NameKey to = KeyOf(after.Name());
        const auto row = connection.Find(from, false);
        if (renamed) {
            connection.Diary.Rename(EntryNameOf(before), EntryNameOf(after));
        }
        // Clears the way for Move, which gives the row this key. With equal keys the delete would
        // remove the food's own row, so it is skipped.
        if (to != from) {
            connection.Delete(to);
        }
        // Nothing is kept for the food, but the diary's rename and the delete above are still
        // committed.
        if (!row) {
            return;
        }
        if (nutrition::SameValues(row->LastSeen, before.Values())) {
            connection.Move(row->Id, after);
        } else {
            connection.Delete(from);
        }
    });
    // Noted only after the commit, so that NameSince does not follow a rename the diary never
    // took.
    if (!problem && renamed) {
        renames_.emplace_back(EntryNameOf(before), EntryNameOf(after));
    }
    return problem;
}

std::string UserDatabase::NameSince(std::string_view name, std::size_t mark) const {
    std::string now(name);
    // Goes oldest first, so that chains are followed. With renames A to B and then B to C, "A"
    // gives "C" from mark 0, but stays "A" from mark 1, where only B to C is looked at. A mark
    // equal to the size returns name unchanged.
    for (std::size_t i = mark; i < renames_.size(); ++i) {
        if (nutrition::FoldedNameText(now) == nutrition::FoldedNameText(renames_[i].first)) {
            now = renames_[i].second;
        }
    }
    return now;
}

Status UserDatabase::FoodDeleted(std::string_view name) {
    return Change([&](Connection& connection) { connection.Delete(KeyOf(name)); });
}

Answer<ExtraTotals> UserDatabase::TotalsFor(const NutrientValues& dataFileTotals) {
    // Totals never written went with the zero totals of a data file never
    // added to.
    const ExtraTotals unwritten =
        nutrition::SameValues(dataFileTotals, {}) ? ExtraTotals() : ExtraTotals::NotKnown();
    // The same value answers for a missing file and for a file without a totals row.
    return Read(unwritten, [&](Connection& connection) {
        SQLite::Statement& find = Fresh(connection.FindTotals);
        if (!find.executeStep()) {
            return unwritten;
        }
        // Column 3 is the known flag that DataFileWritten stores. Even with the flag at 1, totals
        // that differ from the data file's make the extras not known.
        if (find.getColumn(3).getInt() != 1 ||
            !nutrition::SameValues(ValuesAt(find, 0), dataFileTotals)) {
            return ExtraTotals::NotKnown();
        }
        const std::int64_t foods = find.getColumn(4).getInt64();
        std::vector<NutrientTotal> nutrients;
        SQLite::Statement& values = Fresh(connection.TotalValues);
        while (values.executeStep()) {
            nutrients.push_back({values.getColumn(0).getInt(), values.getColumn(1).getInt64(),
                                 values.getColumn(2).getInt64()});
        }
        return ExtraTotals::Kept(foods, std::move(nutrients));
    });
}

// The totals row and its nutrient rows change in one transaction, so TotalsFor cannot pair new
// totals with old nutrients.
Status UserDatabase::DataFileWritten(const NutrientValues& totals, const ExtraTotals& extras) {
    return Change([&](Connection& connection) {
        SQLite::Statement& put = Fresh(connection.PutTotals);
        BindValues(put, 1, totals);
        put.bind(4, extras.Known() ? 1 : 0);
        put.bind(5, static_cast<std::int64_t>(extras.Foods()));
        put.exec();
        // Without this, a nutrient missing from the new extras would linger: after nutrients 1 and
        // 2, writing only 1 would still let TotalsFor read 2.
        Fresh(connection.DeleteTotalValues).exec();
        for (const NutrientTotal& total : extras.Nutrients()) {
            SQLite::Statement& insert = Fresh(connection.InsertTotalValue);
            insert.bind(1, total.Nutrient);
            insert.bind(2, static_cast<std::int64_t>(total.Thousandths));
            insert.bind(3, static_cast<std::int64_t>(total.KnownFoods));
            insert.exec();
        }
    });
}

} // namespace userdb
