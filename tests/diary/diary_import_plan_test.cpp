/*
 * Checks how a diary read from a CSV file is set against the entries already stored. SameAsSeen
 * decides whether two entries look alike, PlanDiaryImport puts each date of the file beside the
 * stored entries of that date and marks whether they differ, and DiaryImportSummary turns the plan
 * into lines of text. A plan changes nothing by itself, so one test carries it out on a plain
 * vector and plans again. Amounts, weights and values are whole thousandths: 80'000 is 80 kcal.
 */
#include "diary/diary_import_plan.h"

#include "diary/diary_csv_export.h"
#include "diary/diary_csv_import.h"
#include "diary/diary_csv_messages.h"
#include "diary_csv_fixture.h"

#include <gtest/gtest.h>

namespace diary {
namespace {

using namespace diary::testing;

// Exactly one serving is eaten, so each value shown equals its value per serving and a change of
// one thousandth is enough to show.
Entry Toast() {
    return MakeEntry("2027-01-05", "Toast", {1'000, AmountUnit::Servings},
                     {{Calories, 80'000}, {Fat, 1'000}}, 30'000);
}

struct SeenCase {
    const char* What;
    Entry Other;
    bool Same;
};

std::vector<SeenCase> SeenCases() {
    std::vector<SeenCase> cases;
    // Each case starts from a fresh Toast(), so the one change made by the lambda is all that sets
    // the two entries apart.
    const auto with = [&](const char* what, bool same, auto change) {
        Entry other = Toast();
        change(other);
        cases.push_back({what, other, same});
    };
    with("another store number", true, [](Entry& e) { e.Id = 42; });
    with("another food number", true, [](Entry& e) { e.Food.Ndb = 18'069; });
    with("a name differing in case", false, [](Entry& e) { e.Name = "toast"; });
    with("another amount", false, [](Entry& e) { e.Eaten.Value = 1'001; });
    // 30 g of a 30 g serving show the same values, but not the same amount.
    with("the same weight in grams", false, [](Entry& e) {
        e.Eaten = {30'000, AmountUnit::Grams};
    });
    with("another serving weight", false, [](Entry& e) { e.Food.ServingGrams = 30'001; });
    with("no serving weight", false, [](Entry& e) { e.Food.ServingGrams.reset(); });
    with("a value not known", false, [](Entry& e) { e.Food.PerServing.pop_back(); });
    // A known 0 is not the same as a value not known, so adding sodium at 0 already makes the
    // entries differ.
    with("a nutrient more", false, [](Entry& e) { e.Food.PerServing.push_back({Sodium, 0}); });
    with("another value", false, [](Entry& e) { e.Food.PerServing[0].Amount = 80'001; });
    return cases;
}

TEST(SameAsSeen, ComparesTheNameTheAmountAndEveryValueShown) {
    for (const SeenCase& seen : SeenCases()) {
        SCOPED_TRACE(seen.What);
        EXPECT_EQ(SameAsSeen(Toast(), seen.Other), seen.Same);
        // Asked both ways round, since a comparison that walked the values of one side alone could
        // miss a nutrient that only the other side has.
        EXPECT_EQ(SameAsSeen(seen.Other, Toast()), seen.Same);
    }
}

// Under a serving, values per serving apart show alike: 0.001 servings of
// 80 and of 80.4 kcal both show 0.08.
TEST(SameAsSeen, LooksAtValuesShownNotAtTheValuesPerServing) {
    Entry a = Toast();
    a.Eaten.Value = 1;
    Entry b = a;
    // Index 1 has to be the calories. Were it the fat, its 1'000 would become 80'400, and the two
    // entries would show 1 and 80 thousandths instead of 80 twice.
    b.Food.PerServing[1].Amount = 80'400;
    EXPECT_TRUE(SameAsSeen(a, b));
}

TEST(PlanDiaryImport, SetsEachDateOfTheFileBesideItsStoredEntries) {
    const std::vector<Entry> stored = FixtureEntries();
    // The file: 2027-01-04 as stored, 2027-01-05 with the pie's amount
    // changed, and 2027-01-06, which has no entries yet.
    std::vector<Entry> fromFile{stored[1], stored[0], stored[2], Toast()};
    fromFile[1].Eaten.Value = 2'000;
    fromFile[3].Day = On("2027-01-06");
    const DiaryImportPlan plan = PlanDiaryImport(fromFile, stored);
    ASSERT_EQ(plan.Dates.size(), 3u);
    EXPECT_EQ(plan.Dates[0].Day, On("2027-01-04"));
    EXPECT_FALSE(plan.Dates[0].Differs);
    EXPECT_EQ(plan.Dates[1].Day, On("2027-01-05"));
    EXPECT_TRUE(plan.Dates[1].Differs);
    EXPECT_EQ(plan.Dates[1].Stored, (std::vector<Entry>{stored[0], stored[2]}));
    EXPECT_EQ(plan.Dates[1].FromFile.size(), 2u);
    EXPECT_EQ(plan.Dates[2].Day, On("2027-01-06"));
    EXPECT_TRUE(plan.Dates[2].Stored.empty());
    EXPECT_TRUE(plan.Dates[2].Differs);
    EXPECT_EQ(plan.ChangedDates(), 2);
    // A date that does not differ is counted in the second line but gets no line of its own, so
    // 2027-01-04 is not named.
    EXPECT_EQ(DiaryImportSummary(plan),
              (std::vector<std::string>{"Dates whose entries would be replaced: 2",
                                        "Dates already as the file has them: 1",
                                        "2027-01-05: 2 entries now, 2 from the file",
                                        "2027-01-06: 0 entries now, 1 from the file"}));
}

TEST(PlanDiaryImport, SeesEntriesInAnotherOrderAsAChange) {
    const std::vector<Entry> stored = FixtureEntries();
    const std::vector<Entry> fromFile{stored[2], stored[0]};
    // The one change is 2027-01-05, whose two entries swap places. 2027-01-04 is not in the file
    // and so does not count as changed.
    EXPECT_EQ(PlanDiaryImport(fromFile, stored).ChangedDates(), 1);
}

// Carrying out a plan the way the store will (each date that differs takes
// the file's entries in place of its own), then planning the same file
// again: nothing differs the second time.
TEST(PlanDiaryImport, FindsNothingToChangeWhenTheSameFileComesTwice) {
    std::vector<Entry> stored = FixtureEntries();
    const std::string edited = "Date,Name,Servings,Grams,Calories (kcal),Serving (g)\r\n"
                               "2027-01-05,Apple pie,0.75,,308.25,125\r\n"
                               "2027-01-05,Tea,1,,2,\r\n"
                               "2027-01-07,Outside the range,3,,3,\r\n";
    // The span only points into edited, which has to stay as it is until the second reading below.
    const auto bytes =
        std::span(reinterpret_cast<const std::uint8_t*>(edited.data()), edited.size());
    const DiaryFileReading first = ReadDiaryFile(bytes);
    ASSERT_FALSE(first.Fault) << DiaryFaultText(*first.Fault);
    const DiaryImportPlan plan = PlanDiaryImport(first.Entries, stored);
    EXPECT_EQ(plan.ChangedDates(), 2);
    for (const DatePlan& date : plan.Dates) {
        if (date.Differs) {
            // The old entries go before the file's are appended, or the date would hold both sets.
            // Appending keeps the file's order, which matters because another order would count as
            // a change in the second plan.
            std::erase_if(stored, [&](const Entry& e) { return e.Day == date.Day; });
            stored.insert(stored.end(), date.FromFile.begin(), date.FromFile.end());
        }
    }
    const DiaryImportPlan again = PlanDiaryImport(ReadDiaryFile(bytes).Entries, stored);
    EXPECT_EQ(again.ChangedDates(), 0);
    EXPECT_EQ(DiaryImportSummary(again),
              std::vector<std::string>{"Importing the file would change nothing."});
    // The day the file does not name keeps its entry.
    EXPECT_EQ(std::ranges::count(stored, On("2027-01-04"), &Entry::Day), 1);
}

TEST(DiaryImportSummary, NamesTheFirstTenDatesAndCountsTheRest) {
    std::vector<Entry> fromFile;
    for (int i = 0; i < 12; ++i) {
        fromFile.push_back(Toast());
        fromFile.back().Day = AddDays(On("2027-01-01"), i);
    }
    const std::vector<std::string> lines = DiaryImportSummary(PlanDiaryImport(fromFile, {}));
    // Two lines of counts, ten dates and one line for the rest make 13. So lines[2] is 1 January,
    // lines[11] is 10 January, and the 11th and 12th are the "2 more".
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "Dates whose entries would be replaced: 12");
    EXPECT_EQ(lines[11], "2027-01-10: 0 entries now, 1 from the file");
    EXPECT_EQ(lines[12], "and 2 more");
}

} // namespace
} // namespace diary
