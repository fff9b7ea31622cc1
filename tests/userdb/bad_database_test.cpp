// A database file the program cannot use: every call says so, naming the
// file, and nothing is written over it.

#include "userdb/diary_store.h"
#include "userdb/user_database.h"

#include "nutrition_test_support.h"
#include "userdb_test_support.h"

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace userdb {
namespace {

namespace fs = std::filesystem;
using nutrition::FoodItem;
using nutrition::testing::InChild;
using nutrition::testing::TempDirectory;
using testing::BytesOf;
using testing::ManyValues;
using testsupport::Food;

// The food the tests look up again and again. MakeDatabase stores it with ManyValues(5, 7), so a
// call that gets through has something to find or to change.
const FoodItem Apple = Food("Apple", 95, 0.3);
constexpr int PageSize = 4096;

// Every call of the database and its diary, each giving its problem (or
// nothing).
std::vector<std::pair<const char*, Status>> EveryCall(UserDatabase& database) {
    // The second food comes with empty extras, so the call that sets many at once meets both
    // forms.
    const FoodWithExtras many[] = {{Apple, ManyValues(2, 1)}, {Food("Pear", 60, 0.1), {}}};
    DiaryStore diary(database);
    const diary::Date day{20823};
    const diary::Entry entry{
        0, day, "Apple", {1000, diary::AmountUnit::Servings}, SnapshotOf(Apple, ManyValues(2, 1))};
    // MakeDatabase logs entry 1 alone, so id 7 is free: putting this entry back can be refused
    // only for the file's sake, not because the id is taken.
    const StoredEntry removed{{7, day, "Apple", entry.Eaten, entry.Food}, 1};
    // The elements of a braced list are evaluated from left to right, so the calls run in the
    // order written, and all of them have run before the caller checks the first answer. A problem
    // met early must therefore not let a later call through.
    return {
        {"EntriesOf", diary.EntriesOf(day).Problem},
        {"EntriesBetween", diary.EntriesBetween(day, diary::Date{day.Days + 400}).Problem},
        {"Logged", diary.Logged().Problem},
        {"DailySums", diary.DailySums(208, day, day).Problem},
        {"Log", diary.Log(entry).Problem},
        {"LogMany", diary.LogMany(std::vector{entry, entry}).Problem},
        {"ChangeAmount", diary.ChangeAmount(1, {2000, diary::AmountUnit::Servings})},
        {"Remove", diary.Remove(1).Problem},
        {"PutBack", diary.PutBack(removed)},
        {"ReplaceDates", diary.ReplaceDates(std::vector{day}, std::vector{entry})},
        {"ExtrasOf", database.ExtrasOf(Apple).Problem},
        {"SetExtras", database.SetExtras(Apple, ManyValues(3, 1))},
        {"SetExtras many", database.SetExtras(many)},
        {"FoodStored", database.FoodStored(Apple)},
        {"FoodChanged", database.FoodChanged(Apple, Food("Apples", 95, 0.3))},
        {"FoodDeleted", database.FoodDeleted(Apple.Name())},
        {"TotalsFor", database.TotalsFor({}).Problem},
        {"DataFileWritten", database.DataFileWritten({}, ExtraTotals())},
    };
}

// A database of the program holding many foods, so that it has many pages.
void MakeDatabase(const fs::path& folder) {
    // This database and the diary below go out of scope at the closing brace, so a caller may
    // damage or alter the file as soon as this returns.
    UserDatabase database(folder);
    std::vector<FoodWithExtras> foods;
    // 300 foods of 40 values each give 12000 values. The damaged page case counts on a file of
    // more than 20 pages.
    for (int i = 0; i < 300; ++i) {
        foods.push_back({Food("Food " + std::to_string(i), 1, 0.0), ManyValues(40, i)});
    }
    // ManyValues(5, 7) is what later tests compare with when they read Apple back; change it here
    // and there together.
    foods.push_back({Apple, ManyValues(5, 7)});
    // An ASSERT leaves only the function it stands in, so after a failure here the caller still
    // goes on, with the failure recorded.
    ASSERT_FALSE(database.SetExtras(foods));
    // Entry 1, which the diary's calls change.
    DiaryStore diary(database);
    // The first entry of a new file must get id 1, because EveryCall changes and removes the entry
    // by that number.
    ASSERT_EQ(diary.Log({0, {20823}, "Apple", {500, diary::AmountUnit::Servings}, {}}).Value, 1);
}

// Writes count copies of byte from offset at, past SQLite and its locks. The file is opened
// without truncating, so the bytes around the range stay as they were, and so does the size as
// long as the range lies inside the file.
void Overwrite(const fs::path& file, off_t at, std::size_t count, char byte) {
    const int fd = ::open(file.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const std::string bytes(count, byte);
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), at), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

// One way for the file to be unusable. Make gets the folder and the path at which to put the file,
// and Kind is the problem that each call must then report.
struct BadFile {
    const char* What;
    std::function<void(const TempDirectory&, const fs::path&)> Make;
    ProblemKind Kind;
};

// Cases that build the file from nothing ignore the folder; those that start from a good database
// hand it to MakeDatabase and then spoil the result.
const BadFile BadFiles[] = {
    {"a folder", [](auto&, const fs::path& file) { fs::create_directory(file); },
     ProblemKind::NotAFile},
    {"a named pipe",
     [](auto&, const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
     ProblemKind::NotAFile},
    {"not a database",
     [](auto&, const fs::path& file) {
         // 3 * 4096 = 12288 bytes: long enough to hold a header and some pages, so it is the
         // content that gives it away and not the length.
         nutrition::testing::WriteFileBytes(file, testsupport::RandomBytes(3 * PageSize, 3));
     },
     ProblemKind::Damaged},
    {"a damaged page",
     [](const TempDirectory& dir, const fs::path& file) {
         MakeDatabase(dir.Path());
         // 20 * 4096 = 81920 bytes at the least, so that the page spoiled next lies well inside
         // the file and the write does not lengthen it.
         ASSERT_GT(fs::file_size(file), 20u * PageSize);
         // Bytes 40960 to 45055. The start of the file is left alone, so it still looks like the
         // program's own database, and the damage has to be found further in.
         Overwrite(file, 10 * PageSize, PageSize, '\xa5');
     },
     ProblemKind::Damaged},
    {"another program's database",
     [](auto&, const fs::path& file) {
         // The connection closes when the lambda returns, so the file is complete before the test
         // records its bytes. This database has a table but no application_id set, which leaves it
         // at SQLite's default of 0.
         SQLite::Database other(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
         other.exec("CREATE TABLE contact (name TEXT); INSERT INTO contact VALUES ('Ann')");
     },
     ProblemKind::OtherProgram},
    {"another program's, with its own number",
     [](auto&, const fs::path& file) {
         SQLite::Database other(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
         // The version 1 is one the program itself has used, so the version alone would let this
         // file pass. The foreign application_id has to decide, and the answer must be
         // OtherProgram.
         other.exec("PRAGMA application_id = 1234; PRAGMA user_version = 1");
     },
     ProblemKind::OtherProgram},
    {"a newer version's",
     [](const TempDirectory& dir, const fs::path& file) {
         MakeDatabase(dir.Path());
         SQLite::Database newer(file, SQLite::OPEN_READWRITE);
         // The program's own files carry version 2, as the empty file test below shows, so 3 is
         // one step beyond what it knows. The application_id stays the program's, which makes this
         // Newer and not OtherProgram.
         newer.exec("PRAGMA user_version = 3");
     },
     ProblemKind::Newer},
};

// Runs all the calls against each bad file, twice, and compares the folder and the file with what
// they were before the database object existed.
TEST(BadDatabase, EveryCallSaysSoAndNothingIsWritten) {
    for (const BadFile& bad : BadFiles) {
        SCOPED_TRACE(bad.What);
        TempDirectory dir;
        const fs::path file = dir / "gramwise.db";
        // The bad file has to be in place before the listing and the bytes are taken, or the
        // comparisons at the end would fail on the test's own work.
        bad.Make(dir, file);
        const std::vector<std::string> entries = dir.Entries();
        // Only a regular file is read: opening a pipe for reading would wait for a writer that
        // never comes, and a folder has no bytes to give.
        const auto bytes = fs::is_regular_file(file) ? BytesOf(file) : std::vector<std::uint8_t>{};

        UserDatabase database(dir.Path());
        // The second round comes after Close, so the file is opened afresh and must be refused
        // again with the same kind.
        for (int round = 0; round < 2; ++round) {
            for (const auto& [call, problem] : EveryCall(database)) {
                // Without a problem there is nothing to dereference in the checks below, so this
                // one has to stop the test.
                ASSERT_TRUE(problem) << call;
                EXPECT_EQ(problem->Kind, bad.Kind) << call << ": " << problem->Message();
                EXPECT_EQ(problem->File, file) << call;
                EXPECT_NE(problem->Message().find(file.string()), std::string::npos) << call;
            }
            database.Close();
        }
        // The listing also catches what the bytes cannot: a journal, a backups folder or a new
        // file left beside the bad one.
        EXPECT_EQ(dir.Entries(), entries);
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(BytesOf(file), bytes);
        }
    }
}

// SQLite takes a file of no bytes for a database without tables. A read must find nothing in it
// and a change must make the tables, here up to version 2.
TEST(BadDatabase, AnEmptyFileIsANewDatabase) {
    TempDirectory dir;
    nutrition::testing::WriteFileBytes(dir / "gramwise.db", {});
    UserDatabase database(dir.Path());
    EXPECT_EQ(database.ExtrasOf(Apple).Value, std::nullopt);
    ASSERT_FALSE(database.SetExtras(Apple, ManyValues(3, 1)));
    EXPECT_EQ(testing::Query(dir / "gramwise.db", "PRAGMA user_version"), "2");
}

TEST(BadDatabase, DamageFoundAfterOpeningStopsEveryWrite) {
    TempDirectory dir;
    const fs::path file = dir / "gramwise.db";
    MakeDatabase(dir.Path());
    UserDatabase database(dir.Path());
    // This read opens the file while it is whole, so the damage that follows cannot be caught by
    // whatever is checked at opening.
    ASSERT_EQ(database.ExtrasOf(Apple).Value, ManyValues(5, 7));

    // Every page past the first damaged, and the change counter moved on so
    // that SQLite reads the pages again rather than trust what it holds.
    const auto size = static_cast<std::size_t>(fs::file_size(file));
    // From byte 4096 to the end, leaving the first page with its header, so the file is still
    // recognised as a database.
    Overwrite(file, PageSize, size - PageSize, '\x5a');
    Overwrite(file, 24, 4, '\x11');
    // Taken after both writes: it is the damaged file that has to stay untouched from here on.
    const auto damaged = BytesOf(file);

    const auto read = database.ExtrasOf(Apple);
    ASSERT_TRUE(read.Problem);
    EXPECT_EQ(read.Problem->Kind, ProblemKind::Damaged) << read.Problem->Message();
    // A failed read must not hand out the extras it gave a moment ago.
    EXPECT_EQ(read.Value, std::nullopt);
    // The same open database is used, without Close, so having once opened well must not let any
    // of these calls through.
    for (const auto& [call, problem] : EveryCall(database)) {
        ASSERT_TRUE(problem) << call;
        EXPECT_EQ(problem->Kind, ProblemKind::Damaged) << call;
    }
    EXPECT_EQ(BytesOf(file), damaged);
    // Beside it only the day's backup, made when it opened whole.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"backups", "gramwise.db"}));
}

// Permissions hold for the user nobody, not for root: the checks run in a
// child that is nobody. Its exit code is the first check that failed.
class ReadOnlyDatabase : public ::testing::Test {
protected:
    // With 0755 on the folder, other users may enter it and read, but make no files in it. The
    // bytes are kept as the state that no refused change may alter.
    void SetUp() override {
        fs::permissions(dir.Path(), fs::perms(0755));
        MakeDatabase(dir.Path());
        bytes = BytesOf(file);
    }

    TempDirectory dir;
    // Made from dir, so it has to be declared after it: members are initialised in the order they
    // are declared.
    fs::path file = dir / "gramwise.db";
    std::vector<std::uint8_t> bytes;
};

// Runs in the child, where only the exit code comes back. 10 means that the stored extras did not
// read; 20 plus n means that the nth call of EveryCall answered wrongly, so 21 is EntriesOf and 25
// is Log.
int ReadsButRefusesEveryChange(const fs::path& folder) {
    UserDatabase database(folder);
    const auto read = database.ExtrasOf(Apple);
    if (!read.Ok() || read.Value != ManyValues(5, 7)) {
        return 10;
    }
    int check = 20;
    for (const auto& [call, problem] : EveryCall(database)) {
        ++check;
        const std::string_view name = call;
        // These names must match the strings in EveryCall letter for letter. A reading call added
        // there and not here would be expected to fail as ReadOnly.
        const bool reading = name == "ExtrasOf" || name == "TotalsFor" || name == "EntriesOf" ||
                             name == "EntriesBetween" || name == "Logged" || name == "DailySums";
        // A reading call must have no problem; a changing one must have a problem of kind ReadOnly
        // that names the database file.
        if (reading ? problem.has_value()
                    : (!problem || problem->Kind != ProblemKind::ReadOnly ||
                       problem->File != folder / "gramwise.db")) {
            return check;
        }
    }
    return 0;
}

TEST_F(ReadOnlyDatabase, AFileThatCannotBeWrittenStillReads) {
    // Others may only read the file, so here both the file and its folder refuse the child.
    fs::permissions(file, fs::perms(0644));
    EXPECT_EQ(InChild([&] { return ReadsButRefusesEveryChange(dir.Path()); }, true), 0);
    EXPECT_EQ(BytesOf(file), bytes);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"gramwise.db"});
}

TEST_F(ReadOnlyDatabase, AFolderThatTakesNoJournalStillReads) {
    // Others may write the file itself, but SQLite needs a journal beside it for a change and the
    // folder does not let one be made. Changes must still be refused as ReadOnly, before the file
    // is touched.
    fs::permissions(file, fs::perms(0666));
    EXPECT_EQ(InChild([&] { return ReadsButRefusesEveryChange(dir.Path()); }, true), 0);
    EXPECT_EQ(BytesOf(file), bytes);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"gramwise.db"});
}

TEST_F(ReadOnlyDatabase, NoFileCanBeMadeInAFolderThatTakesNone) {
    fs::remove(file);
    const int result = InChild(
        [&] {
            UserDatabase database(dir.Path());
            // A missing file is no problem for a read: it counts as nothing stored. Only the
            // change below, which would have to make the file, is refused.
            if (!database.ExtrasOf(Apple).Ok()) {
                return 10;
            }
            const Status problem = database.SetExtras(Apple, ManyValues(3, 1));
            if (problem && problem->Kind == ProblemKind::ReadOnly) {
                return 0;
            }
            // The exit code cannot carry the message, so it is printed here for whoever looks into
            // an 11.
            std::fprintf(stderr, "%s\n", problem ? problem->Message().c_str() : "no problem");
            return 11;
        },
        true);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(dir.Entries().empty());
}

TEST(BusyDatabase, AChangeWaitsForAnotherWriterThenSaysSo) {
    TempDirectory dir;
    MakeDatabase(dir.Path());
    // Another copy of the program in the middle of a change that does not end.
    SQLite::Database other(dir / "gramwise.db", SQLite::OPEN_READWRITE);
    // BEGIN IMMEDIATE takes the write lock at once but leaves readers free, so the read below
    // succeeds and still sees the committed values, not the delete.
    other.exec("BEGIN IMMEDIATE; DELETE FROM food_value");

    UserDatabase database(dir.Path());
    EXPECT_EQ(database.ExtrasOf(Apple).Value, ManyValues(5, 7));
    const auto start = std::chrono::steady_clock::now();
    const Status problem = database.SetExtras(Apple, ManyValues(3, 1));
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->Kind, ProblemKind::Busy) << problem->Message();
    // Busy may not come at once: the call has to go on trying for a second or more, so that a
    // short change by another program goes unnoticed.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    other.exec("ROLLBACK");
    EXPECT_EQ(database.ExtrasOf(Apple).Value, ManyValues(5, 7));
    // The same call on the same object now succeeds, so a Busy answer must not be kept the way a
    // damaged file's is.
    ASSERT_FALSE(database.SetExtras(Apple, ManyValues(3, 1)));
    EXPECT_EQ(database.ExtrasOf(Apple).Value, ManyValues(3, 1));
}

} // namespace
} // namespace userdb
