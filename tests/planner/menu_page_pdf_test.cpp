// The printed week read back from a real PDF: its words where the page's
// measures put them, with their exact texts, and its frame and grid lines
// in the page's pixels.

#include "printed_page.h"

#include "gui_test_support.h"
#include "nutrition/meal_record.h"
#include "planner/meal_ops.h"
#include "planner/menu_page_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace printedpage;

// The measures of the test page: columns of 537, rows of 407, lines of 33.
constexpr int C = 537;
// (3200 - 350) / 7, rounded down. Seven rows from 200 reach 3049, one pixel short of the bottom
// frame line at 3050.
constexpr int R = 407;
constexpr int L = 33;
// Slack in pixels for positions read back from the PDF. It is small beside a line of 33, so a word
// on the wrong line still fails.
constexpr double Near = 2.5;

/// Line number -> text of one cell, trailing blanks dropped.
using CellLines = std::map<int, std::string>;

// Sorts its own copy, so callers can compare words from left to right without relying on the order
// in which the PDF gives them.
std::vector<Word> ByX(std::vector<Word> words) {
    std::sort(words.begin(), words.end(),
              [](const Word& a, const Word& b) { return a.XMin < b.XMin; });
    return words;
}

// Builds the expected line apart from the planner's own code. A gram of fat counts 9 calories, so
// the percent is fat * 900 / calories: 12.5 g in 350 calories gives 32.14, printed as 32. Without
// calories it is 0, which does not suit a meal that keeps an older percent; Expected writes that
// line out itself.
std::string Fields(const char* label, int calories, double fat, int cholesterol) {
    const double percent = calories > 0 ? fat * 900.0 / calories : 0.0;
    // The meals are chosen so that no percentage lies near a rounding tie.
    EXPECT_GT(std::abs(percent - std::floor(percent) - 0.5), 1e-6) << label << calories;
    char text[64];
    // The fields are 5, 6, 6 and 6 places wide. Together with a nine-character label and the
    // percent sign that is 33 characters, well within the buffer.
    std::snprintf(text, sizeof text, "%s%5d%6.1f%6d%6ld%%", label, calories, fat, cholesterol,
                  std::lround(percent));
    return text;
}

/// Each meal the program would make from foods; the values kept apart for
/// the expected lines.
struct PlannedMeal {
    std::vector<std::string> Names;
    int Calories = 0;
    // The week's foods have fats in steps of 0.5, which a double adds without error, so the
    // expected sums are exact.
    double Fat = 0;
    int Cholesterol = 0;
};

/// Prints the week and reads back the lines of one cell (day 0..6, meal
/// 0..3): every word that starts inside it must sit on one of its lines.
class PrintedCells {
public:
    // Printing happens here, once, and may change the caller's week. Anything to be compared with
    // the unprinted week has to be copied before this object is made.
    PrintedCells(const std::string& title, nutrition::WeeklyMenu& week)
        : printed_(title, week), words_(printed_.Words()) {}

    const PrintedWeek& Printed() const { return printed_; }
    const std::vector<Word>& AllWords() const { return words_; }

    // Words are gathered from a window that starts at the cell's first text position, 5 right of
    // the grid line and 10 below it. They are grouped by line number and each group is turned back
    // into text. Lines without words get no entry, so an empty cell gives an empty map.
    CellLines Cell(int day, int meal) const {
        const double x = 155 + meal * C;
        const double top = 210 + day * R;
        // The window stops 10 pixels before the next column's text edge and above the next row's
        // first line at top + 407, so neighbouring cells stay out.
        const std::vector<Word> inside =
            WordsIn(words_, x - Near, top - Near, x + C - 10, top + 12 * L - Near);
        std::map<int, std::vector<Word>> byLine;
        for (const Word& word : inside) {
            const int line = static_cast<int>(std::lround((word.YMin - top) / L));
            EXPECT_NEAR(word.YMin, top + line * L, Near) << "'" << word.Text << "'";
            byLine[line].push_back(word);
        }
        CellLines lines;
        for (const auto& [line, wordsOfLine] : byLine) {
            // Words come back without the blanks between them, while the expected lines have runs
            // of blanks. The cell's left edge and the width of a body blank are what the text is
            // rebuilt from.
            lines[line] = LineText(wordsOfLine, x, printed_.BodySpace());
        }
        return lines;
    }

private:
    // Must stay declared before words_: members are initialised in this order, and words_ is read
    // from the printed week.
    PrintedWeek printed_;
    std::vector<Word> words_;
};

/// Every meal slot s (1..28) holds s mod 11 foods, so the week has empty
/// meals (slots 11 and 22) and full ones (10 and 21). Sunday Dinner's only
/// food has no calories but some fat.
class FullWeek : public ::testing::Test {
protected:
    // Fills the week through AppendFood and keeps the same sums in planned. A failed append ends
    // the set-up, and the test body then does not run on a half-filled week.
    void SetUp() override {
        for (int s = 1; s <= 28; ++s) {
            nutrition::MealRecord& meal = week[static_cast<std::size_t>(s - 1)];
            PlannedMeal& plan = planned[static_cast<std::size_t>(s - 1)];
            planner::MealEntries entries;
            const int count = s == 3 ? 1 : s % 11;
            for (int i = 0; i < count; ++i) {
                char name[32];
                std::snprintf(name, sizeof name, "Dish %02d-%d", s, i);
                // Values depend on both slot and food, so a name or total that landed in the wrong
                // cell shows: slot 1 has a food of 47 calories, slot 2 foods of 54 and 57.
                const int calories = s == 3 ? 0 : 40 + 7 * s + 3 * i;
                const double fat = s == 3 ? 1.5 : 0.5 * ((s + i) % 9);
                const int cholesterol = 5 * s + i;
                ASSERT_TRUE(planner::AppendFood(
                    meal, entries, testsupport::Food(name, calories, fat, cholesterol)));
                plan.Names.push_back(name);
                plan.Calories += calories;
                plan.Fat += fat;
                plan.Cholesterol += cholesterol;
            }
        }
        // A percent fat kept from before the meal lost its calories.
        week[2].Values.Fat = nutrition::Real48::FromDouble(1.5);
        week[2].PercentFat = nutrition::Real48::FromDouble(0.2);
    }

    /// What the cell of day and meal must say.
    CellLines Expected(int day, int meal) const {
        CellLines lines;
        const PlannedMeal& plan = planned[static_cast<std::size_t>(4 * day + meal)];
        for (std::size_t i = 0; i < plan.Names.size(); ++i) {
            lines[static_cast<int>(i)] = plan.Names[i];
        }
        if (!plan.Names.empty()) {
            // Slot 3 is the case without calories. Its line shows the fat it had before printing
            // and the stored 0.2 as 20%, where Fields would give 0%.
            lines[10] = plan.Calories > 0
                            ? Fields("Totals - ", plan.Calories, plan.Fat, plan.Cholesterol)
                            : "Totals -     0   1.5    15    20%";
        }
        // The daily line shares the Snacks cell and does not depend on that meal having names.
        if (meal == 3) {
            int calories = 0, cholesterol = 0;
            double fat = 0;
            for (int k = 0; k < 4; ++k) {
                const PlannedMeal& m = planned[static_cast<std::size_t>(4 * day + k)];
                calories += m.Calories;
                cholesterol += m.Cholesterol;
                // Fat counts only with calories, though cholesterol is added regardless. Sunday
                // comes to 47 + 111 + 0 + 290 = 448 calories and 0.5 + 2.5 + 11 = 14 g, so 28%;
                // with Dinner's 1.5 g it would be 31%.
                fat += m.Calories > 0 ? m.Fat : 0.0;
            }
            lines[11] = Fields("Daily - ", calories, fat, cholesterol);
        }
        return lines;
    }

    nutrition::WeeklyMenu week{};
    // Same index as week, slot s at s - 1, or 4 * day + meal.
    std::array<PlannedMeal, 28> planned;
};

TEST_F(FullWeek, EveryCellHoldsItsNamesTotalsAndDailyLine) {
    const PrintedCells page("Weekly Menu", week);
    for (int day = 0; day < 7; ++day) {
        for (int meal = 0; meal < 4; ++meal) {
            // Whole maps are compared, so a line too many fails as surely as a missing or altered
            // one.
            EXPECT_EQ(page.Cell(day, meal), Expected(day, meal))
                << "day " << day << " meal " << meal;
        }
    }
}

TEST_F(FullWeek, PrintingKeepsPercentFatAndDropsTheFatOfMealsWithoutCalories) {
    // Made for its effect on week; the page itself is not looked at.
    const PrintedCells page("Weekly Menu", week);
    EXPECT_TRUE(week[2].Values.Fat.IsZero());
    EXPECT_EQ(week[2].PercentFat, nutrition::Real48::FromDouble(0.2));
    for (int s = 1; s <= 28; ++s) {
        const PlannedMeal& plan = planned[static_cast<std::size_t>(s - 1)];
        // Leaves out slots 3, 11 and 22, which have no calories to divide by.
        if (plan.Calories > 0) {
            EXPECT_NEAR(week[static_cast<std::size_t>(s - 1)].PercentFat.ToDouble(),
                        plan.Fat * 9 / plan.Calories, 1e-11)
                << "slot " << s;
        }
    }
}

TEST_F(FullWeek, FrameAndGridLinesStandInThePixels) {
    const PrintedCells page("Weekly Menu", week);
    const Raster pixels = page.Printed().Pixels();
    // The positions below are in page pixels and mean nothing if the image has another size.
    ASSERT_EQ(pixels.Width, PageWidth);
    ASSERT_EQ(pixels.Height, PageHeight);
    // Down the right edge of the Snacks column, clear of any text: the frame
    // (8 pixels) at 150 and 3050, the heading line and the six lines between
    // the days (2 pixels).
    const std::vector<int> rows = {150, 200, 607, 1014, 1421, 1828, 2235, 2642, 3050};
    const std::vector<DarkRun> runs = ColumnRuns(pixels, 2280);
    // Any stray ink in this column would add a run, so the count is checked before the runs are
    // matched by index.
    ASSERT_EQ(runs.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int pen = i == 0 || i + 1 == rows.size() ? 8 : 2;
        // A pen of even width covers half its width before the line's position and the rest from
        // it on: 146 to 153 for the frame at 150, 199 to 200 for the line at 200.
        EXPECT_EQ(runs[i].First, rows[i] - pen / 2) << "line at y " << rows[i];
        EXPECT_EQ(runs[i].Last, rows[i] + pen / 2 - 1) << "line at y " << rows[i];
    }
}

TEST(PrintedMenu, WorkedExampleOnTheTestPage) {
    nutrition::WeeklyMenu week{};
    planner::MealEntries entries;
    nutrition::MealRecord& mondayLunch = week[5];
    for (const auto& food :
         {testsupport::Food("Rice", 200, 2.5, 0), testsupport::Food("Chicken", 150, 10.0, 40)}) {
        ASSERT_TRUE(planner::AppendFood(mondayLunch, entries, food));
    }
    const PrintedCells page("Weekly Menu", week);
    EXPECT_EQ(page.Cell(1, 1),
              (CellLines{{0, "Rice"}, {1, "Chicken"}, {10, "Totals -   350  12.5    40    32%"}}));

    // The Monday row begins at 607 and the Lunch column at 687: the first
    // name stands 10 below and 5 right of that corner, in a 29-pixel cell.
    const std::vector<Word> rice = WordsIn(page.AllWords(), 680, 600, 720, 640);
    ASSERT_EQ(rice.size(), 1u);
    EXPECT_EQ(rice[0].Text, "Rice");
    EXPECT_NEAR(rice[0].XMin, 692, Near);
    EXPECT_NEAR(rice[0].YMin, 617, Near);
    EXPECT_NEAR(rice[0].YMax - rice[0].YMin, 29, Near);

    const Raster pixels = page.Printed().Pixels();
    // Sunday's last letter starts at 205 + 5 * 40 = 405 and its daily line at 573, so a row at 500
    // meets vertical lines only.
    const std::vector<DarkRun> across = RowRuns(pixels, 500); // Sunday, below its name
    ASSERT_EQ(across.size(), 6u);
    const int columns[] = {100, 150, 687, 1224, 1761, 2300};
    for (std::size_t i = 0; i < across.size(); ++i) {
        const int pen = i == 0 || i == 5 ? 8 : 2;
        EXPECT_EQ(across[i].First, columns[i] - pen / 2) << "line at x " << columns[i];
        EXPECT_EQ(across[i].Last, columns[i] + pen / 2 - 1) << "line at x " << columns[i];
    }
}

TEST(PrintedMenu, PageCountsFromThePrintableAreaOfAPrinterWithMargins) {
    // A 75-pixel (quarter inch) margin leaves 2250 x 3050 pixels to print
    // on: columns of 500, rows of 385, all shifted by the margin.
    constexpr int Margin = 75;
    nutrition::WeeklyMenu week{};
    const PrintedWeek printed("Weekly Menu", week, Margin);
    const Raster pixels = printed.Pixels();
    ASSERT_EQ(pixels.Width, PageWidth);
    // With rows of 385 and lines of 32, Sunday's daily line starts at 210 + 352 = 562, so 500
    // below the margin is still clear of text.
    const std::vector<DarkRun> across = RowRuns(pixels, Margin + 500);
    // Counted from the printable area's left edge: (2250 - 250) / 4 = 500 apart, with the right
    // frame at 2250 - 100. The margin is added in the comparison.
    const int columns[] = {100, 150, 650, 1150, 1650, 2150};
    ASSERT_EQ(across.size(), 6u);
    for (std::size_t i = 0; i < across.size(); ++i) {
        const int pen = i == 0 || i == 5 ? 8 : 2;
        EXPECT_EQ(across[i].First, Margin + columns[i] - pen / 2) << "line at x " << columns[i];
    }
    const std::vector<DarkRun> down = ColumnRuns(pixels, Margin + 2130);
    ASSERT_EQ(down.size(), 9u);
    EXPECT_EQ(down.front().First, Margin + 150 - 4);
    // The first line between days, after the top frame and the heading line; the 1 is half of its
    // 2-pixel pen.
    EXPECT_EQ(down[2].First, Margin + 200 + 385 - 1);
    EXPECT_EQ(down.back().First, Margin + 3050 - 150 - 4);
}

TEST(PrintedMenu, TitleHeadingsAndDayNamesStandInPlace) {
    nutrition::WeeklyMenu week{};
    const PrintedCells page("Weekly Menu", week);
    const std::vector<Word>& words = page.AllWords();

    // The band ends at 140, above the frame, whose ink begins at 146.
    const std::vector<Word> title = ByX(WordsIn(words, 0, 0, PageWidth, 140));
    ASSERT_EQ(title.size(), 2u);
    EXPECT_EQ(title[0].Text + " " + title[1].Text, "Weekly Menu");
    // The middle is taken from the left end of the first word to the right end of the last, so it
    // is the whole title that must be centred.
    EXPECT_NEAR((title[0].XMin + title[1].XMax) / 2, PageWidth / 2, 3);
    EXPECT_NEAR(title[0].YMin, 30, Near);
    EXPECT_NEAR(title[0].YMax - title[0].YMin, 100, 3);

    const char* headings[] = {"Breakfast", "Lunch", "Dinner", "Snacks"};
    const std::vector<Word> band = ByX(WordsIn(words, 150, 140, 2300, 200));
    ASSERT_EQ(band.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const Word& h = band[static_cast<std::size_t>(k)];
        EXPECT_EQ(h.Text, headings[k]);
        EXPECT_NEAR((h.XMin + h.XMax) / 2, 150 + k * C + C / 2, 3) << h.Text;
        EXPECT_NEAR(h.YMin, 152, Near) << h.Text;
        EXPECT_NEAR(h.YMax - h.YMin, 40, Near) << h.Text;
    }

    const char* days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                          "Thursday", "Friday", "Saturday"};
    for (int d = 0; d < 7; ++d) {
        std::vector<Word> letters = WordsIn(words, 100, 200 + d * R, 150, 200 + (d + 1) * R);
        // Each letter is read as a word of its own, so sorting from top to bottom is what spells
        // the name.
        std::sort(letters.begin(), letters.end(),
                  [](const Word& a, const Word& b) { return a.YMin < b.YMin; });
        std::string name;
        for (const Word& letter : letters) {
            EXPECT_NEAR(letter.XMin, 110, Near) << days[d];
            // The name's length so far is the letter's index. Wednesday, the longest, puts its
            // ninth letter at 205 + 8 * 40 = 525, still within the row.
            EXPECT_NEAR(letter.YMin, 205 + d * R + static_cast<int>(name.size()) * (R / 10), Near)
                << days[d] << " letter " << name.size();
            name += letter.Text;
        }
        EXPECT_EQ(name, days[d]);
    }
}

TEST(PrintedMenu, EmptyWeekHasOnlyItsFrameHeadingsDaysAndZeroDailyLines) {
    nutrition::WeeklyMenu week{};
    const nutrition::WeeklyMenu before = week;
    const PrintedCells page("Weekly Menu", week);
    for (int day = 0; day < 7; ++day) {
        for (int meal = 0; meal < 4; ++meal) {
            const CellLines expected =
                meal == 3 ? CellLines{{11, "Daily -     0   0.0     0     0%"}} : CellLines{};
            EXPECT_EQ(page.Cell(day, meal), expected) << "day " << day << " meal " << meal;
        }
    }
    // Title (2 words), headings (4), day letters (50), daily lines (6 each).
    EXPECT_EQ(page.AllWords().size(), 2u + 4u + 50u + 7u * 6u);
    EXPECT_EQ(week, before);
}

TEST(PrintedMenu, MealOfTenNamesEndsWithTotalsThenDailyInTheSnacksColumn) {
    nutrition::WeeklyMenu week{};
    planner::MealEntries entries;
    CellLines expected;
    for (int i = 0; i < 10; ++i) {
        const std::string name = "Snack number " + std::to_string(i);
        // Ten foods of 35 calories, 1.25 g and 4 add up to 350, 12.5 and 40. As Monday's only meal
        // it gives the daily line the same numbers as its totals.
        ASSERT_TRUE(planner::AppendFood(week[7], entries, testsupport::Food(name, 35, 1.25, 4)));
        expected[i] = name;
    }
    expected[10] = "Totals -   350  12.5    40    32%";
    expected[11] = "Daily -   350  12.5    40    32%";
    const PrintedCells page("", week);
    EXPECT_EQ(page.Cell(1, 3), expected);
}

TEST(PrintedMenu, LongTitleIsCentredWholeAndEmptyTitleLeavesTheTopBlank) {
    const std::string longTitle = "Family Menu For The Week Ahead!"; // 31 characters
    ASSERT_EQ(longTitle.size(), 31u);
    nutrition::WeeklyMenu week{};
    {
        const PrintedCells page(longTitle, week);
        const std::vector<Word> title = ByX(WordsIn(page.AllWords(), 0, 0, PageWidth, 140));
        ASSERT_FALSE(title.empty());
        std::string text;
        for (const Word& w : title) {
            text += (text.empty() ? "" : " ") + w.Text;
        }
        EXPECT_EQ(text, longTitle);
        // A title can be centred and still run off both sides, so its ends are checked against the
        // page as well.
        EXPECT_GE(title.front().XMin, 0);
        EXPECT_LE(title.back().XMax, PageWidth);
        EXPECT_NEAR((title.front().XMin + title.back().XMax) / 2, PageWidth / 2, 3);
    }
    {
        const PrintedCells page("", week);
        EXPECT_TRUE(WordsIn(page.AllWords(), 0, 0, PageWidth, 140).empty());
        const Raster pixels = page.Printed().Pixels();
        // Looks at pixels as well as words, since a mark that is not text would not appear among
        // the words. The first inked row ends the test.
        for (int y = 0; y < 140; ++y) {
            ASSERT_TRUE(RowRuns(pixels, y).empty()) << "ink at y " << y;
        }
    }
}

} // namespace
