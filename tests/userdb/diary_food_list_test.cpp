// The diary beside the food list: a food's snapshot as an entry keeps it,
// entries following a rename and outliving a delete, and a file of the
// version before the diary brought up to date with nothing lost.

#include "userdb/diary_store.h"
#include "userdb/schema.h"

#include "nutrition_test_support.h"
#include "userdb_test_support.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace userdb {
namespace {

namespace fs = std::filesystem;
using diary::AmountUnit;
using diary::Date;
using diary::Entry;
using diary::FoodSnapshot;
using nutrition::FoodItem;
using nutrition::testing::TempDirectory;
using testing::IntegrityOf;
using testing::Query;
using testsupport::Food;

// 2027-01-05, as the backup's file name in the last test shows.
constexpr Date Day{20823};

TEST(FoodSnapshot, TakesTheThreeValuesExactlyBesideTheExtras) {
    FoodExtras extras;
    // 204 is there to be overruled: the food's own fat must win over the 999. 1003 is there to be
    // left out.
    extras.Values = {{203, 470}, {204, 999}, {291, 4400}, {1003, 12}};
    extras.ServingMilligrams = 182000;
    extras.Ndb = 9003;
    struct Case {
        const char* Fat;
        std::optional<std::int64_t> FatThousandths;
    };
    // 0.0625 is exact in binary: a tie, rounded away from zero.
    const Case cases[] = {{"0.3", 300}, {"0.0625", 63}, {"0", 0}, {"12.5", 12500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fat);
        // 95 calories become 95000 under 208 and a cholesterol of 7 becomes 7000 under 601. Fat
        // goes the same way: 0.3 gives 300, and 0.0625 gives 62.5, rounded to 63.
        const FoodItem apple = FoodItem::Make("Apple", 95, testsupport::Read(c.Fat), 7);
        FoodSnapshot expected{
            {{203, 470}, {204, *c.FatThousandths}, {208, 95000}, {291, 4400}, {601, 7000}},
            182000,
            9003};
        // 1003 is no nutrient of the table: it could be neither shown nor
        // exported, so the entry does not take it.
        EXPECT_EQ(SnapshotOf(apple, extras), expected);
    }
    const FoodSnapshot bare = SnapshotOf(Food("Water", 0, 0.0), {});
    // The three values are kept even when they are 0, since a zero is known, while the serving
    // weight and the number stay empty when the extras have none.
    EXPECT_EQ(bare, (FoodSnapshot{{{204, 0}, {208, 0}, {601, 0}}, std::nullopt, std::nullopt}));
    // A serving weighing 0 g gives no grams to count by: not known.
    FoodExtras weightless;
    weightless.ServingMilligrams = 0;
    EXPECT_EQ(SnapshotOf(Food("Water", 0, 0.0), weightless).ServingGrams, std::nullopt);
}

// Only blanks at the end are dropped; those at the start belong to the name. A name that fills all
// 33 places has no padding and comes back whole.
TEST(FoodSnapshot, AnEntrysNameIsTheFoodsWithoutItsPadding) {
    EXPECT_EQ(EntryNameOf(Food("Apple, raw", 1, 0.0)), "Apple, raw");
    EXPECT_EQ(EntryNameOf(Food("  Padded at the start", 1, 0.0)), "  Padded at the start");
    EXPECT_EQ(EntryNameOf(Food("", 1, 0.0)), "");
    EXPECT_EQ(EntryNameOf(Food("Toast   ", 1, 0.0)), "Toast");
    EXPECT_EQ(EntryNameOf(Food("A name of all thirty-three chars!", 1, 0.0)),
              "A name of all thirty-three chars!");
}

// The members are built in the order declared and destroyed in reverse, so the store goes before
// the database it works on, and the database before its folder.
class DiaryFoodListTest : public ::testing::Test {
protected:
    // Logs an entry just as the food would give it, with the trimmed name and the snapshot of its
    // values now, and returns the id the store gave it.
    std::int64_t Log(const FoodItem& food, const FoodExtras& extras, std::int64_t servings) {
        const Answer<std::int64_t> logged = store.Log({0,
                                                       Day,
                                                       EntryNameOf(food),
                                                       {servings, AmountUnit::Servings},
                                                       SnapshotOf(food, extras)});
        EXPECT_TRUE(logged.Ok()) << logged.Problem->Message();
        return logged.Value;
    }
    // Reads through a second database object, so it sees what was committed to the file and not
    // what the fixture's own object may hold.
    std::vector<Entry> Reread() {
        UserDatabase fresh(dir.Path());
        DiaryStore reader(fresh);
        return reader.EntriesOf(Day).Value;
    }

    TempDirectory dir;
    UserDatabase database{dir.Path()};
    DiaryStore store{database};
};

TEST_F(DiaryFoodListTest, ARenameRenamesPastEntriesAndADeleteLeavesThem) {
    const FoodItem apple = Food("Apple", 95, 0.3);
    const FoodItem pear = Food("Pear", 60, 0.1);
    ASSERT_FALSE(database.SetExtras(apple, testing::ManyValues(3, 10)));
    Log(apple, testing::ManyValues(3, 10), 1000);
    Log(pear, {}, 2000);
    Log(apple, testing::ManyValues(3, 10), 500);
    // In the order logged: Apple, Pear, Apple. The indices 0 and 2 below are the apples, and 1 is
    // the pear.
    const std::vector<Entry> before = Reread();

    // The food list's edit: a new name and new values at once.
    const FoodItem renamed = Food("Green apple", 80, 0.2);
    // The new name has to reach the past entries, but the new values, 80 calories and 0.2 fat,
    // must not: expected differs from before in the names alone.
    ASSERT_FALSE(database.FoodChanged(apple, renamed));
    std::vector<Entry> expected = before;
    expected[0].Name = "Green apple";
    expected[2].Name = "Green apple";
    EXPECT_EQ(Reread(), expected);

    // Logged again with the values it was logged with: the snapshot, now
    // under the new name, is shared.
    const std::string snapshots = Query(dir / "gramwise.db", "SELECT count(*) FROM food_snapshot");
    // The values are the first ones again, 95 and 0.3, not those of the edit. An equal snapshot is
    // already stored, so the count of rows must not grow.
    Log(Food("Green apple", 95, 0.3), testing::ManyValues(3, 10), 1000);
    EXPECT_EQ(Query(dir / "gramwise.db", "SELECT count(*) FROM food_snapshot"), snapshots);

    // A change of values alone, a change of case, and a delete: the entries
    // keep what they have, the case follows.
    ASSERT_FALSE(database.FoodChanged(renamed, Food("Green apple", 10, 0.0)));
    // Old and new name are the same but for case, which must not be taken for no change at all.
    ASSERT_FALSE(database.FoodChanged(Food("Green apple", 10, 0.0), Food("GREEN APPLE", 10, 0.0)));
    ASSERT_FALSE(database.FoodDeleted(Food("GREEN APPLE", 10, 0.0).Name()));
    ASSERT_FALSE(database.FoodDeleted(pear.Name()));
    const std::vector<Entry> after = Reread();
    // The three first logged and the one logged after the rename; the deletes took none away.
    ASSERT_EQ(after.size(), 4u);
    for (std::size_t i : {0u, 2u, 3u}) {
        EXPECT_EQ(after[i].Name, "GREEN APPLE") << i;
    }
    // Pear was deleted and never renamed, so its entry must be the same in all its parts.
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[0].Food, before[0].Food);
    EXPECT_EQ(after[0].Eaten, before[0].Eaten);
}

TEST_F(DiaryFoodListTest, AnEntryPutBackAfterItsFoodsRenamesTakesTheNameItGoesByNow) {
    const FoodItem apple = Food("Apple", 95, 0.3);
    const FoodItem pear = Food("Pear", 60, 0.1);
    // The first entry logged, so once it is back under its old id it must come first again.
    const std::int64_t removedId = Log(apple, {}, 1000);
    Log(apple, {}, 2000);
    Log(pear, {}, 500);
    // The answer keeps the entry as it was when removed, under the name Apple, and PutBack is
    // given it unchanged further down.
    const Answer<StoredEntry> removed = store.Remove(removedId);
    ASSERT_TRUE(removed.Ok());

    // Renamed twice since, the second time in case alone; Pear's rename is
    // another food's.
    const FoodItem green = Food("Green apple", 95, 0.3);
    // Both renames happen while the entry is out of the diary, so they cannot reach it there.
    // PutBack has to follow them from Apple through Green apple to GREEN apple, and must not take
    // up Pear's.
    ASSERT_FALSE(database.FoodChanged(apple, green));
    ASSERT_FALSE(database.FoodChanged(green, Food("GREEN apple", 95, 0.3)));
    ASSERT_FALSE(database.FoodChanged(pear, Food("Nashi", 60, 0.1)));
    ASSERT_FALSE(store.PutBack(removed.Value));

    const std::vector<Entry> after = Reread();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].Id, removedId);
    EXPECT_EQ(after[0].Name, "GREEN apple");
    // Only the name is brought up to date; the snapshot comes back as it was removed.
    EXPECT_EQ(after[0].Food, removed.Value.Entry.Food);
    EXPECT_EQ(after[1].Name, "GREEN apple");
    EXPECT_EQ(after[2].Name, "Nashi");
}

// The version-1 tables, as the program made them before the diary.
void MakeFirstVersion(const fs::path& file, const FoodItem& food) {
    SQLite::Database database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // The first migration step alone, run by hand, so the file stops at version 1 and has no diary
    // tables.
    database.exec(std::string(MigrationSteps()[0]));
    // Without the program's own number the file would be taken for another program's and refused,
    // and nothing would be brought up to date.
    database.exec("PRAGMA application_id = " + std::to_string(ApplicationId) +
                  "; PRAGMA user_version = 1");
    // The key is the folded name over its full length, padding included.
    const std::string key(food.HeldName().Folded().data(), nutrition::FoodName::Length);
    const nutrition::Real48::Bytes fat = food.Values().Fat.ToBytes();
    SQLite::Statement insert(database,
                             "INSERT INTO food (id, food_key, name, calories, fat, cholesterol, "
                             "serving_mg, ndb) VALUES (1, ?, ?, ?, ?, ?, 150000, 9003)");
    // Bound by pointer and length, which makes them blobs, so no byte of the key, the name or the
    // fat is read as text.
    insert.bind(1, key.data(), static_cast<int>(key.size()));
    insert.bind(2, food.Name().data(), static_cast<int>(food.Name().size()));
    insert.bind(3, food.Values().Calories);
    insert.bind(4, fat.data(), static_cast<int>(fat.size()));
    insert.bind(5, food.Values().Cholesterol);
    insert.exec();
    // The totals are for 3 foods: 1410 is three times 470, and the last 3 says that all three had
    // a value for 203, so none is lacking.
    database.exec("INSERT INTO food_value VALUES (1, 203, 470), (1, 291, 4400);"
                  "INSERT INTO totals VALUES (1, 95, X'000000000000', 0, 1, 3);"
                  "INSERT INTO totals_value VALUES (203, 1410, 3)");
}

TEST(DiaryMigration, AFirstVersionFileKeepsItsFoodsAndTotalsAndTakesADiary) {
    TempDirectory dir;
    const fs::path file = dir / "gramwise.db";
    const FoodItem apple = Food("Apple", 95, 0.3, 2);
    MakeFirstVersion(file, apple);
    // Makes sure that the test starts from the old version, or the checks on 2 below would prove
    // nothing.
    ASSERT_EQ(Query(file, "PRAGMA user_version"), "1");

    UserDatabase database(dir.Path());
    // The first call opens the file, and that is when its tables are brought up to date; the
    // constructor is not asked for any result.
    const auto extras = database.ExtrasOf(apple);
    ASSERT_TRUE(extras.Ok()) << extras.Problem->Message();
    ASSERT_TRUE(extras.Value);
    EXPECT_EQ(extras.Value->Values, (std::vector<NutrientAmount>{{203, 470}, {291, 4400}}));
    EXPECT_EQ(extras.Value->ServingMilligrams, 150000);
    EXPECT_EQ(extras.Value->Ndb, 9003);
    // The totals are asked for with the same calories, fat and cholesterol as the stored row, 95,
    // 0 and 0, so the row still applies.
    const Answer<ExtraTotals> totals = database.TotalsFor({95, {}, 0});
    ASSERT_TRUE(totals.Ok());
    EXPECT_EQ(totals.Value.Foods(), 3);
    EXPECT_EQ(totals.Value.Sum(203), 1410);
    EXPECT_EQ(totals.Value.Lacking(203), 0);
    EXPECT_EQ(Query(file, "PRAGMA user_version"), "2");

    DiaryStore store(database);
    ASSERT_TRUE(
        store.Log({0, Day, "Apple", {2000, AmountUnit::Servings}, SnapshotOf(apple, *extras.Value)})
            .Ok());
    // Closed before the integrity check, and read again below through a new object, so the diary
    // entry must really be in the file.
    database.Close();
    EXPECT_EQ(IntegrityOf(file), "ok");
    UserDatabase again(dir.Path());
    DiaryStore reader(again);
    const auto entries = reader.EntriesOf(Day);
    ASSERT_EQ(entries.Value.size(), 1u);
    // 203 and 291 come from the old extras, the other three from the food: 0.3 gives 300, 95 gives
    // 95000 and a cholesterol of 2 gives 2000.
    EXPECT_EQ(entries.Value[0].Food,
              (FoodSnapshot{
                  {{203, 470}, {204, 300}, {208, 95000}, {291, 4400}, {601, 2000}}, 150000, 9003}));
    EXPECT_EQ(again.ExtrasOf(apple).Value, extras.Value);
}

TEST(DiaryMigration, TheDaysBackupHoldsTheFileAsItWasBeforeItsTablesWereBroughtUpToDate) {
    TempDirectory dir;
    const fs::path file = dir / "gramwise.db";
    const FoodItem apple = Food("Apple", 95, 0.3, 2);
    MakeFirstVersion(file, apple);

    UserDatabase database(dir.Path());
    // Set before the first call, because that call opens the file and makes the copy. A fixed day
    // also fixes the copy's name.
    database.SetBackupDate(Day);
    ASSERT_TRUE(database.ExtrasOf(apple).Ok());
    EXPECT_EQ(database.BackupProblem(), std::nullopt);
    EXPECT_EQ(Query(file, "PRAGMA user_version"), "2");

    const fs::path backup = dir / "backups" / "gramwise-2027-01-05.db";
    ASSERT_EQ(database.NewestBackup(), backup);
    EXPECT_EQ(IntegrityOf(backup), "ok");
    // The file is at version 2 by now and its copy at 1, so the copy has to be made before the
    // migration. Were the two steps swapped, nothing would be left to go back to.
    EXPECT_EQ(Query(backup, "PRAGMA user_version"), "1");
    EXPECT_EQ(Query(backup, "SELECT count(*) FROM sqlite_schema WHERE name = 'diary_entry'"), "0");
    // The food's row must be there as well: a copy with the old tables but no content would pass
    // the checks above.
    EXPECT_EQ(Query(backup, "SELECT serving_mg FROM food"), "150000");
}

} // namespace
} // namespace userdb
