/*
 * Pins down how CSV text is split into records: which separator is detected, how quotes and blanks
 * are treated, and which line numbers are reported. The tests pass literal text to DetectSeparator
 * or ReadCsvRows and compare the resulting rows and faults. Row counts are checked with ASSERT
 * before any row is indexed, so a wrong count ends the test instead of reading past the end.
 */
#include "exchange/csv_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using exchange::CsvFault;
using exchange::DetectSeparator;
using exchange::ReadCsvRows;

using Cells = std::vector<std::string>;

struct SeparatorCase {
    const char* Text;
    char Separator;
};

// Text with no separator in its first line, even empty text, is expected to give the comma.
// Decimal commas do count, but "81;0,5;0" still has more semicolons.
const SeparatorCase SeparatorCases[] = {
    {"Name,Calories,Fat,Cholesterol\r\n", ','},
    {"Name;Calories;Fat;Cholesterol\n", ';'},
    {"Name\tCalories\tFat\tCholesterol\n", '\t'},
    {"\"Apple, raw, 1 medium\";81;0,5;0\n", ';'}, // commas inside quotes do not count
    {"Apple, raw;81;0,5;0\n", ';'},               // three semicolons, two commas
    {"Apple\n", ','},
    {"", ','},
    {"a,b\nc;d;e;f\n", ','},               // only the first line counts
    {"a;b\tc\n", '\t'},                    // a tie goes to the tab
    {"Pizza 12\" round;800;30;60\n", ';'}, // a quote inside a cell opens nothing
    {"\"a \"\"b;;\"\"\",1,2\n", ','},      // a doubled quote leaves the cell open
};

TEST(CsvRows, SeparatorComesFromTheFirstLine) {
    // EXPECT lets the remaining cases run after a mismatch, and the streamed text shows which one
    // failed.
    for (const SeparatorCase& c : SeparatorCases) {
        EXPECT_EQ(DetectSeparator(c.Text), c.Separator) << c.Text;
    }
}

TEST(CsvRows, QuotedCellsKeepSeparatorsQuotesAndLineBreaks) {
    // Four line breaks make only three records, because the one between "two" and "lines" is
    // inside quotes. The doubled quote in the second record comes out as a single one.
    const auto rows =
        ReadCsvRows("\"Apple, raw\",81\r\n\"5\"\" sub\",2\r\n\"two\nlines\",3\r\n", ',');
    ASSERT_EQ(rows.Rows.size(), 3u);
    EXPECT_EQ(rows.Rows[0].Cells, (Cells{"Apple, raw", "81"}));
    EXPECT_EQ(rows.Rows[1].Cells, (Cells{"5\" sub", "2"}));
    EXPECT_EQ(rows.Rows[2].Cells, (Cells{"two\nlines", "3"}));
    EXPECT_TRUE(rows.Faults.empty());
}

TEST(CsvRows, RowsKnowTheLineTheyStartOn) {
    // Line 1, a blank line 2, a record over lines 3-4, then line 5; the last
    // line has no line break.
    const auto rows = ReadCsvRows("a,1\n\n\"b\nb\",2\nc,3", ',');
    ASSERT_EQ(rows.Rows.size(), 3u);
    EXPECT_EQ(rows.Rows[0].Line, 1);
    EXPECT_EQ(rows.Rows[1].Line, 3);
    EXPECT_EQ(rows.Rows[2].Line, 5);
    EXPECT_EQ(rows.Rows[2].Cells, (Cells{"c", "3"}));
}

TEST(CsvRows, CarriageReturnsAloneEndLines) {
    const auto rows = ReadCsvRows("a,1\rb,2\r", ',');
    // The final carriage return ends the second record and does not start an empty third one.
    ASSERT_EQ(rows.Rows.size(), 2u);
    EXPECT_EQ(rows.Rows[1].Line, 2);
    EXPECT_EQ(rows.Rows[1].Cells, (Cells{"b", "2"}));
}

TEST(CsvRows, TabSeparatedCellsKeepNoTabsAsBlanks) {
    // Two tabs in a row enclose an empty cell. If tabs were trimmed like blanks, that cell would
    // vanish and "0" would move into the wrong column.
    const auto rows = ReadCsvRows("Apple\t81\t\t0\n", '\t');
    ASSERT_EQ(rows.Rows.size(), 1u);
    EXPECT_EQ(rows.Rows[0].Cells, (Cells{"Apple", "81", "", "0"}));
}

TEST(CsvRows, AMisplacedQuoteDropsItsRecordOnly) {
    const auto rows = ReadCsvRows("a,1\n\"b\"x,2\nc,3\n", ',');
    ASSERT_EQ(rows.Rows.size(), 2u);
    EXPECT_EQ(rows.Rows[0].Cells, (Cells{"a", "1"}));
    EXPECT_EQ(rows.Rows[1].Cells, (Cells{"c", "3"}));
    EXPECT_EQ(rows.Rows[1].Line, 3);
    ASSERT_EQ(rows.Faults.size(), 1u);
    EXPECT_EQ(rows.Faults[0].Line, 2);
    EXPECT_EQ(rows.Faults[0].What, CsvFault::Kind::MisplacedQuote);
}

TEST(CsvRows, AQuoteThatNeverClosesIsReportedWhereItsRecordStarts) {
    const auto rows = ReadCsvRows("a,1\nb,\"open\nmore\nstill more\n", ',');
    ASSERT_EQ(rows.Rows.size(), 1u);
    ASSERT_EQ(rows.Faults.size(), 1u);
    EXPECT_EQ(rows.Faults[0].Line, 2);
    EXPECT_EQ(rows.Faults[0].What, CsvFault::Kind::UnclosedQuote);
    EXPECT_EQ(rows.Faults[0].LastLine, 4);

    const auto first = ReadCsvRows("a,1\n\"open\nmore", ',');
    ASSERT_EQ(first.Faults.size(), 1u);
    EXPECT_EQ(first.Faults[0].Line, 2);
    EXPECT_EQ(first.Faults[0].LastLine, 3);

    // The quote opens in the second cell of a record that starts a line
    // earlier.
    const auto later = ReadCsvRows("\"two\nlines\",\"open\nmore\n", ',');
    ASSERT_EQ(later.Faults.size(), 1u);
    EXPECT_EQ(later.Faults[0].Line, 2);
    EXPECT_EQ(later.Faults[0].LastLine, 3);
}

TEST(CsvRows, AQuoteInsideAnUnquotedCellIsKept) {
    const auto rows = ReadCsvRows("Pizza 12\" round,1\n\"two\nlines\",x\"y\" z,2\nc,3\n", ',');
    EXPECT_TRUE(rows.Faults.empty());
    ASSERT_EQ(rows.Rows.size(), 3u);
    EXPECT_EQ(rows.Rows[0].Cells, (Cells{"Pizza 12\" round", "1"}));
    EXPECT_EQ(rows.Rows[1].Line, 2);
    EXPECT_EQ(rows.Rows[1].Cells, (Cells{"two\nlines", "x\"y\" z", "2"}));
    EXPECT_EQ(rows.Rows[2].Line, 4);
    EXPECT_EQ(rows.Rows[2].Cells, (Cells{"c", "3"}));
}

TEST(CsvRows, BlanksInsideQuotesStay) {
    // Blanks around a quoted cell and around plain text are removed, while those between the
    // quotes are data, even when they are the whole cell.
    const auto rows = ReadCsvRows("  \"  two first\"  ,  plain  ,\" \"\n", ',');
    ASSERT_EQ(rows.Rows.size(), 1u);
    EXPECT_EQ(rows.Rows[0].Cells, (Cells{"  two first", "plain", " "}));
}

TEST(CsvRows, CellsAndRecordsAreKeptToABoundedSize) {
    const std::string wide(exchange::MaxCsvCellBytes + 10, 'x');
    std::string text = wide + ",1";
    // With the wide cell and "1" already there, the loop brings the record to MaxCsvCells + 2
    // cells. The record is kept, cut to the first MaxCsvCells.
    for (std::size_t i = 0; i < exchange::MaxCsvCells; ++i) {
        text += ",9";
    }
    const auto rows = ReadCsvRows(text + "\n", ',');
    ASSERT_EQ(rows.Rows.size(), 1u);
    ASSERT_EQ(rows.Rows[0].Cells.size(), exchange::MaxCsvCells);
    // The wide cell loses its last 10 bytes, and the next cell must still read "1", so the cut
    // does not spill into it.
    EXPECT_EQ(rows.Rows[0].Cells[0], wide.substr(0, exchange::MaxCsvCellBytes));
    EXPECT_EQ(rows.Rows[0].Cells[1], "1");
}

} // namespace
