// Files as spreadsheets and other programs write them: the header decides
// which cell is which, each cell is read in its own encoding, quotes are
// read as spreadsheets read them, and a plan stays small however large the
// file is.
#include "exchange/column_names.h"
#include "exchange/food_import.h"

#include "import_case_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using exchange::FileProblem;
using exchange::FoodColumn;
using exchange::ImportPlan;
using exchange::PlanImport;
using exchange::RowProblem;
using exchangetest::BytesOf;
using exchangetest::FoodSpec;
using exchangetest::MakeFood;

// An empty Column means the cell names none of the four columns. A wrong unit is enough for that
// even when the word before it is known, as in Fat (oz).
struct ColumnCase {
    const char* Cell;
    std::optional<FoodColumn> Column;
};

// Capitals and blanks around the cell make no difference, and a unit may stand in parentheses or
// after a space. Energy counts only with kcal, while Calories needs no unit.
const ColumnCase ColumnCases[] = {
    {"Name", FoodColumn::Name},
    {"FOOD", FoodColumn::Name},
    {" description ", FoodColumn::Name},
    {"Calories", FoodColumn::Calories},
    {"Kcal", FoodColumn::Calories},
    {"Calories (kcal)", FoodColumn::Calories},
    {"calories kcal", FoodColumn::Calories},
    {"Energy (kcal)", FoodColumn::Calories},
    {"Energy (KCAL)", FoodColumn::Calories},
    {"Fat", FoodColumn::Fat},
    {"Total Fat", FoodColumn::Fat},
    {"Fat (g)", FoodColumn::Fat},
    {"Total fat (g)", FoodColumn::Fat},
    {"fat g", FoodColumn::Fat},
    {"Cholesterol", FoodColumn::Cholesterol},
    {"Cholesterol (mg)", FoodColumn::Cholesterol},
    {"cholesterol mg", FoodColumn::Cholesterol},
    // Not ours: another unit, energy without one, a unit on a name.
    {"Energy", std::nullopt},
    {"Energy (kJ)", std::nullopt},
    {"Fat (oz)", std::nullopt},
    {"Cholesterol (g)", std::nullopt},
    {"Calories (kJ)", std::nullopt},
    {"Name (g)", std::nullopt},
    {"Fat ()", std::nullopt},
    {"Saturated fat", std::nullopt},
    {"Notes", std::nullopt},
    {"", std::nullopt},
};

TEST(ForeignFile, HeaderCellsNameColumnsWithSynonymsAndUnits) {
    for (const ColumnCase& c : ColumnCases) {
        EXPECT_EQ(exchange::ColumnNamed(c.Cell), c.Column) << c.Cell;
    }
}

struct HeaderCase {
    const char* Title;
    std::string Csv;
    /// The foods expected, or none when the file is refused.
    std::vector<FoodSpec> Foods;
    // Listed in the usual column order, not that of the file. When it is not empty the case
    // expects a refused file, and Foods is not looked at.
    std::vector<FoodColumn> Missing;
    // The header cells as the plan reports them, in UTF-8: byte E9 in the file comes back as C3
    // A9. Compared only for refused files.
    std::vector<std::string> Header;
};

// When two cells name the same column, as Fat and Total fat do, neither is taken and Fat counts as
// missing. In the last case the first cell is the word Name, but the number 102 beside it makes
// the row a food; Fat is then expected before Name because the table sorts them.
std::vector<HeaderCase> HeaderCases() {
    return {
        {"kcal and units in parentheses",
         "Name,Kcal,Fat (g),Cholesterol (mg)\nButter,102,11.5,31\n",
         {{"Butter", 102, "11.5", 31}},
         {},
         {}},
        {"a nutrition label's words, other columns among them",
         "Description;Notes;Energy (kcal);Total fat (g);Cholesterol mg\nEgg;boiled;78;5,3;186\n",
         {{"Egg", 78, "5.3", 186}},
         {},
         {}},
        {"other units are not ours",
         "Name,Energy (kJ),Fat (oz),Cholesterol\nButter,427,0.4,31\n",
         {},
         {FoodColumn::Calories, FoodColumn::Fat},
         {"Name", "Energy (kJ)", "Fat (oz)", "Cholesterol"}},
        {"a column named twice is neither",
         "Food,Fat,Calories,Total fat,Cholesterol\nButter,11,102,11,31\n",
         {},
         {FoodColumn::Fat},
         {"Food", "Fat", "Calories", "Total fat", "Cholesterol"}},
        {"a header that names only some columns imports nothing",
         "Name,Calories\nButter,102\n",
         {},
         {FoodColumn::Fat, FoodColumn::Cholesterol},
         {"Name", "Calories"}},
        {"the header as read keeps the cell's own encoding",
         "Name,Calories,Fett (g),Cholest\xE9rol\nButter,102,11.5,31\n",
         {},
         {FoodColumn::Fat, FoodColumn::Cholesterol},
         {"Name", "Calories", "Fett (g)", "Cholest\xC3\xA9rol"}},
        {"a first row holding a number is a food in the usual order",
         "Name,102,11.5,31\nFat,1,2,3\n",
         {{"Fat", 1, "2", 3}, {"Name", 102, "11.5", 31}},
         {},
         {}},
    };
}

TEST(ForeignFile, TheHeaderDecidesOrTheFileIsRefused) {
    for (const HeaderCase& c : HeaderCases()) {
        SCOPED_TRACE(c.Title);
        const ImportPlan plan = PlanImport(BytesOf(c.Csv), nutrition::FoodList());
        if (!c.Missing.empty()) {
            EXPECT_EQ(plan.Problem, FileProblem::MissingColumns);
            EXPECT_EQ(plan.MissingColumns, c.Missing);
            EXPECT_EQ(plan.Header, c.Header);
            EXPECT_FALSE(plan.CanImport());
            continue;
        }
        ASSERT_EQ(plan.Problem, FileProblem::None);
        EXPECT_EQ(plan.RefusedCount, 0);
        EXPECT_EQ(plan.BlankNumberCells, 0);
        nutrition::FoodList table;
        exchange::ApplyImport(plan, table, false);
        ASSERT_EQ(table.Count(), static_cast<int>(c.Foods.size()));
        for (int i = 0; i < table.Count(); ++i) {
            EXPECT_EQ(table.At(i), MakeFood(c.Foods[static_cast<std::size_t>(i)])) << i;
        }
    }
}

// Plain rice lacks three number cells and Pear has one blank, which makes 4. A cell that is absent
// counts like an empty one, and all three rows are still accepted.
TEST(ForeignFile, BlankNumberCellsAreReadAsZeroAndCounted) {
    const ImportPlan plan =
        PlanImport(BytesOf("Plain rice\nPear,52,,0\nKiwi,42,0.4,0\n"), nutrition::FoodList());
    ASSERT_EQ(plan.NewCount, 3);
    EXPECT_EQ(plan.BlankNumberCells, 4);
}

struct EncodingCase {
    const char* Title;
    std::string Csv;
    /// The name stored, as Latin-1 bytes, or empty when the row is refused.
    std::string Name;
    RowProblem Problem = RowProblem::NameEmpty;
    // The Unicode code point of a character that has no Latin-1 byte, or the byte itself when
    // Windows-1252 leaves it undefined: byte 80 gives 20AC, byte 81 gives 81.
    std::uint32_t Character = 0;
};

// A cell that is not valid UTF-8 is read as Windows-1252, and this is decided cell by cell. In the
// first case the note ends in a lone E9, which is not valid UTF-8, yet the name in the same row is
// still read as UTF-8 and its C3 A8 becomes E8. The bytes E2 82 AC in UTF-8 and 80 in Windows-1252
// are the same character, so both rows give the same refusal.
std::vector<EncodingCase> EncodingCases() {
    return {
        {"UTF-8 names beside a Latin-1 note",
         "Name,Calories,Fat,Cholesterol,Notes\n"
         "\"Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e, 1 cup\",330,24,215,caf\xE9\n",
         "Cr\xE8me br\xFBl\xE9"
         "e, 1 cup"},
        {"a Windows-1252 name",
         "Cr\xE8me fra\xEE"
         "che,51,5.6,21\n",
         "Cr\xE8me fra\xEE"
         "che"},
        {"a UTF-8 character beyond Latin-1", "Euro cake \xE2\x82\xAC,200,9,30\n", "",
         RowProblem::NameNotSingleByte, 0x20AC},
        {"a Windows-1252 character beyond Latin-1", "Euro cake \x80 caf\xE9,200,9,30\n", "",
         RowProblem::NameNotSingleByte, 0x20AC},
        {"a Windows-1252 typographic quote", "\x93Special\x94 blend,200,9,30\n", "",
         RowProblem::NameNotSingleByte, 0x201C},
        {"a byte Windows-1252 leaves undefined", "Caf\xE9 \x81,1,1,1\n", "",
         RowProblem::NameUndefinedByte, 0x81},
        {"another undefined byte", "Odd \x9D,1,1,1\n", "", RowProblem::NameUndefinedByte, 0x9D},
    };
}

TEST(ForeignFile, EachNameIsReadInItsOwnEncoding) {
    for (const EncodingCase& c : EncodingCases()) {
        SCOPED_TRACE(c.Title);
        const ImportPlan plan = PlanImport(BytesOf(c.Csv), nutrition::FoodList());
        if (!c.Name.empty()) {
            ASSERT_EQ(plan.NewFoods.size(), 1u);
            EXPECT_EQ(plan.NewFoods[0].Name().substr(0, c.Name.size()), c.Name);
            EXPECT_EQ(plan.RefusedCount, 0);
            continue;
        }
        EXPECT_TRUE(plan.NewFoods.empty());
        ASSERT_EQ(plan.Refused.size(), 1u);
        EXPECT_EQ(plan.Refused[0].Problem, c.Problem);
        EXPECT_EQ(plan.Refused[0].Character, c.Character);
        EXPECT_EQ(plan.Refused[0].Line, c.Csv.starts_with("Name") ? 2 : 1);
    }
}

// A quote opens a quoted cell only at the cell's start. In the middle of Pizza 12" round and at
// the end of Ruler 1' 6" it is an ordinary character and stays in the name, while the pair around
// Kiwi comes off.
TEST(ForeignFile, AQuoteInsideAnUnquotedCellIsAQuote) {
    const std::string csv = "Name;Calories;Fat;Cholesterol\n"
                            "Pizza 12\" round;800;30;60\n"
                            "Ruler 1' 6\";1;0;0\n"
                            "\"Kiwi\";42;0,4;0\n";
    const ImportPlan plan = PlanImport(BytesOf(csv), nutrition::FoodList());
    EXPECT_EQ(plan.RefusedCount, 0);
    ASSERT_EQ(plan.NewFoods.size(), 3u);
    EXPECT_EQ(plan.NewFoods[0], MakeFood({"Pizza 12\" round", 800, "30", 60}));
    EXPECT_EQ(plan.NewFoods[1], MakeFood({"Ruler 1' 6\"", 1, "0", 0}));
    EXPECT_EQ(plan.NewFoods[2], MakeFood({"Kiwi", 42, "0.4", 0}));
}

TEST(ForeignFile, AQuoteNeverClosedSaysWhichLinesWereNotRead) {
    const std::string csv = "Fig,47,0.2,0\n"
                            "Date,20,0.1,0\n"
                            "\"Lime,20,0.1,0\n"
                            "Plum,30,0.2,0\n"
                            "Pear,52,0.3,0\n";
    const ImportPlan plan = PlanImport(BytesOf(csv), nutrition::FoodList());
    EXPECT_EQ(plan.NewCount, 2);
    ASSERT_TRUE(plan.UnclosedQuote.has_value());
    EXPECT_EQ(plan.UnclosedQuote->Line, 3);
    EXPECT_EQ(plan.UnclosedQuote->LastLine, 5);
    ASSERT_EQ(plan.Refused.size(), 1u);
    EXPECT_EQ(plan.Refused[0].Problem, RowProblem::UnclosedQuote);
}

TEST(ForeignFile, APlanKeepsCountsNotEveryRow) {
    // Far more new foods and refused rows than a table holds or a summary
    // shows: the plan keeps one new food more than fits and ten refusals.
    nutrition::FoodList table;
    table.Insert(MakeFood({"Held", 1, "1", 1}));
    std::string csv;
    const int rows = nutrition::FoodList::MaxCount + 500;
    for (int i = 0; i < rows; ++i) {
        csv += "Food " + std::to_string(i) + ",1,1,1\n,1,1,1\n";
    }
    // The first of these rows changes the food in the table. The second repeats its name and is
    // refused, which is the extra 1 in RefusedCount.
    csv += "Held,2,2,2\nHeld,3,3,3\n";
    const ImportPlan plan = PlanImport(BytesOf(csv), table);
    // Held already takes one place, so of the MaxCount + 500 new foods 501 do not fit.
    const int room = nutrition::FoodList::MaxCount - 1;
    EXPECT_EQ(plan.NewCount, rows);
    EXPECT_EQ(plan.NewFoods.size(), static_cast<std::size_t>(room + 1));
    EXPECT_EQ(plan.WouldNotFit, rows - room);
    EXPECT_EQ(plan.RefusedCount, rows + 1);
    EXPECT_EQ(plan.Refused.size(), exchange::KeptRefusals);
    EXPECT_EQ(plan.Refused[9].Line, 20);
    ASSERT_EQ(plan.ChangedFoods.size(), 1u);
    EXPECT_EQ(plan.ChangedFoods[0].Held, MakeFood({"Held", 1, "1", 1}));
    EXPECT_EQ(plan.ChangedFoods[0].Food, MakeFood({"Held", 2, "2", 2}));
    EXPECT_FALSE(plan.CanImport());
}

} // namespace
