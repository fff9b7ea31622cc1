/*
 * Checks that ReadDiaryFile turns a diary CSV into entries, or into a single fault with its kind,
 * line and column and no entries. The round-trip tests export entries, read the text back, compare
 * what was eaten, plan an import into the same diary, which must change no date, and export once
 * more to get the same text. A table of bad files covers the faults in the text, and a fixture
 * with a temporary folder covers those that come from the file itself, such as its size or its
 * being a pipe.
 */
#include "diary/diary_csv_import.h"

#include "diary/diary_csv_export.h"
#include "diary/diary_csv_messages.h"
#include "diary/diary_import_plan.h"
#include "diary/entry_values.h"
#include "diary_csv_fixture.h"
#include "exchange/import_file.h"
#include "nutrition/nutrient_table.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace diary {
namespace {

using namespace diary::testing;

// Hands over the text's bytes without copying or converting them, so byte-order marks, carriage
// returns and broken UTF-8 reach the reader as they would from a file.
DiaryFileReading Read(std::string_view text) {
    return ReadDiaryFile(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The first and last day a four-digit date can name, so an export over this range leaves out no
// entry the tests make.
const DateRange Always{On("0001-01-01"), On("9999-12-31")};

// The entries as the export orders them: by date, then as given.
std::vector<Entry> InDateOrder(std::vector<Entry> entries) {
    // Has to be stable: two fixture entries share 2027-01-05, and the comparison goes by position,
    // so swapping them would report differences that are none.
    std::ranges::stable_sort(entries, {}, &Entry::Day);
    return entries;
}

// Returns void because ASSERT_EQ needs it. A wrong size ends only this helper, before it indexes
// past the shorter list; the calling test goes on.
void ExpectSameEntries(const std::vector<Entry>& read, const std::vector<Entry>& expected) {
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(read[i].Day, expected[i].Day);
        EXPECT_EQ(read[i].Name, expected[i].Name);
        EXPECT_EQ(read[i].Eaten, expected[i].Eaten);
        EXPECT_EQ(read[i].Food.ServingGrams, expected[i].Food.ServingGrams);
        // Goes through the whole nutrient table, so a value that appears from nowhere fails as a
        // lost one does. ValueOf gives the value for the amount eaten, and that is compared rather
        // than the value per serving, because the file holds the eaten value rounded to
        // thousandths. At 0.25 servings, 123'456 and 123'455 per serving both give 30'864, so the
        // file cannot tell them apart.
        for (const nutrition::NutrientDefinition& nutrient : nutrition::AllNutrients) {
            EXPECT_EQ(ValueOf(read[i], nutrient.Number), ValueOf(expected[i], nutrient.Number))
                << nutrient.Number;
        }
    }
}

// Names of every kind a food list or a reference food holds: each Latin-1
// byte but NUL, quotes, separators, line breaks, blanks at the ends, and
// what spreadsheets take for formulas.
std::vector<std::string> HostileNames() {
    // The export puts an apostrophe before a name such as =1+1. The names that already start with
    // one or two apostrophes check that reading takes off just what the export added. The last
    // literal is in two pieces because an e straight after \xE9 would be read as one more hex
    // digit.
    std::vector<std::string> names{" leading blank",
                                   "trailing blank ",
                                   "'=x",
                                   "''=x",
                                   "=1+1",
                                   "+1",
                                   "-",
                                   "@home",
                                   "a;b\tc,d",
                                   "line\nbreak",
                                   "carriage\rreturn\r\n",
                                   "quote\"inside",
                                   "\"",
                                   "\"\"",
                                   "Cr\xE8me br\xFBl\xE9"
                                   "e"};
    // Eight names of 32 bytes in a row, from byte 1 because NUL is left out; the last runs from
    // 225 to 255 and so has 31.
    for (int first = 1; first < 256; first += 32) {
        std::string name;
        for (int byte = first; byte < first + 32 && byte < 256; ++byte) {
            name += static_cast<char>(byte);
        }
        names.push_back(name);
    }
    return names;
}

TEST(DiaryRoundTrip, GivesBackEveryNameAndValueUnchanged) {
    std::vector<Entry> entries = FixtureEntries();
    int day = 0;
    for (const std::string& name : HostileNames()) {
        // A quarter of a serving makes the eaten values need rounding: 7 thousandths of sodium
        // become 1.75, written as 2 thousandths.
        entries.push_back(MakeEntry("2027-02-01", name, {250, AmountUnit::Servings},
                                    {{Calories, 123'456}, {Sodium, 7}}, std::nullopt));
        // Deals the names out over three dates in turn, so the entries are not in date order and
        // the export has to sort them.
        entries.back().Day = AddDays(entries.back().Day, day++ % 3);
    }
    const std::string text = ExportDiaryEntries(entries, Always);
    const DiaryFileReading reading = Read(text);
    // Stops with the fault's own text, since a refused file has no entries to compare.
    ASSERT_FALSE(reading.Fault) << DiaryFaultText(*reading.Fault);
    ExpectSameEntries(reading.Entries, InDateOrder(entries));
    // The file's entries come first, the diary's second. The file came from this very diary, so a
    // changed date would mean that importing one's own export alters the diary.
    EXPECT_EQ(PlanDiaryImport(reading.Entries, entries).ChangedDates(), 0);
    // The second export must match byte for byte, which also covers quoting, column order and the
    // unit cell, none of which the comparison of entries looks at.
    EXPECT_EQ(ExportDiaryEntries(reading.Entries, Always), text);
}

// A serving weight of 0 (the Nutrients dialog takes it) is written as no
// weight, which the file's reader takes, and the entry reads back the same.
TEST(DiaryRoundTrip, AServingThatWeighsNothingIsWrittenAsNoWeight) {
    const std::vector<Entry> entries{
        MakeEntry("2027-02-01", "Tea", {2'000, AmountUnit::Servings}, {{Calories, 2'000}}, 0)};
    const std::string text = ExportDiaryEntries(entries, Always);
    const DiaryFileReading reading = Read(text);
    ASSERT_FALSE(reading.Fault) << DiaryFaultText(*reading.Fault);
    ASSERT_EQ(reading.Entries.size(), 1u);
    // The weight goes in as 0 and comes back empty, which is why the entry is checked by hand
    // here: ExpectSameEntries would take the two for different.
    EXPECT_EQ(reading.Entries[0].Food.ServingGrams, std::nullopt);
    // 2 servings of 2'000 each; losing the weight does not touch a value eaten in servings.
    EXPECT_EQ(ValueOf(reading.Entries[0], Calories), 4'000);
}

// Years of random entries with 30 nutrients each, in servings (many under
// one) and in grams: importing the export into the same diary changes no
// date, and into an empty one gives the same export again.
TEST(DiaryRoundTrip, ChangesNothingForRandomEntriesOfEveryAmount) {
    // The fixed seed gives the same entries on each run with the same standard library, so a
    // failure can be repeated.
    std::mt19937_64 random(73'000);
    // Both bounds of the distribution are included, hence the size less one.
    std::uniform_int_distribution<int> nutrientAt(0, nutrition::AllNutrients.size() - 1);
    std::uniform_int_distribution<nutrition::Thousandths> value(0, 900'000);
    std::uniform_int_distribution<nutrition::Thousandths> servings(LeastServings, 5'000);
    std::uniform_int_distribution<nutrition::Thousandths> grams(LeastGrams, 2'000'000);
    // Starts at 1, not 0: grams eaten need a weight, and a weight of 0 would be read back as none
    // and fail the comparison.
    std::uniform_int_distribution<nutrition::Thousandths> serving(1, 500'000);
    std::vector<Entry> entries;
    for (int i = 0; i < 2'000; ++i) {
        std::vector<Value> values;
        // Draws until 30 different nutrients are found, since an entry holds one value for a
        // nutrient. The loop would not end if AllNutrients had fewer than 30.
        while (values.size() < 30) {
            const int number =
                nutrition::AllNutrients[static_cast<std::size_t>(nutrientAt(random))].Number;
            if (std::ranges::find(values, number, &Value::Nutrient) == values.end()) {
                values.push_back({number, value(random)});
            }
        }
        const bool inGrams = i % 3 == 0;
        // An entry in grams must have a weight, or the reader refuses its row. Of those in
        // servings, the ones with an even i get one, so both kinds of blank and filled weight
        // cells occur.
        const std::optional<nutrition::Thousandths> weight =
            inGrams || i % 2 == 0 ? std::optional(serving(random)) : std::nullopt;
        const Amount amount = inGrams ? Amount{grams(random), AmountUnit::Grams}
                                      : Amount{servings(random), AmountUnit::Servings};
        entries.push_back(
            MakeEntry("2020-01-01", "Food " + std::to_string(i % 97), amount, values, weight));
        // Seven entries to a date, with dates that only rise. The list is therefore already in the
        // export's order and is compared below without sorting.
        entries.back().Day = AddDays(entries.back().Day, i / 7);
    }
    const std::string text = ExportDiaryEntries(entries, Always);
    const DiaryFileReading reading = Read(text);
    ASSERT_FALSE(reading.Fault) << DiaryFaultText(*reading.Fault);
    ExpectSameEntries(reading.Entries, entries);
    EXPECT_EQ(PlanDiaryImport(reading.Entries, entries).ChangedDates(), 0);
    EXPECT_EQ(ExportDiaryEntries(reading.Entries, Always), text);
}

// A file a spreadsheet saved: other column order and case, a byte-order
// mark, semicolons, no "Logged in" and no serving column.
TEST(ReadDiaryFile, TakesColumnsInAnyOrderAndTheUnitFromTheCellGiven) {
    // Calories go by another name here, Energy, and still land under the same nutrient number. The
    // toast fills only the servings cell, which settles its unit.
    const DiaryFileReading reading =
        Read("\xEF\xBB\xBFname;DATE;protein (g);grams;servings;Energy (kcal)\n"
             "Toast;2027-01-05;2.5;;0.5;40\n"
             "Soup;2027-01-06;;;2;\n");
    ASSERT_FALSE(reading.Fault) << DiaryFaultText(*reading.Fault);
    ASSERT_EQ(reading.Entries.size(), 2u);
    const Entry& toast = reading.Entries[0];
    EXPECT_EQ(toast.Day, On("2027-01-05"));
    EXPECT_EQ(toast.Name, "Toast");
    EXPECT_EQ(toast.Eaten, (Amount{500, AmountUnit::Servings}));
    // The file gives values for the amount eaten, and the entry keeps them per serving: 2.5 g in
    // half a serving is 5'000, and 40 kcal is 80'000. They come out by nutrient number, not in the
    // file's column order.
    EXPECT_EQ(toast.Food.PerServing, (std::vector<Value>{{Protein, 5'000}, {Calories, 80'000}}));
    // Blank cells mean values not known, so they leave no value at all rather than zeros.
    EXPECT_EQ(reading.Entries[1].Food.PerServing, std::vector<Value>{});
}

struct BadFile {
    const char* What;
    std::string Text;
    // The kind of fault, checked apart from the message so that rows without a message still pin
    // it.
    DiaryFileProblem Problem;
    int Line;
    // Counted from 1 across the row; 0 where no single column is at fault, as for a missing column
    // or an unclosed quote.
    int Column;
    // Null where the row checks only the kind and the place.
    const char* Message;
};

// Defined above BadFiles because that table is built from it when the program starts, and objects
// at this level in one source are set up in the order they are written. Its eight columns also fix
// the numbers in the rows: Servings is 3, Grams 4, Serving (g) 7.
const std::string Header =
    "Date,Name,Servings,Grams,Calories (kcal),Fat (g),Serving (g),Logged in\r\n";
const std::string GoodRow = "2027-01-05,Toast,1,,80,1,,servings\r\n";

std::string PerDayFile() {
    const std::vector<Entry> entries = FixtureEntries();
    return ExportDiaryDays(entries, Always);
}

// Most rows spoil one thing in an otherwise good file, so the fault found can only be that one. In
// the row that no amount gives, 3 servings have 100 kcal: 33'333 a serving makes 99'999 and 33'334
// makes 100'002, so no whole number of thousandths gives 100'000. The row with text in the amount
// not logged in shows that the Grams cell is checked even when the unit is servings.
const BadFile BadFiles[] = {
    {"per day", PerDayFile(), DiaryFileProblem::PerDayForm, 1, 0,
     "The file holds the diary's daily totals, a row per day; only a file with a row per entry "
     "can be imported, so nothing is imported from the file:"},
    {"no such day", Header + GoodRow + "2027-02-30,Toast,1,,80,1,,servings\r\n",
     DiaryFileProblem::NotADate, 3, 1,
     "Line 3 has \u201C2027-02-30\u201D in the column \u201C"
     "Date\u201D, which is not a date "
     "written as 2027-01-05, so nothing is imported from the file:"},
    {"a word for a date", Header + "yesterday,Toast,1,,80,1,,servings\r\n",
     DiaryFileProblem::NotADate, 2, 1, nullptr},
    {"empty name", Header + "2027-01-05,,1,,80,1,,servings\r\n", DiaryFileProblem::NameEmpty, 2, 2,
     "Line 2 has no name in the column \u201CName\u201D, so nothing is imported from the file:"},
    {"blank quoted name", Header + "2027-01-05,\"  \",1,,80,1,,servings\r\n",
     DiaryFileProblem::NameEmpty, 2, 2, nullptr},
    {"name too long", Header + "2027-01-05," + std::string(5'000, 'x') + ",1,,80,1,,servings\r\n",
     DiaryFileProblem::NameTooLong, 2, 2, nullptr},
    {"cell past the header", Header + "2027-01-05,Toast,1,,80,1,,servings,extra\r\n",
     DiaryFileProblem::UnknownColumn, 2, 9,
     "Line 2 has a value in its cell 9, under no column the first row names, so nothing is "
     "imported from the file:"},
    {"cell under a blank heading", "Date,Name,,Servings,Grams\r\n2027-01-05,Toast,x,1,\r\n",
     DiaryFileProblem::UnknownColumn, 2, 3, nullptr},
    {"no amount", Header + "2027-01-05,Toast,,,80,1,,servings\r\n",
     DiaryFileProblem::AmountNotNumber, 2, 3, nullptr},
    {"amount 0", Header + "2027-01-05,Toast,0,,80,1,,servings\r\n",
     DiaryFileProblem::AmountOutOfRange, 2, 3,
     "Line 2 has \u201C"
     "0\u201D in the column \u201CServings\u201D, which is not an amount from "
     "0.001 to 1000 servings, so nothing is imported from the file:"},
    {"over 1000 servings", Header + "2027-01-05,Toast,1000.001,,80,1,,servings\r\n",
     DiaryFileProblem::AmountOutOfRange, 2, 3, nullptr},
    {"grams under 0.1", Header + "2027-01-05,Toast,,0.09,80,1,30,grams\r\n",
     DiaryFileProblem::AmountOutOfRange, 2, 4,
     "Line 2 has \u201C"
     "0.09\u201D in the column \u201CGrams\u201D, which is not an amount from "
     "0.1 to 100000 grams, so nothing is imported from the file:"},
    {"amount text", Header + "2027-01-05,Toast,two,,80,1,,servings\r\n",
     DiaryFileProblem::AmountNotNumber, 2, 3, nullptr},
    {"derived amount text", Header + "2027-01-05,Toast,1,some,80,1,30,servings\r\n",
     DiaryFileProblem::AmountNotNumber, 2, 4, nullptr},
    {"unit not known", Header + "2027-01-05,Toast,1,,80,1,,cups\r\n",
     DiaryFileProblem::UnitNotKnown, 2, 8, nullptr},
    {"grams without a serving", Header + "2027-01-05,Toast,,50,80,1,,grams\r\n",
     DiaryFileProblem::GramsWithoutServing, 2, 7,
     "Line 2 gives grams eaten but no serving weight in the column \u201CServing (g)\u201D, so "
     "nothing is imported from the file:"},
    {"serving of 0 g", Header + "2027-01-05,Toast,1,,80,1,0,servings\r\n",
     DiaryFileProblem::ServingNotWeight, 2, 7, nullptr},
    {"negative value", Header + GoodRow + "2027-01-05,Toast,1,,-1,1,,servings\r\n",
     DiaryFileProblem::ValueNegative, 3, 5,
     "Line 3 has \u201C-1\u201D in the column \u201C"
     "Calories (kcal)\u201D, which is below 0, so "
     "nothing is imported from the file:"},
    {"value not a number", Header + "2027-01-05,Toast,1,,80,1.2.3,,servings\r\n",
     DiaryFileProblem::ValueNotNumber, 2, 6, nullptr},
    {"value no amount gives", Header + "2027-01-05,Toast,3,,100,1,,servings\r\n",
     DiaryFileProblem::ValueNotReachable, 2, 5, nullptr},
    {"unknown nutrient", "Date,Name,Servings,Grams,Zing (g)\r\n2027-01-05,Toast,1,,1\r\n",
     DiaryFileProblem::UnknownColumn, 1, 5,
     "The column \u201CZing (g)\u201D is not one the diary keeps, so nothing is imported from the "
     "file:"},
    {"wrong unit", "Date,Name,Servings,Grams,Protein (mg)\r\n2027-01-05,Toast,1,,1\r\n",
     DiaryFileProblem::ColumnUnit, 1, 5,
     "The column \u201CProtein (mg)\u201D gives its values in mg, but they are kept in g, so "
     "nothing is imported from the file:"},
    {"unit needed", "Date,Name,Servings,Grams,Energy\r\n2027-01-05,Toast,1,,1\r\n",
     DiaryFileProblem::ColumnUnit, 1, 5, nullptr},
    {"column twice", "Date,Name,Servings,Grams,Fat (g),fat\r\n2027-01-05,Toast,1,,1,1\r\n",
     DiaryFileProblem::RepeatedColumn, 1, 6, nullptr},
    {"no grams column", "Date,Name,Servings\r\n2027-01-05,Toast,1\r\n",
     DiaryFileProblem::MissingColumn, 1, 0,
     "The file's first row names no \u201CGrams\u201D column, so nothing is imported from the "
     "file:"},
    {"not UTF-8", Header + "2027-01-05,Caf\xE9,1,,80,1,,servings\r\n", DiaryFileProblem::NotUtf8, 2,
     2,
     "Line 2 has \u201C"
     "Caf\u00E9\u201D in the column \u201CName\u201D, which is not UTF-8 text, "
     "so nothing is imported from the file:"},
    {"beyond Latin-1", Header + "2027-01-05,\xCE\xA9mega,1,,80,1,,servings\r\n",
     DiaryFileProblem::NameNotSingleByte, 2, 2,
     "Line 2 has a name holding \u201C\u03A9\u201D (U+03A9), which a food name cannot hold, so "
     "nothing is imported from the file:"},
    {"unclosed quote", Header + GoodRow + "2027-01-05,\"Toast,1,,80,1,,servings\r\n",
     DiaryFileProblem::UnclosedQuote, 3, 0, nullptr},
    {"header only", Header, DiaryFileProblem::NoEntries, 0, 0,
     "The file holds no diary entries, so nothing is imported from the file:"},
    {"empty", "", DiaryFileProblem::NoEntries, 0, 0, nullptr},
};

TEST(ReadDiaryFile, RefusesEachBadFileNamingItsLineAndColumn) {
    for (const BadFile& bad : BadFiles) {
        SCOPED_TRACE(bad.What);
        const DiaryFileReading reading = Read(bad.Text);
        // Fault is dereferenced below, so a file taken by mistake has to stop here.
        ASSERT_TRUE(reading.Fault);
        // One bad row refuses the whole file; a caller must not find the rows before it and import
        // half a diary.
        EXPECT_TRUE(reading.Entries.empty());
        EXPECT_EQ(reading.Fault->Problem, bad.Problem);
        EXPECT_EQ(reading.Fault->Line, bad.Line);
        EXPECT_EQ(reading.Fault->Column, bad.Column);
        if (bad.Message != nullptr) {
            EXPECT_EQ(DiaryFaultText(*reading.Fault), bad.Message);
        }
    }
}

// Gives each test an empty place on disk. The process id in the folder's name keeps two runs at
// the same time from writing into, or deleting, each other's files.
class DiaryFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("gramwise-diary-import-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    // Runs after a failed assertion as well, so the folder does not stay behind.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(DiaryFileOnDisk, ReadsAFileItsExportWrote) {
    const std::vector<Entry> entries = FixtureEntries();
    const auto path = folder_ / "diary.csv";
    // The stream is a temporary that closes at the end of the statement, so the bytes are written
    // before the file is read. Binary mode keeps the export's line ends as they are.
    std::ofstream(path, std::ios::binary) << ExportDiaryEntries(entries, Always);
    const DiaryFileReading reading = ReadDiaryFile(path);
    ASSERT_FALSE(reading.Fault);
    ExpectSameEntries(reading.Entries, InDateOrder(entries));
}

// A sparse file one byte past the limit costs no disk.
TEST_F(DiaryFileOnDisk, RefusesAFileLargerThanTheLimitAFolderAndNoText) {
    const auto large = folder_ / "large.csv";
    std::ofstream(large, std::ios::binary) << Header << GoodRow;
    // Growing the file pads it with zero bytes after a good header and row. The fault expected is
    // the size, so that has to be judged before the contents.
    std::filesystem::resize_file(large, exchange::MaxImportFileSize + 1);
    const DiaryFileReading tooLarge = ReadDiaryFile(large);
    ASSERT_TRUE(tooLarge.Fault);
    EXPECT_EQ(tooLarge.Fault->Problem, DiaryFileProblem::TooLarge);
    EXPECT_EQ(DiaryFaultText(*tooLarge.Fault),
              "The file is larger than 64 MB, so nothing is imported from the file:");

    const DiaryFileReading folder = ReadDiaryFile(folder_);
    ASSERT_TRUE(folder.Fault);
    EXPECT_EQ(folder.Fault->Problem, DiaryFileProblem::NotAFile);

    const auto fifo = folder_ / "fifo.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Nothing writes to this pipe, and a plain open for reading would wait for a writer without
    // end. The reader has to see that it is no regular file first, or the test hangs here.
    const DiaryFileReading pipe = ReadDiaryFile(fifo);
    ASSERT_TRUE(pipe.Fault);
    EXPECT_EQ(pipe.Fault->Problem, DiaryFileProblem::NotAFile);

    const auto binary = folder_ / "image.csv";
    // The length is given because the bytes hold NULs, at the first of which a string made from
    // the literal alone would end.
    std::ofstream(binary, std::ios::binary) << std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    const DiaryFileReading notText = ReadDiaryFile(binary);
    ASSERT_TRUE(notText.Fault);
    EXPECT_EQ(notText.Fault->Problem, DiaryFileProblem::NotText);

    const DiaryFileReading missing = ReadDiaryFile(folder_ / "missing.csv");
    ASSERT_TRUE(missing.Fault);
    // A path with nothing there is told apart from one that names a folder or a pipe.
    EXPECT_EQ(missing.Fault->Problem, DiaryFileProblem::CannotOpen);
}

} // namespace
} // namespace diary
