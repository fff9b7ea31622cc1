// The user's database with a healthy file: what it keeps of foods and of the
// totals, across closing and opening, and how it follows the food list.

#include "userdb/user_database.h"

#include "nutrition_test_support.h"
#include "userdb_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace userdb {
namespace {

namespace fs = std::filesystem;
using nutrition::FoodItem;
using nutrition::NutrientValues;
using nutrition::Real48;
using nutrition::testing::TempDirectory;
using testing::ManyValues;
using testing::Query;
using testsupport::Food;
using testsupport::Read;

class UserDatabaseTest : public ::testing::Test {
protected:
    // Reads through a database object of its own, so that what was read
    // came from the file, not from the writer's memory.
    std::optional<FoodExtras> Reread(const FoodItem& food) {
        UserDatabase fresh(dir.Path());
        const auto answer = fresh.ExtrasOf(food);
        EXPECT_TRUE(answer.Ok()) << answer.Problem->Message();
        return answer.Value;
    }

    TempDirectory dir;
    UserDatabase database{dir.Path()};
    fs::path file = dir / "gramwise.db";
};

TEST_F(UserDatabaseTest, OpensOnlyWhenNeededAndReadingMakesNoFile) {
    EXPECT_FALSE(database.IsOpen());
    EXPECT_EQ(database.File(), file);
    const auto answer = database.ExtrasOf(Food("Apple", 95, 0.3));
    EXPECT_TRUE(answer.Ok());
    EXPECT_EQ(answer.Value, std::nullopt);
    const Answer<ExtraTotals> totals = database.TotalsFor({});
    EXPECT_TRUE(totals.Ok());
    EXPECT_EQ(totals.Value, ExtraTotals());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(database.IsOpen());

    ASSERT_FALSE(database.FoodDeleted(Food("Apple", 95, 0.3).Name()));
    EXPECT_TRUE(database.IsOpen());
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(Query(file, "PRAGMA user_version"), "2");
    EXPECT_EQ(Query(file, "PRAGMA application_id"), std::to_string(0x47726d77));
    EXPECT_EQ(Query(file, "PRAGMA journal_mode"), "delete");
    // Only the database is left between changes: no journal beside it.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"gramwise.db"});
}

TEST_F(UserDatabaseTest, KeepsEveryValueServingAndNumberAcrossAReopening) {
    const FoodItem apple = Food("Apple, raw, with skin", 95, 0.3);
    const FoodExtras extras = ManyValues(150, 0);
    ASSERT_FALSE(database.SetExtras(apple, extras));
    database.Close();
    EXPECT_EQ(Reread(apple), extras);

    // The file holds it as the README says, read by SQLite alone.
    EXPECT_EQ(Query(file, "SELECT count(*) FROM food_value"), "150");
    EXPECT_EQ(Query(file, "SELECT amount FROM food_value WHERE nutrient = 1150"), "149");
    EXPECT_EQ(Query(file, "SELECT serving_mg || ' ' || ndb || ' ' || calories FROM food"),
              "28350 1001 95");
    EXPECT_EQ(Query(file, "SELECT CAST(name AS TEXT) FROM food"),
              testsupport::Padded("Apple, raw, with skin"));
    EXPECT_EQ(Query(file, "SELECT CAST(food_key AS TEXT) FROM food"),
              testsupport::Padded("APPLE, RAW, WITH SKIN"));

    // Setting again replaces the whole: a nutrient left out is not known.
    FoodExtras fewer;
    fewer.Set(1003, 77);
    ASSERT_FALSE(database.SetExtras(apple, fewer));
    EXPECT_EQ(Reread(apple), fewer);
    // Nothing known is the user's word too, unlike nothing kept.
    ASSERT_FALSE(database.SetExtras(apple, {}));
    EXPECT_EQ(Reread(apple), FoodExtras{});
    EXPECT_EQ(Query(file, "SELECT count(*) FROM food_value"), "0");
    ASSERT_FALSE(database.FoodDeleted(apple.Name()));
    EXPECT_EQ(Reread(apple), std::nullopt);
}

TEST_F(UserDatabaseTest, AFoodIsFoundByItsNameWithOnlyAToZFolded) {
    const FoodExtras extras = ManyValues(3, 10);
    ASSERT_FALSE(database.SetExtras(Food("Cr\xe8me br\xfbl\xe9"
                                         "e",
                                         330, 24.5, 210),
                                    extras));
    EXPECT_EQ(Reread(Food("CR\xe8ME BR\xfbL\xe9"
                          "E",
                          330, 24.5, 210)),
              extras);
    // Accented letters do not fold: another food.
    EXPECT_EQ(Reread(Food("CR\xc8ME BR\xdbL\xc9"
                          "E",
                          330, 24.5, 210)),
              std::nullopt);
    // Nor do blanks: a name's 33 characters count.
    EXPECT_EQ(Reread(Food(" Cr\xe8me br\xfbl\xe9"
                          "e",
                          330, 24.5, 210)),
              std::nullopt);
}

TEST_F(UserDatabaseTest, ValuesGoOnlyWithTheThreeValuesLastSeen) {
    const FoodItem seen = Food("Oatmeal", 150, 2.5, 0);
    ASSERT_FALSE(database.SetExtras(seen, ManyValues(4, 1)));
    const FoodItem others[] = {
        Food("Oatmeal", 151, 2.5, 0),
        Food("Oatmeal", 150, 2.6, 0),
        Food("Oatmeal", 150, 2.5, 1),
    };
    for (const FoodItem& other : others) {
        EXPECT_EQ(Reread(other), std::nullopt) << other.Calories;
    }
    EXPECT_EQ(Reread(seen), ManyValues(4, 1));

    // Fat goes by its value: a zero with stray bytes is zero.
    FoodItem lean = Food("Broth", 10, 0.0, 0);
    ASSERT_FALSE(database.SetExtras(lean, ManyValues(1, 5)));
    lean.Fat = Real48::FromBytes({0, 1, 2, 3, 4, 5});
    EXPECT_EQ(Reread(lean), ManyValues(1, 5));
}

TEST_F(UserDatabaseTest, TextThatLooksLikeSqlIsOnlyAName) {
    const std::string names[] = {"'; DROP TABLE food; --", "a\"b'c", "%_*?[]", "x\\y"};
    for (const std::string& name : names) {
        ASSERT_FALSE(database.SetExtras(Food(name, 1, 0.0), ManyValues(2, 3))) << name;
    }
    for (const std::string& name : names) {
        EXPECT_EQ(Reread(Food(name, 1, 0.0)), ManyValues(2, 3)) << name;
    }
    EXPECT_EQ(Query(file, "SELECT count(*) FROM food"), "4");
}

TEST_F(UserDatabaseTest, ValuesThatCannotBeKeptAreRefusedAndTheFileIsUntouched) {
    const FoodItem apple = Food("Apple", 95, 0.3);
    ASSERT_FALSE(database.SetExtras(apple, ManyValues(2, 1)));
    const auto before = testing::BytesOf(file);
    FoodExtras bad = ManyValues(2, 1);
    bad.Values[1].Thousandths = -4;
    const Status refused = database.SetExtras(apple, bad);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Kind, ProblemKind::Refused);
    // One bad food refuses the whole of a change of many.
    const FoodWithExtras many[] = {{Food("Pear", 60, 0.1), ManyValues(2, 1)}, {apple, bad}};
    EXPECT_TRUE(database.SetExtras(many));
    EXPECT_EQ(testing::BytesOf(file), before);
    EXPECT_EQ(Reread(apple), ManyValues(2, 1));
}

TEST_F(UserDatabaseTest, AStoredFoodStartsWithNothingKept) {
    // Values left under the name by a food that left unseen.
    ASSERT_FALSE(database.SetExtras(Food("Bagel", 250, 1.5), ManyValues(5, 1)));
    ASSERT_FALSE(database.SetExtras(Food("Bread", 80, 1.0), ManyValues(5, 9)));
    ASSERT_FALSE(database.FoodStored(Food("BAGEL", 250, 1.5)));
    EXPECT_EQ(Reread(Food("Bagel", 250, 1.5)), std::nullopt);
    EXPECT_EQ(Reread(Food("Bread", 80, 1.0)), ManyValues(5, 9));
    EXPECT_EQ(Query(file, "SELECT count(*) FROM food_value"), "5");
}

TEST_F(UserDatabaseTest, ChangesAndRenamesFollowTheFood) {
    const FoodItem before = Food("Bagel", 250, 1.5);
    struct Case {
        const char* What;
        FoodItem After;
    };
    const Case cases[] = {
        {"new values", Food("Bagel", 260, 1.5)},
        {"new name", Food("Bagel, plain", 250, 1.5)},
        {"new case only", Food("BAGEL", 250, 1.5)},
        {"both", Food("Bagel, toasted", 240, 1.4)},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(database.SetExtras(before, ManyValues(5, 1))) << c.What;
        ASSERT_FALSE(database.FoodChanged(before, c.After)) << c.What;
        EXPECT_EQ(Reread(c.After), ManyValues(5, 1)) << c.What;
        EXPECT_EQ(Query(file, "SELECT CAST(name AS TEXT) FROM food"), std::string(c.After.Name()))
            << c.What;
        ASSERT_FALSE(database.FoodDeleted(c.After.Name())) << c.What;
        EXPECT_EQ(Query(file, "SELECT count(*) FROM food_value"), "0") << c.What;
    }
}

TEST_F(UserDatabaseTest, ARenameTakesThePlaceOfWhatWasLeftUnderTheNewName) {
    ASSERT_FALSE(database.SetExtras(Food("Bagel", 250, 1.5), ManyValues(5, 1)));
    ASSERT_FALSE(database.SetExtras(Food("Roll", 90, 1.0), ManyValues(7, 50)));
    ASSERT_FALSE(database.FoodChanged(Food("Bagel", 250, 1.5), Food("ROLL", 250, 1.5)));
    EXPECT_EQ(Reread(Food("Roll", 250, 1.5)), ManyValues(5, 1));
    EXPECT_EQ(Query(file, "SELECT count(*) FROM food_value"), "5");

    // A food with nothing kept, renamed onto a leftover, clears it too.
    ASSERT_FALSE(database.FoodChanged(Food("Plain", 1, 0.0), Food("roll", 1, 0.0)));
    EXPECT_EQ(Query(file, "SELECT count(*) FROM food"), "0");
}

TEST_F(UserDatabaseTest, ValuesThatNoLongerWentWithTheFoodDoNotFollowIt) {
    // The data file changed the food unseen: its values are not known, and a
    // change of it drops them rather than attach them to the new values.
    ASSERT_FALSE(database.SetExtras(Food("Bagel", 250, 1.5), ManyValues(5, 1)));
    const FoodItem unseen = Food("Bagel", 255, 1.5);
    ASSERT_FALSE(database.FoodChanged(unseen, Food("Bagel, big", 300, 2.0)));
    EXPECT_EQ(Reread(Food("Bagel, big", 300, 2.0)), std::nullopt);
    EXPECT_EQ(Reread(Food("Bagel", 250, 1.5)), std::nullopt);
    EXPECT_EQ(Query(file, "SELECT count(*) FROM food"), "0");
}

TEST_F(UserDatabaseTest, ManyFoodsAreOneChange) {
    std::vector<FoodWithExtras> foods;
    for (int i = 0; i < 200; ++i) {
        foods.push_back({Food("Food " + std::to_string(i), static_cast<std::int16_t>(i), 0.5),
                         ManyValues(10, i)});
    }
    ASSERT_FALSE(database.SetExtras(foods));
    EXPECT_EQ(Query(file, "SELECT count(*) FROM food_value"), "2000");
    EXPECT_EQ(Reread(foods[137].Food), ManyValues(10, 137));
}

// --- the running totals --------------------------------------------------

NutrientValues Totals(std::int16_t calories, const char* fat, std::int16_t cholesterol) {
    return {calories, Read(fat), cholesterol};
}

TEST_F(UserDatabaseTest, TotalsComeBackWithTheThreeTheyWereWrittenWith) {
    ExtraTotals extras;
    extras.Add({{{203, 4000}, {307, 120}}, {}, {}});
    extras.Add({{{203, 2500}}, {}, {}});
    const NutrientValues written = Totals(450, "12.5", 30);
    ASSERT_FALSE(database.DataFileWritten(written, extras));
    database.Close();

    UserDatabase fresh(dir.Path());
    const Answer<ExtraTotals> back = fresh.TotalsFor(written);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.Value, extras);
    EXPECT_EQ(back.Value.Sum(203), 6500);
    EXPECT_EQ(back.Value.Lacking(307), 1);

    // The data file's totals moved on unseen: not known, until Clear.
    const NutrientValues others[] = {Totals(451, "12.5", 30), Totals(450, "12.6", 30),
                                     Totals(450, "12.5", 31)};
    for (const NutrientValues& other : others) {
        const Answer<ExtraTotals> stale = fresh.TotalsFor(other);
        ASSERT_TRUE(stale.Ok());
        EXPECT_FALSE(stale.Value.Known()) << other.Calories;
    }
    // Not known is kept as such, with the totals it goes with.
    ASSERT_FALSE(fresh.DataFileWritten(others[0], ExtraTotals::NotKnown()));
    EXPECT_FALSE(fresh.TotalsFor(others[0]).Value.Known());
    // And known again after a Clear that was written.
    ASSERT_FALSE(fresh.DataFileWritten({}, ExtraTotals()));
    EXPECT_EQ(fresh.TotalsFor({}).Value, ExtraTotals());
    EXPECT_EQ(Query(file, "SELECT count(*) FROM totals_value"), "0");
}

TEST_F(UserDatabaseTest, TotalsNeverWrittenGoWithZeroTotalsOnly) {
    ASSERT_FALSE(database.FoodDeleted("nothing"));
    EXPECT_EQ(database.TotalsFor({}).Value, ExtraTotals());
    EXPECT_FALSE(database.TotalsFor(Totals(95, "0.3", 0)).Value.Known());
    // Without a file, the same.
    UserDatabase none(dir / "missing");
    EXPECT_TRUE(none.TotalsFor({}).Value.Known());
    EXPECT_FALSE(none.TotalsFor(Totals(95, "0.3", 0)).Value.Known());
}

} // namespace
} // namespace userdb
