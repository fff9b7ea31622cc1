// The values beside calories, fat and cholesterol through CSV: the columns
// an import reads them from, the files it refuses, the columns an export
// writes, and the round trip that changes nothing.
#include "exchange/food_export.h"
#include "exchange/food_import.h"

#include "import_case_support.h"
#include "nutrition/blanks.h"
#include "nutrition/nutrients.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using exchange::FileProblem;
using exchange::FoodExtras;
using exchange::ImportedExtras;
using exchange::ImportPlan;
using exchange::PlanImport;
using exchangetest::BytesOf;
using exchangetest::ListOfSpecs;

// Compares one food's imported extras part by part, so a failure shows which part differs. An
// index of -1 stands for a food the table does not have yet. The trace names the food, as several
// are checked in one test.
void ExpectExtras(const ImportedExtras& got, int index, const std::string& name,
                  const FoodExtras& extras) {
    SCOPED_TRACE(name);
    EXPECT_EQ(got.Index, index);
    EXPECT_EQ(got.Name, name);
    EXPECT_EQ(got.Extras.Values, extras.Values);
    EXPECT_EQ(got.Extras.ServingGrams, extras.ServingGrams);
}

TEST(ExtraValues, ImportReadsEachNamedNutrientAndTheServingBlankMeaningNotKnown) {
    const std::string csv =
        "Name,Calories,Fat,Cholesterol,Protein (g),Carbs,Vitamin D (IU),Notes,Serving (g)\r\n"
        "Butter,102,11.5,31,0.12,,42,salted,14.2\r\n"
        "Cr\xC3\xA8me,50,5,10,1.0004,7.0005,,x,\r\n";
    // The text is UTF-8 and the food names are Latin-1, so the two bytes C3 A8 in the file become
    // the single E8 in the plan.
    const ImportPlan plan = PlanImport(BytesOf(csv), nutrition::FoodList());
    ASSERT_TRUE(plan.CanImport());
    EXPECT_EQ(plan.NewCount, 2);
    EXPECT_EQ(plan.BlankNumberCells, 0); // a blank nutrient is not known, not a 0
    // Lists the nutrient columns that were recognised, though neither food fills them all. Notes
    // matches no nutrient and is passed over without refusing the file.
    EXPECT_EQ(plan.ExtraNutrients, (std::vector<int>{203, 205, 324}));
    EXPECT_TRUE(plan.ServingColumn);
    ASSERT_EQ(plan.Extras.size(), 2u);
    // Cells become thousandths: 0.12 g is 120, 42 IU is 42000 and a 14.2 g serving is 14200. The
    // blank carbohydrate cell leaves 205 out altogether, where a 0 would have been a known value.
    ExpectExtras(plan.Extras[0], -1, "Butter", {{{203, 120}, {324, 42000}}, 14200});
    // Digits past the third decimal are rounded: 1.0004 becomes 1000 and 7.0005 becomes 7001.
    ExpectExtras(plan.Extras[1], -1, "Cr\xE8me", {{{203, 1000}, {205, 7001}}, std::nullopt});

    // With a semicolon between cells a decimal comma is read.
    const ImportPlan comma =
        PlanImport(BytesOf("Name;Calories;Fat;Cholesterol;Protein\nEgg;78;5,3;186;6,3\n"),
                   nutrition::FoodList());
    ASSERT_EQ(comma.Extras.size(), 1u);
    // Protein without a unit is accepted and read as grams, since its unit is not in doubt.
    ExpectExtras(comma.Extras[0], -1, "Egg", {{{203, 6300}}, std::nullopt});
}

TEST(ExtraValues, FoodsOfTheTableKeepTheirOwnNamesAndEveryRowThatCountsIsKept) {
    // Butter is at index 0 and Egg at index 1, which the plan's extras refer to below.
    const auto table = ListOfSpecs({{"Butter", 102, "11.5", 31}, {"Egg", 78, "5.3", 186}});
    const ImportPlan plan = PlanImport(BytesOf("Name,Calories,Fat,Cholesterol,Protein,Protein (g),"
                                               "Fibre\n"
                                               "BUTTER,102,11.5,31,1,2,0\n"
                                               "egg,79,5.3,186,1,2,\n"
                                               "Egg,1,1,1,1,2,3\n"
                                               "Toast,70,1,0,1,2,2.5\n"),
                                       table);
    ASSERT_TRUE(plan.CanImport());
    // BUTTER matches Butter whatever its case and has the same three figures, so it counts as
    // unchanged. The first egg row differs by one calorie and counts as changed.
    EXPECT_EQ(plan.UnchangedCount, 1);
    EXPECT_EQ(plan.ChangedFoods.size(), 1u);
    EXPECT_EQ(plan.RefusedCount, 1); // the second Egg
    // Protein is named twice, so neither column is taken.
    EXPECT_EQ(plan.ExtraNutrients, (std::vector<int>{291}));
    ASSERT_EQ(plan.Extras.size(), 3u);
    // Extras are given for an unchanged food too, under the table's spelling of its name. The
    // typed 0 is kept as a known value.
    ExpectExtras(plan.Extras[0], 0, "Butter", {{{291, 0}}, std::nullopt});
    // The blank cell gives Egg an empty set of extras, but the food is still listed. The 3 of the
    // refused second row does not reach it.
    ExpectExtras(plan.Extras[1], 1, "Egg", {{}, std::nullopt});
    // Toast is new, so it has no index, and its 2.5 g is kept as 2500.
    ExpectExtras(plan.Extras[2], -1, "Toast", {{{291, 2500}}, std::nullopt});

    // A file of the four columns gives no other values at all.
    const ImportPlan plain =
        PlanImport(BytesOf("Name,Calories,Fat,Cholesterol\nButter,1,2,3\n"), table);
    EXPECT_TRUE(plain.Extras.empty());
    EXPECT_TRUE(plain.ExtraNutrients.empty());
    EXPECT_FALSE(plain.ServingColumn);
}

TEST(ExtraValues, AWrongOrMissingUnitOrACellThatIsNoNumberRefusesTheFile) {
    // A file, the problem its plan must report and the text shown for it.
    struct Case {
        std::string Csv;
        FileProblem Problem;
        const char* Text;
    };
    const Case cases[] = {
        {"Name,Calories,Fat,Cholesterol,Protein (mg)\nButter,1,2,3,4\n", FileProblem::ColumnUnit,
         "The column \"Protein (mg)\" gives its values in mg, but they are kept in g, so no food "
         "is imported from the file:"},
        {"Name,Calories,Fat,Cholesterol,Sodium (\xB5g)\nButter,1,2,3,4\n", FileProblem::ColumnUnit,
         "The column \"Sodium (\xC2\xB5g)\" gives its values in \xC2\xB5g, but they are kept in "
         "mg, so no food is imported from the file:"},
        {"Name,Calories,Fat (oz),Fat,Cholesterol\nButter,1,2,3,4\n", FileProblem::ColumnUnit,
         "The column \"Fat (oz)\" gives its values in oz, but they are kept in g, so no food is "
         "imported from the file:"},
        {"Name,Calories,Fat,Cholesterol,Serving (oz)\nButter,1,2,3,4\n", FileProblem::ColumnUnit,
         "The column \"Serving (oz)\" gives its values in oz, but they are kept in g, so no food "
         "is imported from the file:"},
        {"Name,Calories,Fat,Cholesterol,Vitamin D\nButter,1,2,3,4\n", FileProblem::ColumnUnit,
         "The column \"Vitamin D\" does not say its unit, which may be IU or \xC2\xB5g, so no food "
         "is imported from the file:"},
        {"Name,Calories,Fat,Cholesterol,Fibre\nButter,1,2,3,\nEgg,1,2,3,lots\n",
         FileProblem::NutrientNotNumber,
         "Line 3 has \"lots\" in the column \"Fibre\", which is not a number, so no food is "
         "imported from the file:"},
        {"Name,Calories,Fat,Cholesterol,Serving (g)\nButter,1,2,3,1e3\n",
         FileProblem::NutrientNotNumber,
         "Line 2 has \"1e3\" in the column \"Serving (g)\", which is not a number, so no food is "
         "imported from the file:"},
        // A missing food column is told first, as before.
        {"Name,Calories,Protein (mg)\nButter,1,2\n", FileProblem::MissingColumns, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Csv);
        const ImportPlan plan = PlanImport(BytesOf(c.Csv), nutrition::FoodList());
        EXPECT_EQ(plan.Problem, c.Problem);
        EXPECT_FALSE(plan.CanImport());
        EXPECT_EQ(exchange::ColumnProblemText(plan), c.Text);
        nutrition::FoodList table;
        // Applying a refused plan returns -1 and leaves the table empty, so a caller that skips
        // CanImport still imports nothing.
        EXPECT_EQ(exchange::ApplyImport(plan, table, true), -1);
        EXPECT_EQ(table.Count(), 0);
    }
}

TEST(ExtraValues, ExportWritesAColumnForEachNutrientSomeFoodHas) {
    // Bagel is given first on purpose of the order: the table sorts by name, and the export
    // follows the table.
    const auto foods = ListOfSpecs({
        {"Bagel", 200, "1.45", 0},
        {"Apple", 81, "0.5", 0},
        {"Cr\xE8me br\xFBl\xE9"
         "e",
         300, "20", 100},
    });
    // By table order: Apple, Bagel, Crème brûlée. Calories among the extras
    // have their own column already.
    const std::vector<FoodExtras> extras = {
        {{{203, 300}, {291, 2400}, {324, 0}}, 182000},
        {},
        {{{203, 4125}, {208, 999}}, std::nullopt},
    };
    // Hands out pointers into extras, so the vector must stay alive and unchanged while the export
    // runs.
    const auto at = [&](int i) { return &extras[static_cast<std::size_t>(i)]; };
    // One food with a value is enough for a column, even when the value is 0: vitamin D is there
    // for Apple's 0 alone. Foods without the value get a blank cell, not a 0. The 999 under 208 is
    // ignored and the calories come from the food, 300. The fiber heading is quoted because it
    // holds a comma. Thousandths are written without trailing zeros, 300 as 0.3 and 182000 as 182.
    EXPECT_EQ(exchange::ExportFoods(foods, at),
              "Name,Calories,Fat,Cholesterol,Protein (g),\"Fiber, total dietary (g)\","
              "Vitamin D (IU),Serving (g)\r\n"
              "Apple,81,0.5,0,0.3,2.4,0,182\r\n"
              "Bagel,200,1.45,0,,,,\r\n"
              "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
              "e,300,20,100,4.125,,,\r\n");
    // With no other values, the file is today's.
    const auto none = [](int) -> const FoodExtras* { return nullptr; };
    // A null pointer means that a food has no other values.
    EXPECT_EQ(exchange::ExportFoods(foods, none), exchange::ExportFoods(foods));
    // Calories among the extras must not open a second column, even when they are the one value
    // there.
    const FoodExtras onlyCalories{{{208, 5000}}, std::nullopt};
    EXPECT_EQ(exchange::ExportFoods(foods, [&](int) { return &onlyCalories; }),
              exchange::ExportFoods(foods));
}

// A table with Latin-1 names, and values for every nutrient kept beside the
// data file, some not known, from a thousandth to the largest.
struct ExtrasTable {
    // Index i here belongs with Extras[i], whatever order the foods were inserted in.
    nutrition::FoodList Foods;
    std::vector<FoodExtras> Extras; // by table index
};

// Builds count foods, then count sets of extras. The extras are made for table positions and not
// for the names written in the same round, so a sorted insert does not upset the pairing.
ExtrasTable MakeExtrasTable(int count) {
    ExtrasTable made;
    // The forms cover what CSV makes difficult: a comma, quotes, a letter outside ASCII and a
    // leading equals sign. The number keeps the names distinct, which matters because import
    // matches foods by name.
    static const char* const forms[] = {"Food %04d, raw", "\"Quoted\" %04d", "Cr\xE8me %04d",
                                        "=Formula %04d", "Plain %04d"};
    for (int i = 0; i < count; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, forms[i % 5], i);
        made.Foods.Insert(exchangetest::MakeFood({name, static_cast<std::int16_t>(i), "1.5", 0}));
    }
    // In thousandths, with a zero, a negative and the largest value among them. Taking i away
    // below makes the values differ between foods without ever passing the maximum.
    const nutrition::Thousandths samples[] = {1, 0, 999, 81110, -5, nutrition::MaxThousandths, 42};
    for (int i = 0; i < count; ++i) {
        FoodExtras extras;
        // Starting at i shifts the pattern from food to food, so the values left out, where k is a
        // multiple of 3, fall on different nutrients.
        int k = i;
        for (const nutrition::NutrientDefinition& nutrient : nutrition::AllNutrients) {
            ++k;
            if (nutrition::KeepingOf(nutrient) == nutrition::NutrientKeeping::UserDatabase &&
                k % 3 != 0) {
                extras.Values.push_back({nutrient.Number, samples[k % 7] - i});
            }
        }
        // The import gives its values in order of nutrient number, and the vectors are compared
        // element by element, so these need the same order.
        std::sort(extras.Values.begin(), extras.Values.end(),
                  [](const auto& a, const auto& b) { return a.Number < b.Number; });
        // Every fourth food has no known weight. The others end in 5 milligrams, so all three
        // decimals are needed: 1005 is written as 1.005.
        if (i % 4 != 0) {
            extras.ServingGrams = 1000 * i + 5;
        }
        made.Extras.push_back(extras);
    }
    return made;
}

TEST(ExtraValues, ExportedFileImportedIntoTheSameTableChangesNothing) {
    const ExtrasTable made = MakeExtrasTable(600);
    const auto at = [&](int i) { return &made.Extras[static_cast<std::size_t>(i)]; };
    const std::string csv = exchange::ExportFoods(made.Foods, at);

    const ImportPlan same = PlanImport(BytesOf(csv), made.Foods);
    ASSERT_TRUE(same.CanImport());
    EXPECT_EQ(same.RefusedCount, 0);
    EXPECT_EQ(same.NewCount, 0);
    EXPECT_TRUE(same.ChangedFoods.empty());
    EXPECT_EQ(same.UnchangedCount, made.Foods.Count());
    // Calories, fat and cholesterol have their own columns. Each of the other nutrients has a
    // value in some food, so each must come back as a column.
    EXPECT_EQ(same.ExtraNutrients.size(), nutrition::AllNutrients.size() - 3);
    ASSERT_EQ(same.Extras.size(), made.Extras.size());
    for (const ImportedExtras& got : same.Extras) {
        // Checked before the cast, which would turn -1 into a huge index.
        ASSERT_GE(got.Index, 0);
        EXPECT_EQ(got.Extras, made.Extras[static_cast<std::size_t>(got.Index)]) << got.Name;
    }

    // Into an empty table, the foods come back with the same values, and
    // the table and values written again give the same file.
    nutrition::FoodList empty;
    const ImportPlan fresh = PlanImport(BytesOf(csv), empty);
    ASSERT_TRUE(fresh.CanImport());
    exchange::ApplyImport(fresh, empty, false);
    // Foods that are new to the table have no index in the plan, so their values are found again
    // by name.
    std::map<std::string, FoodExtras> byName;
    for (const ImportedExtras& got : fresh.Extras) {
        byName[got.Name] = got.Extras;
    }
    // Names in the table carry trailing padding that the plan's names lack, so it is trimmed
    // before the lookup. A name that did not survive the import makes at() throw.
    const auto again = [&](int i) {
        return &byName.at(std::string(nutrition::TrimEnd(empty.At(i).Name())));
    };
    // Equal text means that names, order, figures and blank cells all survived the trip through an
    // empty table.
    EXPECT_EQ(exchange::ExportFoods(empty, again), csv);
}

} // namespace
