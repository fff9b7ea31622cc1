// Where the printed week puts its lines and texts, and what its totals lines
// say and change, checked without drawing.

#include "planner_fixture.h"

#include "planner/menu_page_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using nutrition::Real48;
using planner::PageBox;
using planner::PageFont;
using planner::PageLine;
using planner::PageText;

// A page size in pixels and the measures expected from it. The numbers follow whole-number
// division: Column is (Width - 250) / 4, Row is (Height - 350) / 7 and Line is Row / 12. For 2400
// x 3200 that gives 2150 / 4 = 537, 2850 / 7 = 407 and 407 / 12 = 33. The expected BodyHeight
// equals Row / 14 in these cases, here 29.
struct MeasureCase {
    int Width, Height;
    int Column, Row, Line, BodyHeight;
};

TEST(MenuPageMeasures, FollowThePageSize) {
    const MeasureCase cases[] = {
        {2400, 3200, 537, 407, 33, 29}, // the 8 x 10.67 inch page at 300 dpi
        {2550, 3300, 575, 421, 35, 30}, // US Letter at 300 dpi
        {2480, 3508, 557, 451, 37, 32}, // A4 at 300 dpi
        {3300, 2550, 762, 314, 26, 22}, // Letter, landscape
        {253, 359, 0, 1, 0, 0},         // a page just big enough for the frame
    };
    // The smallest page leaves 3 pixels for four columns and 9 for seven rows, so Column rounds
    // down to 0 and Row to 1. Zero measures are an accepted result there, not an error.
    for (const MeasureCase& c : cases) {
        const planner::MenuPageMeasures m = planner::MeasureMenuPage(c.Width, c.Height);
        EXPECT_EQ(m.Column, c.Column) << c.Width << "x" << c.Height;
        EXPECT_EQ(m.Row, c.Row) << c.Width << "x" << c.Height;
        EXPECT_EQ(m.Line, c.Line) << c.Width << "x" << c.Height;
        EXPECT_EQ(m.BodyHeight, c.BodyHeight) << c.Width << "x" << c.Height;
    }
}

TEST(MenuPageLayout, FrameAndGridLinesStandWhereTheMeasuresPutThem) {
    nutrition::WeeklyMenu week{};
    const planner::MenuPage page = planner::LayOutMenuPage(2400, 3200, "Weekly Menu", week);
    // Each line is flattened to its two ends and its pen width, so that one comparison covers the
    // count, the places and the drawing order.
    std::vector<std::array<int, 5>> lines;
    for (const PageLine& l : page.Lines) {
        lines.push_back({l.X1, l.Y1, l.X2, l.Y2, l.PenWidth});
    }
    // The four 8-pixel frame edges come first, then the line under the headings at 200 and the one
    // beside the day names at 150, then the grid. Row lines stand at 200 + 407 * i for i from 1 to
    // 6. No seventh is drawn: it would fall at 3049, one pixel above the frame.
    const std::vector<std::array<int, 5>> expected = {
        {100, 150, 2300, 150, 8},   {2300, 150, 2300, 3050, 8}, {2300, 3050, 100, 3050, 8},
        {100, 3050, 100, 150, 8},   {100, 200, 2300, 200, 2},   {150, 200, 150, 3050, 2},
        {100, 607, 2300, 607, 2},   {100, 1014, 2300, 1014, 2}, {100, 1421, 2300, 1421, 2},
        {100, 1828, 2300, 1828, 2}, {100, 2235, 2300, 2235, 2}, {100, 2642, 2300, 2642, 2},
        {687, 150, 687, 3050, 2},   {1224, 150, 1224, 3050, 2}, {1761, 150, 1761, 3050, 2},
    };
    EXPECT_EQ(lines, expected);
}

TEST(MenuPageLayout, TitleHeadingsAndDayNamesLeadTheTexts) {
    nutrition::WeeklyMenu week{};
    const planner::MenuPage page = planner::LayOutMenuPage(2400, 3200, "Weekly Menu", week);
    // The checks below index the first five texts, so a shorter list has to end the test here.
    ASSERT_GE(page.Texts.size(), 5u);
    EXPECT_EQ(page.Texts[0], (PageText{PageFont::Title, 1200, 30, true, "Weekly Menu"}));
    // A heading is centred on its column: 150 + 537 / 2 = 418 for the first, and 537 more for each
    // one after it.
    EXPECT_EQ(page.Texts[1], (PageText{PageFont::Heading, 418, 152, true, "Breakfast"}));
    EXPECT_EQ(page.Texts[2], (PageText{PageFont::Heading, 955, 152, true, "Lunch"}));
    EXPECT_EQ(page.Texts[3], (PageText{PageFont::Heading, 1492, 152, true, "Dinner"}));
    EXPECT_EQ(page.Texts[4], (PageText{PageFont::Heading, 2029, 152, true, "Snacks"}));

    // Each day name goes down its row a letter at a time, a tenth of a row
    // (40 pixels) apart: Monday's M at 205 + 407.
    std::string monday;
    for (const PageText& text : page.Texts) {
        // Column headings share the font with the day letters but are centred, so the Centred flag
        // tells them apart. The Y range is Monday's row, from its first letter to the next grid
        // line.
        if (text.Font == PageFont::Heading && !text.Centred && text.Y >= 612 && text.Y < 1014) {
            EXPECT_EQ(text.X, 110);
            // The size is read before the letter is added, so it is the letter's index: M stands
            // at 612 and the final y at 612 + 40 * 5 = 812. This also requires the letters to be
            // listed from top to bottom.
            EXPECT_EQ(text.Y, 612 + 40 * static_cast<int>(monday.size()));
            monday += text.Text;
        }
    }
    EXPECT_EQ(monday, "Monday");
}

TEST(MenuPageLayout, EmptyTitleSetsNoTitleText) {
    nutrition::WeeklyMenu week{};
    const planner::MenuPage page = planner::LayOutMenuPage(2400, 3200, "", week);
    EXPECT_TRUE(std::none_of(page.Texts.begin(), page.Texts.end(),
                             [](const PageText& t) { return t.Font == PageFont::Title; }));
}

// Keeps the page's order while dropping title, headings and day letters, so tests can index the
// result as the order in which the meals' texts were laid out.
std::vector<PageText> BodyTexts(const planner::MenuPage& page) {
    std::vector<PageText> body;
    std::copy_if(page.Texts.begin(), page.Texts.end(), std::back_inserter(body),
                 [](const PageText& t) { return t.Font == PageFont::Body; });
    return body;
}

TEST(MenuPageLayout, EmptyWeekPrintsSevenZeroDailyLinesAndNoTotals) {
    nutrition::WeeklyMenu week{};
    // Laying out a page takes the week by changeable reference and can alter meals, so a copy is
    // kept to show that meals without names are left as they were.
    const nutrition::WeeklyMenu before = week;
    const planner::MenuPage page = planner::LayOutMenuPage(2400, 3200, "Empty", week);
    const std::vector<PageText> body = BodyTexts(page);
    ASSERT_EQ(body.size(), 7u);
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(
            body[static_cast<std::size_t>(day)],
            (PageText{PageFont::Body, 1766, 210 + day * 407 + 363, false,
                      "Daily -     0   0.0     0     0%",
                      PageBox{1761, 200 + day * 407, 2300, day < 6 ? 607 + day * 407 : 3050}}));
    }
    EXPECT_EQ(week, before);
}

TEST(MenuPageLayout, MealOfTenNamesFillsItsLinesThenTotalsThenDaily) {
    nutrition::WeeklyMenu week{};
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i) {
        names.push_back(Padded("Snack " + std::to_string(i)));
    }
    // Monday Snacks: slot 8.
    week[7] = MealOf(names, 10, 350, 12.5, 40);
    const planner::MenuPage page = planner::LayOutMenuPage(2400, 3200, "", week);

    const PageBox cell{1761, 607, 2300, 1014};
    std::vector<PageText> expected;
    for (int i = 0; i < 10; ++i) {
        expected.push_back({PageFont::Body, 1766, 617 + 33 * i, false, names[i], cell});
    }
    expected.push_back(
        {PageFont::Body, 1766, 617 + 330, false, "Totals -   350  12.5    40    32%", cell});
    expected.push_back(
        {PageFont::Body, 1766, 617 + 363, false, "Daily -   350  12.5    40    32%", cell});
    std::vector<PageText> monday;
    for (const PageText& t : BodyTexts(page)) {
        // Selecting by height alone takes in all four Monday cells, so a text wrongly set for one
        // of the three empty meals would also break the comparison.
        if (t.Y >= 607 && t.Y < 1014) {
            monday.push_back(t);
        }
    }
    EXPECT_EQ(monday, expected);
}

TEST(MenuPageLayout, LunchNamesStartAtTheColumnAndRowCorner) {
    nutrition::WeeklyMenu week{};
    week[5] = MealOf({Padded("Rice")}, 1, 200, 1.0, 0); // Monday Lunch
    const planner::MenuPage page = planner::LayOutMenuPage(2400, 3200, "", week);
    const std::vector<PageText> body = BodyTexts(page);
    ASSERT_GE(body.size(), 3u);
    // Sunday's daily line comes first, then Monday Lunch.
    EXPECT_EQ(body[1], (PageText{PageFont::Body, 692, 617, false, Padded("Rice"),
                                 PageBox{687, 607, 1224, 1014}}));
    EXPECT_EQ(body[2].X, 692);
    EXPECT_EQ(body[2].Y, 617 + 330);
}

TEST(MenuPageLayout, EveryMealTextIsCutToItsCellAndNoHeadingIs) {
    // 2403 x 3207: columns of 538 and rows of 408 leave the last column one
    // pixel short of the frame, the last row one pixel short as well.
    nutrition::WeeklyMenu week{};
    // Every slot gets a meal, so each cell looked at below has texts to check.
    for (nutrition::MealRecord& meal : week) {
        meal = MealOf({"A"}, 1, 100, 1.0, 0);
    }
    const planner::MenuPage page = planner::LayOutMenuPage(2403, 3207, "Title", week);
    struct CellCase {
        int Left, Top; // where the cell's first name stands
        PageBox Cell;
    };
    const CellCase cases[] = {
        {155, 210, {150, 200, 688, 608}},       // Sunday Breakfast
        {693, 618, {688, 608, 1226, 1016}},     // Monday Lunch
        {1231, 1842, {1226, 1832, 1764, 2240}}, // Thursday Dinner
        {1769, 210, {1764, 200, 2303, 608}},    // Sunday Snacks, to the frame
        {155, 2658, {150, 2648, 688, 3057}},    // Saturday Breakfast, to the frame
        {1769, 2658, {1764, 2648, 2303, 3057}}, // Saturday Snacks, to both
    };
    for (const CellCase& c : cases) {
        int texts = 0;
        for (const PageText& t : page.Texts) {
            // X picks the column exactly and the Y range picks the day, so neighbouring cells do
            // not mix.
            if (t.Font == PageFont::Body && t.X == c.Left && t.Y >= c.Top && t.Y < c.Cell.Bottom) {
                // The clip box is optional and is dereferenced on the next line, so a text without
                // one must stop the test first.
                ASSERT_TRUE(t.Clip.has_value()) << t.Text;
                EXPECT_EQ(*t.Clip, c.Cell) << c.Left << "," << c.Top << " " << t.Text;
                ++texts;
            }
        }
        // The name and the totals line, and in the Snacks column the daily line.
        EXPECT_EQ(texts, c.Left == 1769 ? 3 : 2) << c.Left << "," << c.Top;
    }
    for (const PageText& t : page.Texts) {
        if (t.Font != PageFont::Body) {
            EXPECT_FALSE(t.Clip.has_value()) << t.Text;
        }
    }
}

// One meal before and after its totals line is made. Making the line also writes to the meal, so
// the expected fat and percent are kept beside the expected text.
struct TotalsCase {
    const char* Label;
    std::int16_t Calories;
    double Fat;
    std::int16_t Cholesterol;
    double StoredPercent; // the meal's PercentFat before printing
    const char* Line;
    double FatAfter;
    double PercentAfter;
};

TEST(MealTotalsLine, SaysTheMealAndChangesItAsPrintingDoes) {
    const TotalsCase cases[] = {
        {"worked example", 350, 12.5, 40, 0.0, "Totals -   350  12.5    40    32%", 12.5,
         12.5 * 9 / 350},
        {"stale percent recomputed", 100, 5.0, 0, 0.9, "Totals -   100   5.0     0    45%", 5.0,
         0.45},
        {"zero calories: fat printed, then zeroed; old percent printed", 0, 3.5, 15, 0.25,
         "Totals -     0   3.5    15    25%", 0.0, 0.25},
        {"negative calories count as none", -20, 2.0, 0, 0.0, "Totals -   -20   2.0     0     0%",
         0.0, 0.0},
        {"fields that fill their width run together", 32767, 9999.5, -32768, 0.0,
         "Totals - 327679999.5-32768   275%", 9999.5, 9999.5 * 9 / 32767},
    };
    for (const TotalsCase& c : cases) {
        nutrition::MealRecord meal = MealOf({"A"}, 1, c.Calories, c.Fat, c.Cholesterol);
        // Set after the meal is built, so each case decides which old percent the line finds: 0.9
        // gives way to 5.0 * 9 / 100 = 0.45, while 0.25 survives because there are no calories to
        // divide by.
        meal.PercentFat = Real48::FromDouble(c.StoredPercent);
        // The copy must be taken before the line is made, since that call may zero the fat.
        // PrintedMealValues is then tried on a meal that has not been printed yet.
        const nutrition::MealRecord before = meal;
        EXPECT_EQ(planner::MealTotalsLine(meal), c.Line) << c.Label;
        EXPECT_DOUBLE_EQ(meal.Values.Fat.ToDouble(), c.FatAfter) << c.Label;
        // The fats in the table are exact in binary, but a quotient such as 12.5 * 9 / 350 is not
        // and gets rounded when stored as a Real48, hence the tolerance.
        EXPECT_NEAR(meal.PercentFat.ToDouble(), c.PercentAfter, 1e-11) << c.Label;
        // The day adds the meal as printing leaves it, without changing it.
        const nutrition::NutrientValues added = planner::PrintedMealValues(before);
        EXPECT_EQ(added.Calories, c.Calories) << c.Label;
        EXPECT_EQ(added.Fat, meal.Values.Fat) << c.Label;
        EXPECT_EQ(added.Cholesterol, c.Cholesterol) << c.Label;
    }
}

TEST(DailyLine, SumsTheDaysPrintedMealsAndItsOwnPercent) {
    nutrition::WeeklyMenu week{};
    const int monday = 4;
    week[monday] = MealOf({"A"}, 1, 400, 10.0, 100);
    // Only the fat is dropped: the 50 of cholesterol still counts towards the day's 100 + 50 + 200
    // = 350.
    week[monday + 1] = MealOf({"B"}, 1, 0, 7.0, 50); // its fat is dropped
    week[monday + 2] = MealOf({"C"}, 1, 500, 20.0, 200);
    week[monday + 3] = MealOf({}, 0, 900, 9.0, 900); // no names: adds nothing
    week[0] = MealOf({"D"}, 1, 1, 1.0, 1);           // Sunday's, not Monday's
    const nutrition::WeeklyMenu before = week;
    // 30 g of fat in 900 calories: 30 * 9 / 900 = 30 %.
    EXPECT_EQ(planner::DailyLine(planner::PrintedDaySums(week, 1)),
              "Daily -   900  30.0   350    30%");
    EXPECT_EQ(week, before);
}

TEST(DailyLine, SixteenBitSumsStopAtTheEndsOfTheRange) {
    nutrition::WeeklyMenu week{};
    // Four times 30000 is 120000, far past 16 bits. Sums that wrapped round would show -11072
    // calories and 11072 of cholesterol instead of the two limits.
    for (int k = 0; k < 4; ++k) {
        week[static_cast<std::size_t>(k)] = MealOf({"A"}, 1, 30000, 0.0, -30000);
    }
    const planner::DaySums day = planner::PrintedDaySums(week, 0);
    EXPECT_EQ(day.Calories, 32767);
    EXPECT_EQ(day.Cholesterol, -32768);
    EXPECT_EQ(planner::DailyLine(day), "Daily - 32767   0.0-32768     0%");
}

TEST(MenuPageLayout, DamagedMealsPrintNoMoreThanTheirNameArea) {
    nutrition::WeeklyMenu week{};
    // Sunday Breakfast claims 50 names, Sunday Lunch a negative count, and a
    // name runs past its 33 characters without a zero.
    week[0] = MealOf({"A", "B"}, 50, 100, 1.0, 0, 'x');
    week[1] = MealOf({"C"}, -3, 100, 1.0, 0);
    const planner::MenuPage page = planner::LayOutMenuPage(2400, 3200, "", week);
    std::vector<PageText> breakfast, lunch;
    for (const PageText& t : BodyTexts(page)) {
        // Sunday's row ends at 607, and X separates the two meals: 155 is the Breakfast text edge,
        // 692 the Lunch one.
        if (t.Y < 607 && t.X == 155) {
            breakfast.push_back(t);
        }
        if (t.Y < 607 && t.X == 692) {
            lunch.push_back(t);
        }
    }
    ASSERT_EQ(breakfast.size(), 11u); // ten names and the totals line
    EXPECT_EQ(breakfast[0].Text, "A");
    // The third name was not given, so its place holds only the fill character and no closing
    // zero; reading has to stop at the 33rd character.
    EXPECT_EQ(breakfast[2].Text, std::string(33, 'x'));
    EXPECT_EQ(breakfast[10].Y, 210 + 330);
    // A negative count is treated as a meal without names, which leaves out its totals line too.
    EXPECT_TRUE(lunch.empty());
}

} // namespace
