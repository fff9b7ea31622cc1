#pragma once

// The user's database: one SQLite file beside the data file, holding what
// the program keeps of each food beyond its three values (every other
// nutrient, the serving weight, the reference number) and the running
// totals' extra values, and the diary (DiaryStore). Opened on first need,
// never before; the first opening on a day leaves a copy in backups/.

#include "userdb/database_problem.h"
#include "userdb/extra_totals.h"
#include "userdb/food_extras.h"

#include "diary/diary_entry.h"

#include "nutrition/food_item.h"
#include "nutrition/nutrient_values.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace userdb {

class DiaryRows;

/// The file's name, in the data file's folder.
inline constexpr std::string_view DatabaseFileName = "gramwise.db";

/// A food and all that is to be kept of it.
struct FoodWithExtras {
    nutrition::FoodItem Food;
    FoodExtras Extras;
};

/// The user's database. A food is found by its name's 33 characters with a-z
/// folded, as the food list compares names; its values go with it only while
/// its three values are those the database last saw with them, so that a
/// data file changed behind the database's back (a copy of the program that
/// knows nothing of it, a stop between the two files' writes) leaves them
/// not known rather than wrong.
///
/// Every call opens the file when it is not open yet. A reading of a file
/// that is not there answers that nothing is kept and makes no file; a
/// change makes it. Every change is one transaction, on the disk when the
/// call returns; when it fails nothing of it is kept. A file that cannot be
/// written still reads, and every change says why not. A file found damaged
/// (at opening, or by any later call) is never written again by this object:
/// every later call gives the same problem. Nothing here tells the user:
/// each call gives its problem to the caller.
class UserDatabase {
public:
    /// Opens nothing: folder is where the data file is.
    explicit UserDatabase(const std::filesystem::path& folder);
    ~UserDatabase();
    UserDatabase(const UserDatabase&) = delete;
    UserDatabase& operator=(const UserDatabase&) = delete;

    /// The database file.
    const std::filesystem::path& File() const { return file_; }
    /// Whether the file is open now.
    bool IsOpen() const;
    /// Closes the file; the next call opens it again (and checks it again,
    /// unless it was found damaged).
    void Close();

    /// What is kept of food; nothing when nothing is kept under its name, or
    /// what is kept went with other three values than food's. Nothing leaves
    /// the caller free to look elsewhere (the reference table, for a shipped
    /// food); extras, even empty ones, are the user's word.
    Answer<std::optional<FoodExtras>> ExtrasOf(const nutrition::FoodItem& food);
    /// Keeps extras as all there is of food (empty extras too: every value
    /// not known), with food's name and three values as last seen.
    Status SetExtras(const nutrition::FoodItem& food, const FoodExtras& extras);

    /// SetExtras for each food of foods, in one transaction: all or none
    /// (an import).
    Status SetExtras(std::span<const FoodWithExtras> foods);

    /// A food new to the food list: whatever is kept under its name (left by
    /// a food of that name that went unseen) goes.
    Status FoodStored(const nutrition::FoodItem& food);
    /// The food before is now after: a change of values, of name or both.
    /// Its extras follow it when they went with before; when they did not,
    /// they go. Anything kept under after's name before goes. The diary's
    /// entries of before's name take after's (their values stay).
    Status FoodChanged(const nutrition::FoodItem& before, const nutrition::FoodItem& after);
    /// A mark of the renames the diary's entries have taken through this
    /// object so far (FoodChanged), for NameSince.
    std::size_t RenameMark() const { return renames_.size(); }
    /// The name entries named name when mark was taken go by now: name,
    /// unless the food of that name (a-z folded) was renamed through this
    /// object since, once or more.
    std::string NameSince(std::string_view name, std::size_t mark) const;
    /// The food named name (its 33 characters) left the list: its extras go;
    /// the diary's entries of it stay as they are.
    Status FoodDeleted(std::string_view name);

    /// The running totals' extras as last written, when dataFileTotals are
    /// the three totals they were written with; not known otherwise (until
    /// the next Clear). A database with no totals goes with zero totals.
    Answer<ExtraTotals> TotalsFor(const nutrition::NutrientValues& dataFileTotals);
    /// Keeps extras as going with totals: to be called once the data file
    /// holding totals is written.
    Status DataFileWritten(const nutrition::NutrientValues& totals, const ExtraTotals& extras);

    /// Names the daily backups by day from now on, rather than by the day
    /// the file is opened on (diary::Today()).
    void SetBackupDate(diary::Date day) { backupDate_ = day; }
    /// Why the last backup due could not be made; nothing when it was, or
    /// when none was due. A backup that fails stops nothing else.
    const Status& BackupProblem() const { return backupProblem_; }
    /// The newest daily backup, found without opening the file (a damaged
    /// database's message names it); nothing when there is none.
    std::optional<std::filesystem::path> NewestBackup() const;

private:
    friend class DiaryStore;
    struct Connection;

    // What the diary's store does inside one transaction of a change or a
    // reading; a reading of a file that is not there runs nothing.
    Status ChangeDiary(const std::function<void(DiaryRows&)>& body);
    Status ReadDiary(const std::function<void(DiaryRows&)>& body);

    // The open file, or why there is none; null with no problem for a reading
    // of a file that is not there.
    Status Ready(bool forWriting, Connection*& connection);
    template <class Body> Status Change(Body body);
    template <class T, class Body> Answer<T> Read(T whenNoFile, Body body);
    Problem Failed(const std::exception& error);

    std::filesystem::path file_;
    std::unique_ptr<Connection> connection_;
    Status damaged_;
    std::optional<diary::Date> backupDate_;
    Status backupProblem_;
    // The diary's renames of this session, oldest first: from, to.
    std::vector<std::pair<std::string, std::string>> renames_;
};

} // namespace userdb
