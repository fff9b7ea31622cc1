#include "planner/menu_page_layout.h"

#include "resources/menu_printout.h"

#include <cstddef>

namespace planner {
namespace {

using nutrition::Real48;

// The frame stands 100 pixels in from the sides and 150 from top and
// bottom; the headings take the first 50 pixels inside it, the day names
// the first 50 across.
constexpr int FrameLeft = 100;
constexpr int FrameTop = 150;
constexpr int HeadingBottom = 200;
constexpr int DayColumnRight = 150;
constexpr int FramePen = 8;
constexpr int GridPen = 2;

constexpr int TitleTop = 30;
constexpr int HeadingTop = 152;
constexpr int DayNameLeft = 110;
constexpr int DayNameTop = 205;
// A day name's letters step down a tenth of a row each.
constexpr int DayLetterDivisor = 10;
// Body text starts 5 pixels right of a column's line and 10 below a row's.
constexpr int CellLeft = DayColumnRight + 5;
constexpr int CellTop = HeadingBottom + 10;
// A day row holds twelve lines: ten names, the totals, the daily line.
constexpr int LinesPerRow = 12;
constexpr int TotalsLineIndex = 10;
constexpr int DailyLineIndex = 11;

constexpr int Days = DaysInWeekCount;
constexpr int MealsADay = MealsInDay;

std::string LineOf(std::string_view label, const LineFields& fields) {
    std::string line(label);
    // The printed page's three numbers, whatever else the table knows.
    line += fields.Of(nutrition::NutrientId::Energy);
    line += fields.Of(nutrition::NutrientId::TotalFat);
    line += fields.Of(nutrition::NutrientId::Cholesterol);
    line += fields.PercentFat;
    line += '%';
    return line;
}

void AddLines(MenuPage& page) {
    const MenuPageMeasures& m = page.Measures;
    const int right = m.Width - FrameLeft;
    const int bottom = m.Height - FrameTop;
    page.Lines = {
        {FrameLeft, FrameTop, right, FrameTop, FramePen},
        {right, FrameTop, right, bottom, FramePen},
        {right, bottom, FrameLeft, bottom, FramePen},
        {FrameLeft, bottom, FrameLeft, FrameTop, FramePen},
        {FrameLeft, HeadingBottom, right, HeadingBottom, GridPen},
        {DayColumnRight, HeadingBottom, DayColumnRight, bottom, GridPen},
    };
    for (int i = 1; i < Days; ++i) {
        const int y = HeadingBottom + i * m.Row;
        page.Lines.push_back({FrameLeft, y, right, y, GridPen});
    }
    for (int i = 1; i < MealsADay; ++i) {
        const int x = DayColumnRight + i * m.Column;
        page.Lines.push_back({x, FrameTop, x, bottom, GridPen});
    }
}

void AddHeadings(MenuPage& page, std::string_view title) {
    const MenuPageMeasures& m = page.Measures;
    if (!title.empty()) {
        page.Texts.push_back({PageFont::Title, m.Width / 2, TitleTop, true, std::string(title)});
    }
    for (int k = 0; k < MealsADay; ++k) {
        page.Texts.push_back({PageFont::Heading, DayColumnRight + k * m.Column + m.Column / 2,
                              HeadingTop, true, resources::MealHeadings[k]});
    }
    for (int d = 0; d < Days; ++d) {
        const std::string_view name = resources::DayNames[d];
        for (std::size_t c = 0; c < name.size(); ++c) {
            page.Texts.push_back(
                {PageFont::Heading, DayNameLeft,
                 DayNameTop + d * m.Row + static_cast<int>(c) * (m.Row / DayLetterDivisor), false,
                 std::string(1, name[c])});
        }
    }
}

// The cell of meal k on day d, between the middles of the lines around it.
// The last column and row end at the frame, which the integer divisions
// may leave a few pixels past the last column or row.
PageBox CellOf(const MenuPageMeasures& m, int day, int k) {
    const int right = k + 1 < MealsADay ? DayColumnRight + (k + 1) * m.Column : m.Width - FrameLeft;
    const int bottom = day + 1 < Days ? HeadingBottom + (day + 1) * m.Row : m.Height - FrameTop;
    return {DayColumnRight + k * m.Column, HeadingBottom + day * m.Row, right, bottom};
}

void AddDay(MenuPage& page, nutrition::WeeklyMenu& week, int day) {
    const MenuPageMeasures& m = page.Measures;
    const int top = CellTop + day * m.Row;
    // Taken before the totals lines change the meals: the sums are the same
    // either way, as PrintedMealValues is what printing leaves in a meal.
    const DaySums sums = PrintedDaySums(week, day);
    for (int k = 0; k < MealsADay; ++k) {
        nutrition::MealRecord& meal = week[static_cast<std::size_t>(day * MealsADay + k)];
        const int left = CellLeft + k * m.Column;
        const PageBox cell = CellOf(m, day, k);
        // A damaged count or name cannot reach past the meal's name area.
        const std::vector<std::string> names = meal.NamesInUse();
        for (std::size_t i = 0; i < names.size(); ++i) {
            page.Texts.push_back(
                {PageFont::Body, left, top + static_cast<int>(i) * m.Line, false, names[i], cell});
        }
        if (IsPrintedMeal(meal)) {
            page.Texts.push_back({PageFont::Body, left, top + TotalsLineIndex * m.Line, false,
                                  MealTotalsLine(meal), cell});
        }
    }
    page.Texts.push_back({PageFont::Body, CellLeft + (MealsADay - 1) * m.Column,
                          top + DailyLineIndex * m.Line, false, DailyLine(sums),
                          CellOf(m, day, MealsADay - 1)});
}

} // namespace

MenuPageMeasures MeasureMenuPage(int width, int height) {
    MenuPageMeasures m;
    m.Width = width;
    m.Height = height;
    m.Column = (width - 2 * FrameLeft - (DayColumnRight - FrameLeft)) / MealsADay;
    m.Row = (height - 2 * FrameTop - (HeadingBottom - FrameTop)) / Days;
    m.Line = m.Row / LinesPerRow;
    m.BodyHeight = m.Row / resources::BodyFont.RowDivisor;
    return m;
}

MenuPage LayOutMenuPage(int width, int height, std::string_view title,
                        nutrition::WeeklyMenu& week) {
    MenuPage page;
    page.Measures = MeasureMenuPage(width, height);
    AddLines(page);
    AddHeadings(page, title);
    for (int day = 0; day < Days; ++day) {
        AddDay(page, week, day);
    }
    return page;
}

std::string MealTotalsLine(nutrition::MealRecord& meal) {
    nutrition::NutrientValues& values = meal.Values;
    // The fat is printed as the meal held it, before a meal without
    // calories loses it.
    const Real48 printedFat = values.Fat;
    if (values.Calories > 0) {
        meal.PercentFat = nutrition::PercentFatOf(values);
    } else {
        values.Fat = Real48();
    }
    return LineOf(resources::MealTotalsLabel,
                  FieldsOf({values.Calories, printedFat, values.Cholesterol}, meal.PercentFat));
}

std::string DailyLine(const DaySums& day) {
    return LineOf(resources::DailyTotalsLabel, DailyFields(day));
}

} // namespace planner
