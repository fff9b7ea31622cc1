// The daily backups: one copy the first time the database opens on a day,
// the last seven kept, a half-made copy never taken for one, and a backup
// that fails stopping nothing.

#include "userdb/daily_backup.h"
#include "userdb/diary_store.h"

#include "diary/calendar.h"

#include "nutrition_test_support.h"
#include "userdb_test_support.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace userdb {
namespace {

namespace fs = std::filesystem;
using diary::AmountUnit;
using diary::Date;
using nutrition::testing::TempDirectory;
using testing::BytesOf;
using testing::IntegrityOf;
using testing::Query;

constexpr Date January5{20823}; // 2027-01-05

class DailyBackupTest : public ::testing::Test {
protected:
    // Opens the database on day (as a program started that day would) and
    // logs one entry named name.
    void LogOn(Date day, const std::string& name) {
        UserDatabase database(dir.Path());
        database.SetBackupDate(day);
        DiaryStore store(database);
        ASSERT_TRUE(
            store.Log({0, day, name, {1000, AmountUnit::Servings}, {{{208, 1000}}, {}, {}}}).Ok());
        EXPECT_EQ(database.BackupProblem(), std::nullopt);
    }
    std::vector<std::string> Backups() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir / "backups")) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string CountIn(const fs::path& file) {
        return Query(file, "SELECT group_concat(CAST(name AS TEXT)) FROM diary_entry");
    }

    TempDirectory dir;
};

TEST_F(DailyBackupTest, TheFirstOpeningOfADayCopiesTheDatabaseOnce) {
    // A database just made holds nothing to keep.
    LogOn(January5, "first");
    EXPECT_FALSE(fs::exists(dir / "backups"));
    EXPECT_EQ(UserDatabase(dir.Path()).NewestBackup(), std::nullopt);

    LogOn(January5, "second");
    EXPECT_EQ(Backups(), std::vector<std::string>{"gramwise-2027-01-05.db"});
    const fs::path backup = dir / "backups" / "gramwise-2027-01-05.db";
    const auto bytes = BytesOf(backup);
    // Again the same day: the copy stays as the day's first opening made it.
    LogOn(January5, "third");
    EXPECT_EQ(BytesOf(backup), bytes);
    EXPECT_EQ(IntegrityOf(backup), "ok");
    EXPECT_EQ(CountIn(backup), "first");

    LogOn(diary::AddDays(January5, 1), "fourth");
    EXPECT_EQ(Backups(),
              (std::vector<std::string>{"gramwise-2027-01-05.db", "gramwise-2027-01-06.db"}));
    const fs::path newest = dir / "backups" / "gramwise-2027-01-06.db";
    EXPECT_EQ(CountIn(newest), "first,second,third");
    EXPECT_EQ(UserDatabase(dir.Path()).NewestBackup(), newest);

    // Going back to a backup: the program closed, the copy over the file.
    fs::copy_file(newest, dir / "gramwise.db", fs::copy_options::overwrite_existing);
    UserDatabase restored(dir.Path());
    DiaryStore store(restored);
    EXPECT_EQ(store.EntriesOf(January5).Value.size(), 3u);
}

TEST_F(DailyBackupTest, TheLastSevenAreKeptAndHalfCopiesNeverCount) {
    LogOn(January5, "made");
    for (int day = 0; day < 9; ++day) {
        LogOn(diary::AddDays(January5, day), "day " + std::to_string(day));
    }
    EXPECT_EQ(Backups(),
              (std::vector<std::string>{"gramwise-2027-01-07.db", "gramwise-2027-01-08.db",
                                        "gramwise-2027-01-09.db", "gramwise-2027-01-10.db",
                                        "gramwise-2027-01-11.db", "gramwise-2027-01-12.db",
                                        "gramwise-2027-01-13.db"}));

    // Left by a program stopped while copying, and files that are no
    // backups: never the newest; the half copy goes with the next backup.
    const fs::path half = dir / "backups" / "gramwise-2027-01-20.db.part";
    nutrition::testing::WriteFileBytes(half, {'S', 'Q', 'L'});
    nutrition::testing::WriteFileBytes(dir / "backups" / "gramwise-2027-02-30.db", {1});
    nutrition::testing::WriteFileBytes(dir / "backups" / "gramwise-2027-01-21.db.old", {1});
    fs::create_directory(dir / "backups" / "gramwise-2027-01-22.db");
    EXPECT_EQ(UserDatabase(dir.Path()).NewestBackup(), dir / "backups" / "gramwise-2027-01-13.db");
    LogOn(diary::AddDays(January5, 9), "day 9");
    EXPECT_FALSE(fs::exists(half));
    EXPECT_EQ(UserDatabase(dir.Path()).NewestBackup(), dir / "backups" / "gramwise-2027-01-14.db");
    EXPECT_TRUE(fs::exists(dir / "backups" / "gramwise-2027-02-30.db"));
    EXPECT_FALSE(fs::exists(dir / "backups" / "gramwise-2027-01-07.db"));
    EXPECT_TRUE(fs::exists(dir / "backups" / "gramwise-2027-01-08.db"));
}

TEST_F(DailyBackupTest, ABackupThatFailsStopsNothing) {
    LogOn(January5, "made");
    // backups is a file: no folder of copies can be made.
    nutrition::testing::WriteFileBytes(dir / "backups", {1});
    UserDatabase database(dir.Path());
    database.SetBackupDate(January5);
    DiaryStore store(database);
    ASSERT_TRUE(store.Log({0, January5, "still", {1000, AmountUnit::Servings}, {}}).Ok());
    ASSERT_TRUE(database.BackupProblem());
    EXPECT_EQ(database.BackupProblem()->File, dir / "backups");
    EXPECT_EQ(store.EntriesOf(January5).Value.size(), 2u);
    EXPECT_EQ(database.NewestBackup(), std::nullopt);
}

TEST_F(DailyBackupTest, ACopyCutShortByAnotherWriterIsNoBackupAndPushesNoneOut) {
    LogOn(January5, "made");
    for (int day = 1; day <= BackupsKept; ++day) {
        LogOn(diary::AddDays(January5, day), "day " + std::to_string(day));
    }
    const std::vector<std::string> kept = Backups();
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(BackupsKept));
    const fs::path oldest = dir / "backups" / kept.front();
    const auto oldestBytes = BytesOf(oldest);

    // Another program holds the file for writing while the copy is made:
    // the copy cannot read it.
    const fs::path file = dir / "gramwise.db";
    SQLite::Database source(file, SQLite::OPEN_READWRITE);
    SQLite::Database writer(file, SQLite::OPEN_READWRITE);
    writer.exec("BEGIN EXCLUSIVE");
    const Date day = diary::AddDays(January5, BackupsKept + 1);
    const Status problem = MakeDailyBackup(source, file, day);
    writer.exec("ROLLBACK");

    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->Kind, ProblemKind::Busy);
    EXPECT_EQ(problem->File, dir / "backups" / ("gramwise-" + diary::DateText(day) + ".db"));
    EXPECT_EQ(Backups(), kept);
    EXPECT_EQ(BytesOf(oldest), oldestBytes);
    EXPECT_EQ(UserDatabase(dir.Path()).NewestBackup(), dir / "backups" / kept.back());

    // Once the file is free the day's copy is made, whole.
    EXPECT_EQ(MakeDailyBackup(source, file, day), std::nullopt);
    const fs::path made = dir / "backups" / ("gramwise-" + diary::DateText(day) + ".db");
    EXPECT_EQ(IntegrityOf(made), "ok");
    EXPECT_EQ(CountIn(made), "made,day 1,day 2,day 3,day 4,day 5,day 6,day 7");
}

} // namespace
} // namespace userdb
