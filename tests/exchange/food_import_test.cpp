/*
 * Checks the path from CSV bytes to a changed food table. PlanImport compares the rows with the
 * current list and sorts them into new, changed, unchanged and refused without touching that list;
 * ApplyImport then carries the plan out. A changed food is kept with its index in the list, so the
 * tests apply a plan to the list it was made from or to an equal one. The table-driven cases also
 * save the result and parse it back, and the later tests cover limits, order and the index
 * ApplyImport returns.
 */
#include "exchange/food_import.h"

#include "import_case_support.h"
#include "nutrition/data_file.h"
#include "nutrition/text_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using exchange::ApplyImport;
using exchange::FileProblem;
using exchange::ImportPlan;
using exchange::PlanImport;
using exchange::RowProblem;
using exchangetest::BytesOf;
using exchangetest::DataFileOnDisk;
using exchangetest::FoodSpec;
using exchangetest::ListOfSpecs;
using exchangetest::MakeFood;

struct Refusal {
    int Line;
    RowProblem Problem;
    int FirstLine = 0;
    std::uint32_t Character = 0;
    int LastLine = 0;
};

// Cases fill this by position, so a field inserted in the middle changes what the later values of
// each case mean.
struct ImportCase {
    const char* Title;
    std::string Csv;
    std::vector<FoodSpec> Table;
    /// Import pressed (else Cancel) and the "take the file's values" choice.
    bool Import = true;
    bool TakeFileValues = false;
    // These counts describe the plan, not its outcome: the Cancel case expects one new and one
    // changed food although its table stays as it was.
    int New = 0;
    int Changed = 0;
    int Unchanged = 0;
    std::vector<Refusal> Refused;
    /// The table afterwards, in order.
    std::vector<FoodSpec> After;
};

// Kept in sorted order, because ExpectFoods compares by position and some cases use this vector
// both as the starting table and as the expected result.
const std::vector<FoodSpec> SmallTable = {
    {"Apple, raw, 1 medium", 81, "0.5", 0},
    {"Bread, white, 1 slice", 67, "1", 0},
    {"Milk, whole, 1 cup", 150, "8.2", 33},
};

std::vector<ImportCase> Cases() {
    return {
        {"comma, header, quoted names, CR LF",
         "Name,Calories,Fat,Cholesterol\r\n\"Banana, raw, 1 medium\",105,0.4,0\r\n"
         "\"Egg \"\"large\"\", boiled\",78,5.3,186\r\n",
         SmallTable,
         true,
         false,
         2,
         0,
         0,
         {},
         {{"Apple, raw, 1 medium", 81, "0.5", 0},
          {"Banana, raw, 1 medium", 105, "0.4", 0},
          {"Bread, white, 1 slice", 67, "1", 0},
          {"Egg \"large\", boiled", 78, "5.3", 186},
          {"Milk, whole, 1 cup", 150, "8.2", 33}}},
        {"semicolon, decimal comma, no header",
         "Kiwi;42;0,4;0\nOat bran, 1 oz;66;1,9;0\n",
         {},
         true,
         false,
         2,
         0,
         0,
         {},
         {{"Kiwi", 42, "0.4", 0}, {"Oat bran, 1 oz", 66, "1.9", 0}}},
        {"tab, decimal comma, header in its own order with another column",
         "Fat\tNotes\tname\tCHOLESTEROL\tCalories\n12,5\tfried\tChicken wing\t29\t99\n",
         {},
         true,
         false,
         1,
         0,
         0,
         {},
         {{"Chicken wing", 99, "12.5", 29}}},
        {"comma file: a decimal comma is no number",
         "Peach,37,\"0,1\",0\n",
         {},
         true,
         false,
         0,
         0,
         0,
         {{1, RowProblem::FatNotNumber}},
         {}},
        {"fewer cells than columns read as 0, blanks around cells dropped",
         "Plain rice\n  Pear , 52 , 0.3 ,  0 \n",
         {},
         true,
         false,
         2,
         0,
         0,
         {},
         {{"Pear", 52, "0.3", 0}, {"Plain rice", 0, "0", 0}}},
        {"UTF-8 with a byte-order mark",
         "\xEF\xBB\xBFName,Calories,Fat,Cholesterol\nCr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e,330\n",
         {},
         true,
         false,
         1,
         0,
         0,
         {},
         {{"Cr\xE8me br\xFBl\xE9"
           "e",
           330, "0", 0}}},
        {"Latin-1 when the bytes are not UTF-8",
         "Cr\xE8me fra\xEE"
         "che,51,5.6,21\n",
         {},
         true,
         false,
         1,
         0,
         0,
         {},
         {{"Cr\xE8me fra\xEE"
           "che",
           51, "5.6", 21}}},
        {"a character no single byte holds",
         "Euro cake \xE2\x82\xAC,200,9,30\nFig,47,0.2,0\n",
         {},
         true,
         false,
         1,
         0,
         0,
         {{1, RowProblem::NameNotSingleByte, 0, 0x20AC}},
         {{"Fig", 47, "0.2", 0}}},
        {"refused rows say which rule, with the line",
         "Name,Calories,Fat,Cholesterol\n"
         ",10,1,1\n"
         "An extremely long name of a food 34,1,1,1\n"
         "\"Two\nlines\",1,1,1\n"
         "Soup,abc,1,1\n"
         "Stew,40000,1,1\n"
         "Pie,1,1..2,1\n"
         "Tart,1,1,12 3\n"
         "Cake,1 5,1,1\n"
         "Plum,30,0.2,0\n",
         {},
         true,
         false,
         1,
         0,
         0,
         {{2, RowProblem::NameEmpty},
          {3, RowProblem::NameTooLong},
          {4, RowProblem::NameControlCharacter},
          {6, RowProblem::CaloriesNotNumber},
          {7, RowProblem::CaloriesNotNumber},
          {8, RowProblem::FatNotNumber},
          {9, RowProblem::CholesterolNotNumber},
          {10, RowProblem::CaloriesNotNumber}},
         {{"Plum", 30, "0.2", 0}}},
        {"a name of exactly 33 characters is kept whole",
         "A name of thirty-three characters,1,2,3\n",
         {},
         true,
         false,
         1,
         0,
         0,
         {},
         {{"A name of thirty-three characters", 1, "2", 3}}},
        {"repeated names: the first row counts",
         "Grape,62,0.3,0\nGRAPE,70,1,0\ngrape ,1,1,1\n",
         {},
         true,
         false,
         1,
         0,
         0,
         {{2, RowProblem::RepeatedName, 1}, {3, RowProblem::RepeatedName, 1}},
         {{"Grape", 62, "0.3", 0}}},
        {"already in the table: the table keeps its values by default",
         "\"APPLE, RAW, 1 MEDIUM\",95,0.3,0\n\"milk, whole, 1 cup\",150,8.2,33\n",
         SmallTable,
         true,
         false,
         0,
         1,
         1,
         {},
         SmallTable},
        {"already in the table: taking the file's values keeps the table's name",
         "\"APPLE, RAW, 1 MEDIUM\",95,0.3,0\n\"milk, whole, 1 cup\",150,8.2,33\n",
         SmallTable,
         true,
         true,
         0,
         1,
         1,
         {},
         {{"Apple, raw, 1 medium", 95, "0.3", 0},
          {"Bread, white, 1 slice", 67, "1", 0},
          {"Milk, whole, 1 cup", 150, "8.2", 33}}},
        {"Cancel changes nothing",
         "Kiwi,42,0.4,0\n\"APPLE, RAW, 1 MEDIUM\",95,0.3,0\n",
         SmallTable,
         false,
         true,
         1,
         1,
         0,
         {},
         SmallTable},
        {"numbers read whole with their digits; a formula guard comes off",
         "'=Odd name,\" 52 \",12.345,$10\n'Quoted,1,1E2,-5\n",
         {},
         true,
         false,
         2,
         0,
         0,
         {},
         {{"'Quoted", 1, "100", -5}, {"=Odd name", 52, "12.345", 16}}},
        {"a quote that never closes refuses its row",
         "Fig,47,0.2,0\nDate,\"20,0.1,0\nLime,20,0.1,0\n",
         {},
         true,
         false,
         1,
         0,
         0,
         {{2, RowProblem::UnclosedQuote, 0, 0, 3}},
         {{"Fig", 47, "0.2", 0}}},
        {"a misplaced quote refuses its row and reading goes on",
         "Fig,47,0.2,0\n\"Date\"x,20,0.1,0\nLime,20,0.1,0\n",
         {},
         true,
         false,
         2,
         0,
         0,
         {{2, RowProblem::MisplacedQuote}},
         {{"Fig", 47, "0.2", 0}, {"Lime", 20, "0.1", 0}}},
    };
}

// ASSERT_EQ returns from this helper only, so a wrong count is recorded, the loop that indexes
// expected is skipped, and the calling test goes on.
void ExpectFoods(const nutrition::FoodList& foods, const std::vector<FoodSpec>& expected,
                 const char* where) {
    ASSERT_EQ(foods.Count(), static_cast<int>(expected.size())) << where;
    for (int i = 0; i < foods.Count(); ++i) {
        EXPECT_EQ(foods.At(i), MakeFood(expected[static_cast<std::size_t>(i)]))
            << where << ": food " << i << " " << expected[static_cast<std::size_t>(i)].Name;
    }
}

TEST(FoodImport, CasesInMemoryAndOnDisk) {
    for (const ImportCase& c : Cases()) {
        SCOPED_TRACE(c.Title);
        DataFileOnDisk disk;
        nutrition::DataFileContents contents;
        // Non-zero totals, so that an import which dropped or reset them would fail the comparison
        // at the end.
        contents.Totals = {500, nutrition::TextToReal("12.5").Value, 40};
        contents.Foods = ListOfSpecs(c.Table);
        disk.Save(contents);
        // Lets the Cancel case show that the file is unchanged byte for byte, which comparing
        // foods alone would not.
        const std::vector<std::uint8_t> before = disk.Bytes();

        const ImportPlan plan = PlanImport(BytesOf(c.Csv), contents.Foods);
        EXPECT_EQ(plan.Problem, FileProblem::None);
        // Both counts agree here because these small tables have room for every new food. In a
        // nearly full table NewFoods stops early while NewCount goes on.
        EXPECT_EQ(static_cast<int>(plan.NewFoods.size()), c.New);
        EXPECT_EQ(plan.NewCount, c.New);
        EXPECT_EQ(plan.RefusedCount, static_cast<int>(c.Refused.size()));
        EXPECT_EQ(static_cast<int>(plan.ChangedFoods.size()), c.Changed);
        EXPECT_EQ(plan.UnchangedCount, c.Unchanged);
        ASSERT_EQ(plan.Refused.size(), c.Refused.size());
        for (std::size_t i = 0; i < c.Refused.size(); ++i) {
            EXPECT_EQ(plan.Refused[i].Line, c.Refused[i].Line) << "refusal " << i;
            EXPECT_EQ(plan.Refused[i].Problem, c.Refused[i].Problem) << "refusal " << i;
            EXPECT_EQ(plan.Refused[i].FirstLine, c.Refused[i].FirstLine) << "refusal " << i;
            EXPECT_EQ(plan.Refused[i].Character, c.Refused[i].Character) << "refusal " << i;
            EXPECT_EQ(plan.Refused[i].LastLine, c.Refused[i].LastLine) << "refusal " << i;
        }
        // Refused rows do not block an import, even when they are the whole file: the Peach case
        // has one refused row and nothing new, and can still be imported.
        EXPECT_TRUE(plan.CanImport());
        // Making the plan changed nothing.
        ExpectFoods(contents.Foods, c.Table, "after planning");

        if (c.Import) {
            ApplyImport(plan, contents.Foods, c.TakeFileValues);
            disk.Save(contents);
        }
        ExpectFoods(contents.Foods, c.After, "in memory");
        const auto onDisk = nutrition::ParseDataFile(disk.Bytes());
        ExpectFoods(onDisk.Foods, c.After, "on disk");
        EXPECT_EQ(onDisk.Totals, contents.Totals);
        if (!c.Import) {
            EXPECT_EQ(disk.Bytes(), before);
        }
    }
}

struct FileCase {
    const char* Csv;
    FileProblem Problem;
};

// A line of separators alone is no row, so a full header followed by such a line gives NoRows.
// Missing columns come before missing rows: Name;Calories followed by the same line gives
// MissingColumns.
const FileCase FileCases[] = {
    {"", FileProblem::NoRows},
    {"\xEF\xBB\xBF", FileProblem::NoRows},
    {"\r\n\n\r\n", FileProblem::NoRows},
    {"Name,Calories,Fat,Cholesterol\r\n", FileProblem::NoRows},
    {"Name;Calories;Fat;Cholesterol\n;\n", FileProblem::NoRows},
    {"Name;Calories\n;\n", FileProblem::MissingColumns},
    {"Calories,Fat\n1,2\n", FileProblem::MissingColumns},
};

TEST(FoodImport, FilesWithNothingToImportSaySo) {
    const nutrition::FoodList table = ListOfSpecs(SmallTable);
    for (const FileCase& c : FileCases) {
        const ImportPlan plan = PlanImport(BytesOf(c.Csv), table);
        EXPECT_EQ(plan.Problem, c.Problem) << c.Csv;
        EXPECT_FALSE(plan.CanImport()) << c.Csv;
        // Even when told to take the file's values, applying a plan that cannot be imported
        // returns -1 and leaves the list as it was. A new copy for each case keeps one from
        // affecting the next.
        nutrition::FoodList copy = ListOfSpecs(SmallTable);
        EXPECT_EQ(ApplyImport(plan, copy, true), -1);
        ExpectFoods(copy, SmallTable, c.Csv);
    }
}

// NumberedCsv(3, "Extra") gives rows for Extra 0, Extra 1 and Extra 2 without a header. The names
// differ, so none is refused as a repeat.
std::string NumberedCsv(int count, const char* prefix) {
    std::string csv;
    for (int i = 0; i < count; ++i) {
        csv += std::string(prefix) + " " + std::to_string(i) + ",1,1,1\n";
    }
    return csv;
}

TEST(FoodImport, AFullTableTakesNoFoodsAndSaysHowManyWouldNotFit) {
    nutrition::FoodList table;
    // Leaves room for exactly one food. Numbering from 100000 keeps Food 100000 at index 0 and the
    // names in step with the loop; from 0, Food 10 would sort before Food 2.
    for (int i = 0; i < nutrition::FoodList::MaxCount - 1; ++i) {
        table.Insert(MakeFood({"Food " + std::to_string(100000 + i), 1, "1", 1}));
    }
    ASSERT_EQ(table.Count(), nutrition::FoodList::MaxCount - 1);
    // Three new foods compete for one place, so two would not fit. The last row names the food at
    // index 0 with 9 for its values, to show below that no change is applied either.
    const std::string csv = NumberedCsv(3, "Extra") + "Food 100000,9,9,9\n";
    const ImportPlan plan = PlanImport(BytesOf(csv), table);
    EXPECT_EQ(plan.NewCount, 3);
    // One more than the room is kept: enough to know they do not fit.
    EXPECT_EQ(plan.NewFoods.size(), 2u);
    EXPECT_EQ(plan.ChangedFoods.size(), 1u);
    EXPECT_EQ(plan.WouldNotFit, 2);
    EXPECT_FALSE(plan.CanImport());
    EXPECT_EQ(ApplyImport(plan, table, true), -1);
    EXPECT_EQ(table.Count(), nutrition::FoodList::MaxCount - 1);
    EXPECT_EQ(table.At(0).Calories, 1);

    // One new food still fits.
    const ImportPlan fits = PlanImport(BytesOf(NumberedCsv(1, "Extra")), table);
    EXPECT_EQ(fits.WouldNotFit, 0);
    EXPECT_TRUE(fits.CanImport());
    ApplyImport(fits, table, false);
    EXPECT_EQ(table.Count(), nutrition::FoodList::MaxCount);
}

TEST(FoodImport, ApplyGivesTheFirstChangedFoodInTableOrder) {
    nutrition::FoodList table = ListOfSpecs(SmallTable);
    const std::string csv = "Zucchini,20,0.2,0\nBanana,105,0.4,0\n\"MILK, WHOLE, 1 CUP\",1,1,1\n";
    // One plan serves both lists, since each starts equal to the one it was made from.
    const ImportPlan plan = PlanImport(BytesOf(csv), table);
    // Apple, Banana, Bread, Milk, Zucchini: Banana is the first added.
    nutrition::FoodList keep = ListOfSpecs(SmallTable);
    EXPECT_EQ(ApplyImport(plan, keep, false), 1);
    // With the file's values Milk changes too, but Banana still comes first.
    EXPECT_EQ(ApplyImport(plan, table, true), 1);

    nutrition::FoodList again = ListOfSpecs(SmallTable);
    const ImportPlan onlyChange = PlanImport(BytesOf("\"MILK, WHOLE, 1 CUP\",1,1,1\n"), again);
    // Milk is already in the table, so keeping the table's values changes nothing and gives -1.
    // The list therefore still matches the plan for the second call, which changes Milk at index
    // 2.
    EXPECT_EQ(ApplyImport(onlyChange, again, false), -1);
    EXPECT_EQ(ApplyImport(onlyChange, again, true), 2);
}

TEST(FoodImport, TheFirstChangedFoodCountsLatin1LettersAfterAscii) {
    // 0xC9 (E with an acute accent) sorts after every ASCII letter, as an
    // unsigned byte.
    nutrition::FoodList table = ListOfSpecs(SmallTable);
    // The literal is split after \xC9 because a hex escape takes in every hex digit that follows,
    // and the c of clair would become part of it.
    const ImportPlan plan = PlanImport(BytesOf("\xC9"
                                               "clair,262,16,77\nZucchini,20,0.2,0\n"),
                                       table);
    ASSERT_EQ(plan.NewFoods.size(), 2u);
    // The order is Apple, Bread, Milk, Zucchini, then the accented name, so the first food added
    // is at index 3. Compared as a signed byte, 0xC9 would be negative, sort ahead of Apple and
    // give 0.
    EXPECT_EQ(ApplyImport(plan, table, false), 3);
    EXPECT_EQ(table.At(3).Name().substr(0, 8), "Zucchini");
}

TEST(FoodImport, ATableHeldOutOfOrderIsSearchedWhole) {
    // A data file may hold foods out of order; the halving search would miss
    // Apple here, and importing it again must not add a second Apple.
    nutrition::FoodList table;
    // While loading, Insert keeps the order given instead of sorting, which leaves Apple at index
    // 1 behind Zebra cake.
    table.SetLoading(true);
    for (const char* name : {"Zebra cake", "Apple", "Mango"}) {
        table.Insert(MakeFood({name, 1, "1", 1}));
    }
    table.SetLoading(false);
    const ImportPlan plan = PlanImport(BytesOf("apple,2,2,2\n"), table);
    EXPECT_TRUE(plan.NewFoods.empty());
    ASSERT_EQ(plan.ChangedFoods.size(), 1u);
    EXPECT_EQ(plan.ChangedFoods[0].Index, 1);
    EXPECT_EQ(ApplyImport(plan, table, true), 1);
    // The food keeps its place and the table's spelling, Apple, and only its numbers come from the
    // file.
    EXPECT_EQ(table.At(1), MakeFood({"Apple", 2, "2", 2}));
}

TEST(FoodImport, LongLinesAndManyCellsAreRefusedNotCut) {
    const std::string longName(5000, 'x');
    std::string manyCells = "Wide row,1,1,1";
    for (int i = 0; i < 10000; ++i) {
        manyCells += ",9";
    }
    // The second row has 10004 cells and is accepted on its first four, as cells beyond the known
    // columns are ignored. The name of 5000 characters is refused, not shortened to 33.
    const std::string csv = longName + ",1,1,1\n" + manyCells + "\n";
    const ImportPlan plan = PlanImport(BytesOf(csv), nutrition::FoodList());
    ASSERT_EQ(plan.Refused.size(), 1u);
    EXPECT_EQ(plan.Refused[0].Line, 1);
    EXPECT_EQ(plan.Refused[0].Problem, RowProblem::NameTooLong);
    ASSERT_EQ(plan.NewFoods.size(), 1u);
    EXPECT_EQ(plan.NewFoods[0], MakeFood({"Wide row", 1, "1", 1}));
}

} // namespace
