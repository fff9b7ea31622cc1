// Export then import into a table that lacks the foods gives back the same
// data file, byte for byte.
#include "exchange/food_export.h"
#include "exchange/food_import.h"

#include "import_case_support.h"
#include "nutrition/data_file.h"
#include "nutrition/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Exports the foods, plans the import against an empty table and applies it to that same table.
// The CSV text carries foods only, so the totals and the menu are taken from contents again to
// make a complete data file for the comparison.
std::vector<std::uint8_t> RoundTrip(const nutrition::DataFileContents& contents) {
    const std::string csv = exchange::ExportFoods(contents.Foods);
    nutrition::FoodList empty;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(csv.data()),
                                              csv.size());
    const exchange::ImportPlan plan = exchange::PlanImport(bytes, empty);
    EXPECT_TRUE(plan.Refused.empty());
    EXPECT_TRUE(plan.CanImport());
    exchange::ApplyImport(plan, empty, false);
    return nutrition::SerializeDataFile(contents.Totals, contents.Menu, empty);
}

TEST(RoundTrip, TheShippedTableComesBackByteForByte) {
    const auto shipped = nutrition::ReadWholeFile(GRAMWISE_CALORIE_DBT);
    ASSERT_TRUE(shipped.has_value()) << GRAMWISE_CALORIE_DBT;
    const nutrition::DataFileContents contents = nutrition::ParseDataFile(*shipped);
    // Guards against an empty or nearly empty table, with which the comparison below would prove
    // little.
    ASSERT_GT(contents.Foods.Count(), 100);
    EXPECT_EQ(RoundTrip(contents), *shipped);
}

// Fat texts as a user types them into the five-character field.
std::string TypedFat(int i) {
    static const char* const shapes[] = {"%d.%d", "%d", ".%d%d", "%d.%d%d", "%dE%d", "%dE-%d"};
    // The remainder of i by 6 picks the shape, and the divisors 7 and 13 make the digits change at
    // different rates. For i = 45 the shape is the fourth, a is 45, b is 6 and c is 3, which gives
    // "45.63".
    const int a = i % 1000;
    const int b = (i / 7) % 10;
    const int c = (i / 13) % 10;
    char text[16];
    switch (i % 6) {
    case 0:
        std::snprintf(text, sizeof text, shapes[0], a % 1000, b);
        break;
    case 1:
        std::snprintf(text, sizeof text, shapes[1], (i * 37) % 100000);
        break;
    case 2:
        std::snprintf(text, sizeof text, shapes[2], b, c);
        break;
    case 3:
        std::snprintf(text, sizeof text, shapes[3], a % 100, b, c);
        break;
    case 4:
        // The leading number runs from 1 to 10, so it is not zero, and the exponent from 0 to 29.
        // For i = 100, b is 4, c is 7 and a % 3 is 1, which gives "5E17".
        std::snprintf(text, sizeof text, shapes[4], 1 + b, c + 10 * (a % 3));
        break;
    default:
        std::snprintf(text, sizeof text, shapes[5], 1 + b, c + 10 * (a % 3));
        break;
    }
    return text;
}

TEST(RoundTrip, AFullTableOfTypedFatValuesComesBackByteForByte) {
    nutrition::DataFileContents contents;
    for (int i = 0; i < nutrition::FoodList::MaxCount; ++i) {
        char name[40];
        // Names with commas, quotes, formula starts and Latin-1 letters.
        static const char* const forms[] = {"Food %05d, raw", "\"Quoted\" %05d", "=Formula %05d",
                                            "Cr\xE8me %05d",  "-Minus %05d",     "Plain %05d"};
        // The running number makes each name different, while the six forms take turns.
        std::snprintf(name, sizeof name, forms[i % 6], i);
        const std::string fat = TypedFat(i);
        // The first number climbs from -30000 in steps of 7 and the second falls from 32767 in
        // steps of 3, so negative and very large values take part as well.
        const auto food =
            exchangetest::MakeFood({name, static_cast<std::int16_t>(i * 7 - 30000), fat.c_str(),
                                    static_cast<std::int16_t>(32767 - i * 3)});
        ASSERT_EQ(contents.Foods.Insert(food), nutrition::FoodList::InsertResult::Inserted) << name;
    }
    const auto original =
        nutrition::SerializeDataFile(contents.Totals, contents.Menu, contents.Foods);
    const auto back = RoundTrip(contents);
    // The sizes have to match first, because the loop below takes its bounds from back and reads
    // original at the same offsets.
    ASSERT_EQ(back.size(), original.size());
    // Walks the records one food at a time, starting behind the head of the file. The first food
    // that differs ends the test and is printed, which says more than a mismatch of two whole
    // files.
    for (std::size_t at = nutrition::DataFileHeadSize; at < back.size();
         at += nutrition::FoodItem::Size) {
        ASSERT_TRUE(
            std::equal(back.begin() + static_cast<std::ptrdiff_t>(at),
                       back.begin() + static_cast<std::ptrdiff_t>(at + nutrition::FoodItem::Size),
                       original.begin() + static_cast<std::ptrdiff_t>(at)))
            << "the food at byte " << at << ": "
            << std::string(original.begin() + static_cast<std::ptrdiff_t>(at),
                           original.begin() + static_cast<std::ptrdiff_t>(at + 51));
    }
    // Takes in the head as well, which the loop skipped.
    EXPECT_EQ(back, original);
}

} // namespace

namespace {

// The table as its data file holds it, read back: FoodList has no copy.
nutrition::FoodList CopyOf(const nutrition::FoodList& table) {
    // Totals and menu can be left empty, since only the foods are taken from the parsed result.
    return nutrition::ParseDataFile(nutrition::SerializeDataFile({}, {}, table)).Foods;
}

// The plan is made against the same table the text came from. The text itself is gone when this
// returns, so callers can rely only on what the plan holds by itself.
exchange::ImportPlan ReimportInto(const nutrition::FoodList& table) {
    const std::string csv = exchange::ExportFoods(table);
    return exchange::PlanImport(
        std::span(reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size()), table);
}

// Imported into the table it came from, an export finds every food there
// unchanged, and carrying the plan out changes no byte of the table.
void ExpectNothingChanges(const nutrition::FoodList& table) {
    const exchange::ImportPlan plan = ReimportInto(table);
    EXPECT_EQ(plan.Problem, exchange::FileProblem::None);
    // Together with the zero counts below, this accounts for the whole table: no food may be new,
    // changed or refused.
    EXPECT_EQ(plan.UnchangedCount, table.Count());
    EXPECT_EQ(plan.NewCount, 0);
    EXPECT_TRUE(plan.ChangedFoods.empty());
    EXPECT_EQ(plan.RefusedCount, 0);
    // The count alone does not tell which food was refused, so each refused row adds a failure
    // with its line and problem.
    for (const exchange::RefusedRow& row : plan.Refused) {
        ADD_FAILURE() << "line " << row.Line << " refused: " << static_cast<int>(row.Problem);
    }
    // The plan is applied to a copy, which leaves the table as the reference for the byte
    // comparison. ApplyImport returns -1 here, where the plan has nothing to bring in.
    nutrition::FoodList after = CopyOf(table);
    EXPECT_EQ(exchange::ApplyImport(plan, after, true), -1);
    EXPECT_EQ(nutrition::SerializeDataFile({}, {}, after),
              nutrition::SerializeDataFile({}, {}, table));
}

TEST(RoundTrip, TheShippedTableImportedIntoItselfChangesNothing) {
    const auto shipped = nutrition::ReadWholeFile(GRAMWISE_CALORIE_DBT);
    ASSERT_TRUE(shipped.has_value()) << GRAMWISE_CALORIE_DBT;
    ExpectNothingChanges(nutrition::ParseDataFile(*shipped).Foods);
}

TEST(RoundTrip, AFullTableImportedIntoItselfChangesNothing) {
    nutrition::FoodList table;
    for (int i = 0; i < nutrition::FoodList::MaxCount; ++i) {
        // Even numbers get a leading blank, which must not be trimmed away, and odd ones a comma
        // and quotes, which the CSV text has to quote and double.
        const std::string name = (i % 2 == 0 ? " Food " : "Food, \"big\" ") + std::to_string(i);
        const std::string fat = TypedFat(i);
        table.Insert(exchangetest::MakeFood({name, static_cast<std::int16_t>(i - 8000), fat.c_str(),
                                             static_cast<std::int16_t>(i)}));
    }
    // The results of Insert are not looked at in the loop; a food that was not taken shows up here
    // as a short count.
    ASSERT_EQ(table.Count(), nutrition::FoodList::MaxCount);
    ExpectNothingChanges(table);
}

// Names that a spreadsheet or a careless export would read otherwise.
const char* const AwkwardNames[] = {
    "  Two blanks first",
    "Blanks at the end   ",
    " Blanks at both ends ",
    "\"Quoted\"",
    "Pizza 12\" round",
    "\"",
    "Comma, and more, commas",
    "Semi;colon;s",
    "'Apostrophe first",
    "''=Two apostrophes",
    "'=Guarded already",
    "=1+1",
    "+Plus",
    "-Minus",
    "@At",
    " =Blank then equals",
    "Cr\xE8me br\xFBl\xE9"
    "e, 1 cup",
    "\xC0 la carte \xFF",
    "A name of thirty-three characters",
    " 33 with a blank first and commas",
    "1.5",
    ";",
};

TEST(RoundTrip, AwkwardNamesImportedIntoTheirTableChangeNothing) {
    nutrition::FoodList table;
    int i = 0;
    for (const char* name : AwkwardNames) {
        // Values in braces are evaluated from left to right, so ++i comes before the second use of
        // i and both numbers are equal: 1 and 1 for the first name.
        ASSERT_EQ(table.Insert(exchangetest::MakeFood(
                      {name, static_cast<std::int16_t>(++i), "1.5", static_cast<std::int16_t>(i)})),
                  nutrition::FoodList::InsertResult::Inserted)
            << name;
    }
    ExpectNothingChanges(table);
}

TEST(RoundTrip, AZeroFatWithStrayBytesComesBackUnchanged) {
    // A data file may hold a zero whose other five bytes are not zero; its
    // text is "0", which reads back as a plain zero of the same value.
    nutrition::FoodList table;
    // The first byte, 0x00, makes this a zero whatever the other five hold. ExpectNothingChanges
    // compares serialized bytes, so the import must also leave those five as they are.
    const auto strayZero = nutrition::Real48::FromBytes({0x00, 0x12, 0x34, 0x56, 0x78, 0x9A});
    table.Insert(nutrition::FoodItem::Make("Water", 0, strayZero, 0));
    ExpectNothingChanges(table);
}

TEST(RoundTrip, NamesATableShouldNotHoldAreRefusedWithTheirReasonNeverChanged) {
    // A data file may hold what the dialogs would not take: the same name
    // twice, a blank name, control characters.
    nutrition::FoodList table;
    // In loading mode the table takes the names listed below as they come, in this order; the line
    // numbers expected further down depend on that.
    table.SetLoading(true);
    for (const char* name : {"Apple", "APPLE", "", "Tab\there", "Bell\x07", "Kiwi"}) {
        table.Insert(exchangetest::MakeFood({name, 5, "1", 1}));
    }
    table.SetLoading(false);
    const exchange::ImportPlan plan = ReimportInto(table);
    // The two are Apple and Kiwi.
    EXPECT_EQ(plan.UnchangedCount, 2);
    EXPECT_EQ(plan.NewCount, 0);
    EXPECT_TRUE(plan.ChangedFoods.empty());
    ASSERT_EQ(plan.Refused.size(), 4u);
    EXPECT_EQ(plan.Refused[0].Line, 3);
    EXPECT_EQ(plan.Refused[0].Problem, exchange::RowProblem::RepeatedName);
    EXPECT_EQ(plan.Refused[0].FirstLine, 2);
    EXPECT_EQ(plan.Refused[1].Problem, exchange::RowProblem::NameEmpty);
    EXPECT_EQ(plan.Refused[2].Problem, exchange::RowProblem::NameControlCharacter);
    EXPECT_EQ(plan.Refused[3].Problem, exchange::RowProblem::NameControlCharacter);
    nutrition::FoodList after = CopyOf(table);
    // Refused rows do not count as something to import, so the result is -1 as for an import that
    // changes nothing.
    EXPECT_EQ(exchange::ApplyImport(plan, after, true), -1);
    EXPECT_EQ(nutrition::SerializeDataFile({}, {}, after),
              nutrition::SerializeDataFile({}, {}, table));
}

} // namespace
