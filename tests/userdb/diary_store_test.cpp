// The diary kept in the user's database: entries in the order logged,
// snapshots shared until a food's values change, changes and their undoing,
// a date's entries replaced, daily sums, and how entries follow the food
// list.

#include "userdb/diary_store.h"

#include "diary/calendar.h"

#include "nutrition_test_support.h"
#include "userdb_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace userdb {
namespace {

namespace fs = std::filesystem;
using diary::Amount;
using diary::AmountUnit;
using diary::Date;
using diary::Entry;
using diary::FoodSnapshot;
using nutrition::NutrientSum;
using nutrition::testing::TempDirectory;
using testing::IntegrityOf;
using testing::Query;
using testsupport::Food;

// Dates here are plain day counts from 1970-01-01, and the other dates of these tests are reached
// from this one with AddDays.
constexpr Date Jan5{20823}; // 2027-01-05

// Values and weights are in thousandths: 95000 is 95 of nutrient 208, and 182000 a serving of 182
// g. The nutrients stand in rising order of number because the store refuses a snapshot whose
// numbers are out of order or repeated.
FoodSnapshot Snapshot(std::int64_t calories, std::optional<std::int64_t> servingGrams = 182000,
                      std::optional<std::int64_t> ndb = 9003) {
    return {{{203, 500}, {208, calories}, {291, 4400}}, servingGrams, ndb};
}

// The 0 only fills the place of the entry's number, which the store gives on logging. A test that
// compares whole entries must first copy the returned number into Id, or the comparison fails.
Entry EntryOf(Date day, std::string name, Amount eaten, FoodSnapshot food = Snapshot(95000)) {
    return {0, day, std::move(name), eaten, std::move(food)};
}

// Amounts are thousandths of a serving, so 1500 is one and a half servings and 1 is the smallest
// amount that can be logged.
Amount Servings(std::int64_t thousandths) {
    return {thousandths, AmountUnit::Servings};
}

std::vector<std::string> NamesOf(const std::vector<Entry>& entries) {
    std::vector<std::string> names;
    for (const Entry& entry : entries) {
        names.push_back(entry.Name);
    }
    return names;
}

// The members are built in the order declared, and that order matters: database needs the folder
// dir has made, and store works on database. A new member that uses one of these must come after
// it.
class DiaryStoreTest : public ::testing::Test {
protected:
    // Read through objects of their own, so that what is read came from the
    // file.
    std::vector<Entry> Reread(Date first, Date last) {
        UserDatabase fresh(dir.Path());
        DiaryStore reader(fresh);
        auto answer = reader.EntriesBetween(first, last);
        // EXPECT and not ASSERT, because a fatal assertion can only return from a void function.
        // The problem's message is built only when the check fails, so Problem is not touched
        // after a good read.
        EXPECT_TRUE(answer.Ok()) << answer.Problem->Message();
        return answer.Value;
    }
    std::int64_t LogOk(const Entry& entry) {
        const Answer<std::int64_t> logged = store.Log(entry);
        EXPECT_TRUE(logged.Ok()) << logged.Problem->Message();
        return logged.Value;
    }
    // The count comes back as text, so the tests compare it with "1" and not with 1. It is read
    // from the file itself, since the store's answers do not show which entries share a snapshot.
    std::string Snapshots() { return Query(file, "SELECT count(*) FROM food_snapshot"); }

    TempDirectory dir;
    fs::path file = dir / "gramwise.db";
    UserDatabase database{dir.Path()};
    DiaryStore store{database};
};

// Four different reads run before the look at the disk, so the last check covers them all. An
// empty diary is a good answer with nothing in it, not a problem.
TEST_F(DiaryStoreTest, ReadingAnEmptyDiaryMakesNoFile) {
    EXPECT_TRUE(store.EntriesOf(Jan5).Ok());
    EXPECT_TRUE(store.EntriesOf(Jan5).Value.empty());
    EXPECT_EQ(store.Logged().Value, std::nullopt);
    EXPECT_TRUE(store.DailySums(208, Jan5, Jan5).Value.empty());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(DiaryStoreTest, EntriesComeBackWholeInTheOrderLogged) {
    const Date jan6 = diary::AddDays(Jan5, 1);
    // The third and fourth entries go to Jan5 after one for the next day, so order by date and
    // order of logging differ. The last name is given with its length, 12, because a string made
    // from the bare literal would end before the zero byte.
    std::vector<Entry> logged = {
        EntryOf(Jan5, "Oatmeal", Servings(1500), Snapshot(150000, std::nullopt, std::nullopt)),
        EntryOf(jan6, "Toast", Servings(2000)),
        EntryOf(Jan5, "Apple, raw", {182500, AmountUnit::Grams}),
        // Latin-1 and a zero byte are the name's bytes, as given.
        EntryOf(Jan5, std::string("Cr\xe8me br\xfbl\xe9\0e", 12), Servings(1)),
    };
    // Taken by reference, so that the given number lands in the list and the later comparisons
    // cover it too.
    for (Entry& entry : logged) {
        entry.Id = LogOk(entry);
    }
    const std::vector<Entry> planned = {EntryOf(Jan5, "Milk", Servings(250)),
                                        EntryOf(Jan5, "Oatmeal", Servings(1000))};
    const auto many = store.LogMany(planned);
    ASSERT_TRUE(many.Ok());
    ASSERT_EQ(many.Value.size(), 2u);
    // LogMany returns its numbers in the order of the entries given. Milk becomes logged[4] and
    // the second Oatmeal logged[5], as if they had been logged one by one.
    for (std::size_t i = 0; i < planned.size(); ++i) {
        logged.push_back(planned[i]);
        logged.back().Id = many.Value[i];
    }

    const std::vector<Entry> monday = Reread(Jan5, Jan5);
    // Six entries were logged and one of them, logged[1], is for the next day, which leaves five.
    ASSERT_EQ(monday.size(), 5u);
    EXPECT_EQ(monday[0], logged[0]);
    EXPECT_EQ(monday[1], logged[2]);
    EXPECT_EQ(monday[2], logged[3]);
    EXPECT_EQ(monday[3], logged[4]);
    EXPECT_EQ(monday[4], logged[5]);
    // Over several dates the date comes first and the order of logging second: Toast was logged
    // second but is read last.
    EXPECT_EQ(NamesOf(Reread(Jan5, jan6)),
              (std::vector<std::string>{"Oatmeal", "Apple, raw", logged[3].Name, "Milk", "Oatmeal",
                                        "Toast"}));
    EXPECT_TRUE(Reread(diary::AddDays(Jan5, -1), diary::AddDays(Jan5, -1)).empty());
    EXPECT_EQ(store.Logged().Value, (LoggedDates{Jan5, jan6}));
    EXPECT_EQ(IntegrityOf(file), "ok");
}

TEST_F(DiaryStoreTest, ASnapshotIsSharedUntilTheFoodsValuesChange) {
    struct Case {
        const char* What;
        std::string Name;
        FoodSnapshot Food;
        const char* SnapshotsAfter;
    };
    // The rows run in order on one database, so each count includes the snapshots of the rows
    // before it, and a row added in the middle shifts the counts after it. The tests of sameness
    // are the name without regard to case, the nutrients, the serving weight and the number; a
    // value becoming unknown counts as a change like any other.
    const Case cases[] = {
        {"first", "Apple", Snapshot(95000), "1"},
        {"same values", "Apple", Snapshot(95000), "1"},
        {"same name, other case", "APPLE", Snapshot(95000), "1"},
        {"a value changed", "Apple", Snapshot(96000), "2"},
        {"serving weight changed", "Apple", Snapshot(96000, 200000), "3"},
        {"serving weight no longer known", "Apple", Snapshot(96000, std::nullopt), "4"},
        {"number changed", "Apple", Snapshot(96000, std::nullopt, 9004), "5"},
        {"a nutrient no longer known", "Apple", {{{208, 96000}}, std::nullopt, 9004}, "6"},
        {"as the newest", "apple", {{{208, 96000}}, std::nullopt, 9004}, "6"},
        // Only the newest is compared: going back is a change again.
        {"back to the first values", "Apple", Snapshot(95000), "7"},
        {"another food with the same values", "Pear", Snapshot(95000), "8"},
    };
    std::vector<Entry> logged;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        logged.push_back(EntryOf(Jan5, c.Name, Servings(1000), c.Food));
        logged.back().Id = LogOk(logged.back());
        EXPECT_EQ(Snapshots(), c.SnapshotsAfter);
    }
    // Each entry kept the values it was logged with.
    EXPECT_EQ(Reread(Jan5, Jan5), logged);
}

TEST_F(DiaryStoreTest, AChangedAmountARemovalAndItsUndoing) {
    std::vector<std::int64_t> ids;
    for (const char* name : {"Egg", "Bacon", "Toast"}) {
        ids.push_back(LogOk(EntryOf(Jan5, name, Servings(1000))));
    }
    // A Status holds a problem only when something went wrong, so ASSERT_FALSE here means the
    // change was made.
    ASSERT_FALSE(store.ChangeAmount(ids[1], {85000, AmountUnit::Grams}));
    EXPECT_EQ(Reread(Jan5, Jan5)[1].Eaten, (Amount{85000, AmountUnit::Grams}));

    // Remove hands back the entry together with what PutBack needs to restore it; the caller has
    // to keep this value for as long as undoing should be possible.
    const Answer<StoredEntry> removed = store.Remove(ids[1]);
    ASSERT_TRUE(removed.Ok());
    EXPECT_EQ(removed.Value.Entry.Name, "Bacon");
    EXPECT_EQ(NamesOf(Reread(Jan5, Jan5)), (std::vector<std::string>{"Egg", "Toast"}));
    // Logged after the removal, and before the undoing.
    const std::int64_t jam = LogOk(EntryOf(Jan5, "Jam", Servings(500)));
    EXPECT_NE(jam, ids[1]);

    ASSERT_FALSE(store.PutBack(removed.Value));
    const std::vector<Entry> after = Reread(Jan5, Jan5);
    EXPECT_EQ(NamesOf(after), (std::vector<std::string>{"Egg", "Bacon", "Toast", "Jam"}));
    // The entry returns with the amount it had when removed, 85 g, and not the one serving it was
    // first logged with.
    EXPECT_EQ(after[1], removed.Value.Entry);
    EXPECT_EQ(after[1].Id, ids[1]);

    // Once back, it cannot come back twice; a removed last entry's number is
    // never given to another.
    const Status twice = store.PutBack(removed.Value);
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->Kind, ProblemKind::Refused);
    const Answer<StoredEntry> last = store.Remove(jam);
    ASSERT_TRUE(last.Ok());
    // Jam had the highest number when it was removed. Had Tea been given that number again,
    // putting Jam back on the next line would collide with it.
    EXPECT_GT(LogOk(EntryOf(Jan5, "Tea", Servings(1000))), jam);
    ASSERT_FALSE(store.PutBack(last.Value));
    EXPECT_EQ(NamesOf(Reread(Jan5, Jan5)),
              (std::vector<std::string>{"Egg", "Bacon", "Toast", "Jam", "Tea"}));
}

TEST_F(DiaryStoreTest, RemovingManyTakesOnlyThoseAndLeavesTheOthersNumbersAndPlaces) {
    const Date jan6 = diary::AddDays(Jan5, 1);
    ASSERT_TRUE(store
                    .LogMany(std::vector<Entry>{
                        EntryOf(Jan5, "A", Servings(1)), EntryOf(Jan5, "B", Servings(1)),
                        EntryOf(Jan5, "C", Servings(1)), EntryOf(jan6, "D", Servings(1))})
                    .Ok());
    // Each entry is shown as number:position. Positions start again at 1 on each date, which is
    // why D, the fourth entry, reads 4:1. The inner query sets the order in which the pairs are
    // joined.
    const std::string places = "SELECT group_concat(id || ':' || position, ' ') FROM "
                               "(SELECT id, position FROM diary_entry ORDER BY day, position)";
    ASSERT_EQ(Query(file, places), "1:1 2:2 3:3 4:1");

    // 9 was never there, as after an import that replaced the date.
    const std::vector<std::int64_t> ids = {1, 4, 9};
    const Answer<int> removed = store.RemoveMany(ids);
    ASSERT_TRUE(removed.Ok()) << removed.Problem->Message();
    // The answer counts the entries really removed, 2 of the 3 numbers asked for; an unknown
    // number is passed over here, whereas Remove refuses one.
    EXPECT_EQ(removed.Value, 2);
    // B and C stay at positions 2 and 3: the gap left by A is not closed up.
    EXPECT_EQ(Query(file, places), "2:2 3:3");
    EXPECT_EQ(NamesOf(Reread(Jan5, jan6)), (std::vector<std::string>{"B", "C"}));

    // Again: nothing is left of them to remove.
    EXPECT_EQ(store.RemoveMany(ids).Value, 0);
    EXPECT_EQ(Query(file, places), "2:2 3:3");
}

TEST_F(DiaryStoreTest, WhatCannotBeKeptIsRefusedAndChangesNothing) {
    // One good entry is there from the start, so that a refused call which had already deleted or
    // changed something would show in the last comparison.
    const std::int64_t egg = LogOk(EntryOf(Jan5, "Egg", Servings(1000)));
    const auto before = Reread(Jan5, Jan5);
    Entry unordered = EntryOf(Jan5, "Odd", Servings(1000));
    unordered.Food.PerServing = {{208, 1}, {203, 1}};
    Entry repeated = EntryOf(Jan5, "Odd", Servings(1000));
    repeated.Food.PerServing = {{208, 1}, {208, 2}};
    Entry huge = EntryOf(Jan5, "Odd", Servings(1000));
    huge.Food.PerServing = {{208, nutrition::MaxThousandths + 1}};
    // Each entry breaks a single rule: an amount must be from 1 to MaxThousandths, the date not
    // before year 1 (about 719000 days before 1970, so -800000 is too early), the food's number
    // not 0, the serving weight not negative, and the nutrients rising, without repeats and within
    // range.
    const Entry cases[] = {
        EntryOf(Jan5, "Zero", Servings(0)),
        EntryOf(Jan5, "Negative", {-1000, AmountUnit::Grams}),
        EntryOf(Jan5, "Too much", Servings(nutrition::MaxThousandths + 1)),
        EntryOf(Date{-800000}, "Before year 1", Servings(1)),
        EntryOf(Jan5, "Bad number", Servings(1), Snapshot(1, 1000, 0)),
        EntryOf(Jan5, "Bad serving", Servings(1), Snapshot(1, -1)),
        unordered,
        repeated,
        huge,
    };
    for (const Entry& bad : cases) {
        SCOPED_TRACE(bad.Name);
        const Answer<std::int64_t> logged = store.Log(bad);
        ASSERT_TRUE(logged.Problem);
        EXPECT_EQ(logged.Problem->Kind, ProblemKind::Refused) << logged.Problem->Message();
        // The good entry stands first, so it may already have been written when the bad one is
        // met. The whole batch must then be undone, and for ReplaceDates the clearing of the date
        // as well, or Egg would be gone.
        const std::vector<Entry> two = {EntryOf(Jan5, "Fine", Servings(1)), bad};
        EXPECT_TRUE(store.LogMany(two).Problem);
        EXPECT_TRUE(store.ReplaceDates(std::span(&Jan5, 1), two));
    }
    for (const Amount& amount : {Servings(0), Amount{-5, AmountUnit::Grams}}) {
        EXPECT_EQ(store.ChangeAmount(egg, amount)->Kind, ProblemKind::Refused);
    }
    // Changing or removing a number that is not in the diary is a refusal, not a silent success.
    EXPECT_EQ(store.ChangeAmount(egg + 100, Servings(1))->Kind, ProblemKind::Refused);
    EXPECT_EQ(store.Remove(egg + 100).Problem->Kind, ProblemKind::Refused);
    // One comparison at the end covers every refused call above: a single stray "Fine" or a lost
    // Egg would fail it.
    EXPECT_EQ(Reread(Jan5, Jan5), before);
}

TEST_F(DiaryStoreTest, ReplacingDatesKeepsTheOthersAndTwiceChangesNothingMore) {
    const Date jan6 = diary::AddDays(Jan5, 1);
    const Date jan7 = diary::AddDays(Jan5, 2);
    ASSERT_TRUE(store
                    .LogMany(std::vector<Entry>{
                        EntryOf(Jan5, "A", Servings(1)), EntryOf(Jan5, "B", Servings(1)),
                        EntryOf(jan6, "C", Servings(1)), EntryOf(jan7, "D", Servings(1))})
                    .Ok());
    // The second date is named but has no imported entry, so it ends up empty: C goes and nothing
    // takes its place.
    const std::vector<Date> dates = {Jan5, jan6};
    const std::vector<Entry> imported = {EntryOf(Jan5, "X", Servings(2000)),
                                         EntryOf(Jan5, "Y", {50000, AmountUnit::Grams})};
    // The second round replaces the entries the first one wrote. The result must be the same and
    // not hold X and Y twice.
    for (int round = 0; round < 2; ++round) {
        ASSERT_FALSE(store.ReplaceDates(dates, imported));
        const std::vector<Entry> all = Reread(Jan5, jan7);
        EXPECT_EQ(NamesOf(all), (std::vector<std::string>{"X", "Y", "D"}));
        EXPECT_EQ(all[1].Eaten, imported[1].Eaten);
        // One a name: A to D, then X and Y, shared by the second import.
        EXPECT_EQ(Snapshots(), "6");
    }
    // An entry of a date not replaced: refused whole.
    const Status stray = store.ReplaceDates(std::vector<Date>{Jan5},
                                            std::vector<Entry>{EntryOf(jan7, "Z", Servings(1))});
    ASSERT_TRUE(stray);
    EXPECT_EQ(stray->Kind, ProblemKind::Refused);
    EXPECT_EQ(NamesOf(Reread(Jan5, jan7)), (std::vector<std::string>{"X", "Y", "D"}));
}

TEST_F(DiaryStoreTest, DailySumsRoundEachEntryOnceAndCountWhatIsNotKnown) {
    const Date jan6 = diary::AddDays(Jan5, 1);
    const Date jan9 = diary::AddDays(Jan5, 4);
    // Apple per serving: 203 = 500, 208 = 95000, a serving of 182 g; Odd:
    // 203 = 1, 208 = 1001, a serving of 3 g.
    const FoodSnapshot odd = {{{203, 1}, {208, 1001}}, 3000, std::nullopt};
    const FoodSnapshot noServing = {{{208, 70000}}, std::nullopt, std::nullopt};
    const std::vector<Entry> entries = {
        EntryOf(Jan5, "Apple", Servings(1500)),               // 208: 142500
        EntryOf(Jan5, "Apple", {100000, AmountUnit::Grams}),  // 208: 52197.8 -> 52198
        EntryOf(Jan5, "Odd", Servings(500), odd),             // 203: 0.5 -> 1; 208: 500.5 -> 501
        EntryOf(Jan5, "Odd", {1500, AmountUnit::Grams}, odd), // 203: 0.5 -> 1; 208: 500.5 -> 501
        EntryOf(jan6, "Plain", Servings(1000), noServing),    // 208: 70000; 203 not known
        EntryOf(jan6, "Plain", {50000, AmountUnit::Grams}, noServing), // not known
        EntryOf(jan9, "Odd", Servings(1), odd),                        // 208: 1.001 -> 1; 203: 0
    };
    ASSERT_TRUE(store.LogMany(entries).Ok());

    // Each expected sum is a pair: the total of the known values, then the number of entries whose
    // value is not known.
    struct Case {
        int Nutrient;
        Date First, Last;
        std::vector<DaySum> Expected;
    };
    // Rounding each entry gives 195700 for Jan5; adding first and rounding once would give 195699,
    // as the two halves make 1001 and not 1002. A date without entries has no row, but one whose
    // entries are all unknown does, as nutrient 999 shows with 0 and a count of 4. A value that
    // rounds to 0 is still known, as on jan9.
    const Case cases[] = {
        {208,
         Jan5,
         jan9,
         {{Jan5, {142500 + 52198 + 501 + 501, 0}}, {jan6, {70000, 1}}, {jan9, {1, 0}}}},
        {203, Jan5, jan9, {{Jan5, {750 + 275 + 1 + 1, 0}}, {jan6, {0, 2}}, {jan9, {0, 0}}}},
        {208, jan6, jan6, {{jan6, {70000, 1}}}},
        {208, diary::AddDays(Jan5, 2), diary::AddDays(Jan5, 3), {}},
        {999, Jan5, Jan5, {{Jan5, {0, 4}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nutrient);
        SCOPED_TRACE(c.First.Days);
        const Answer<std::vector<DaySum>> sums = store.DailySums(c.Nutrient, c.First, c.Last);
        ASSERT_TRUE(sums.Ok());
        EXPECT_EQ(sums.Value, c.Expected);
    }
}

// An entry's value worked out apart from the code under test: the exact
// quotient (the test's values and amounts keep the product far inside 64
// bits), rounded half away from zero by comparing twice the remainder with
// the divisor.
std::optional<std::int64_t> ReferenceValue(const Entry& entry, int nutrient) {
    std::optional<std::int64_t> perServing;
    for (const diary::Value& value : entry.Food.PerServing) {
        if (value.Nutrient == nutrient) {
            perServing = value.Amount;
        }
    }
    // A serving amount is in thousandths, hence 1000; for grams, the amount and the serving's
    // weight share a unit that cancels out. A missing weight becomes 0, which the next check turns
    // into not known before anything is divided by it.
    const std::int64_t divisor =
        entry.Eaten.Unit == AmountUnit::Servings ? 1000 : entry.Food.ServingGrams.value_or(0);
    if (!perServing || divisor <= 0) {
        return std::nullopt;
    }
    const std::int64_t product = *perServing * entry.Eaten.Value;
    // Division drops the fraction toward zero, so the sign is set aside here and put back at the
    // end; halves then round away from zero on both sides.
    const std::int64_t magnitude = product < 0 ? -product : product;
    std::int64_t quotient = magnitude / divisor;
    // For 100 g of a food with 95000 per 182 g serving, 9500000000 / 182000 gives 52197 and leaves
    // 146000. Twice that is 292000, more than the divisor, so the result is 52198.
    if (2 * (magnitude % divisor) >= divisor) {
        ++quotient;
    }
    return product < 0 ? -quotient : quotient;
}

TEST_F(DiaryStoreTest, DailySumsAgreeWithSumsWorkedOutFromTheEntries) {
    // A fixed seed, so that a failure comes again when the test is run again.
    std::mt19937 random(39);
    // Gives a number from 0 to below - 1, so below must be greater than 0.
    const auto pick = [&](std::int64_t below) {
        return static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(below));
    };
    std::vector<Entry> entries;
    for (int i = 0; i < 400; ++i) {
        FoodSnapshot food;
        for (const int nutrient : {203, 208, 291}) {
            // Now and then not known; values from thousandths to thousands.
            if (pick(6) != 0) {
                food.PerServing.push_back({nutrient, pick(2) == 0 ? pick(1000) : pick(5000000)});
            }
        }
        // About one food in five has no serving weight, which makes its entries in grams not known
        // while those in servings still count. The 1 added keeps the weight above 0.
        if (pick(5) != 0) {
            food.ServingGrams = 1 + pick(400000);
        }
        const bool grams = pick(2) == 0;
        // The 30 names recur over 400 entries with differing values, so many snapshots of one name
        // are in use at once. The amount starts at 1 because the store refuses 0, and its upper
        // end depends on the unit: 100 kg or 1000 servings.
        entries.push_back(EntryOf(diary::AddDays(Jan5, static_cast<int>(pick(12))),
                                  "Food " + std::to_string(pick(30)),
                                  {1 + pick(grams ? 100000000 : 1000000),
                                   grams ? AmountUnit::Grams : AmountUnit::Servings},
                                  food));
    }
    ASSERT_TRUE(store.LogMany(entries).Ok());
    for (const int nutrient : {203, 208, 291}) {
        SCOPED_TRACE(nutrient);
        std::map<std::int32_t, std::pair<std::int64_t, int>> expected;
        for (const Entry& entry : entries) {
            // Looking up a day creates it with 0 and 0, so a day whose entries are all unknown is
            // expected as well. The map keeps the days in rising order, the order in which the
            // sums are compared below.
            auto& [known, notKnown] = expected[entry.Day.Days];
            const auto value = ReferenceValue(entry, nutrient);
            known += value.value_or(0);
            notKnown += value ? 0 : 1;
        }
        const auto sums = store.DailySums(nutrient, Jan5, diary::AddDays(Jan5, 11));
        ASSERT_TRUE(sums.Ok());
        // This has to stop the test on a mismatch: the loop below moves want along once for each
        // sum, and with more sums than expected days it would run past the end of the map.
        ASSERT_EQ(sums.Value.size(), expected.size());
        auto want = expected.begin();
        for (const DaySum& day : sums.Value) {
            EXPECT_EQ(day.Day.Days, want->first);
            EXPECT_EQ(day.Sum.Known, want->second.first) << day.Day.Days;
            EXPECT_EQ(day.Sum.NotKnownCount, want->second.second) << day.Day.Days;
            ++want;
        }
    }
}

} // namespace
} // namespace userdb
