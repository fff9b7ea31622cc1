#pragma once

// Where everything of the printed week goes, without Qt: the page's
// measures, its lines and its texts, each text with its font and place.
// Drawing them is left to the device (planner/menu_page.h).

#include "nutrition/meal_record.h"
#include "planner/daily_lines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace planner {

/// The measures of a page of Width x Height device pixels: four meal columns
/// of Column pixels, seven day rows of Row pixels, twelve lines of Line
/// pixels in a row, the body text BodyHeight pixels high. Integer divisions
/// throughout, so a 2400 x 3200 page has columns of 537, rows of 407, lines
/// of 33 and body text of 29.
struct MenuPageMeasures {
    int Width = 0;
    int Height = 0;
    int Column = 0;
    int Row = 0;
    int Line = 0;
    int BodyHeight = 0;
};

/// The measures of a page with the given printable size in device pixels.
MenuPageMeasures MeasureMenuPage(int width, int height);

/// A straight line from (X1, Y1) to (X2, Y2), solid black, PenWidth pixels
/// wide, with round ends.
struct PageLine {
    int X1, Y1, X2, Y2;
    int PenWidth;
};

/// Which of the page's three fonts a text is set in.
enum class PageFont { Title, Heading, Body };

/// A rectangle of the page in device pixels: Left and Top inside it, Right
/// and Bottom just outside.
struct PageBox {
    int Left, Top, Right, Bottom;

    friend bool operator==(const PageBox&, const PageBox&) = default;
};

/// One text of the page. Y is the top of its character cell. X is the left
/// edge, or for a centred text the centre: it starts at X - width / 2.
struct PageText {
    PageFont Font;
    int X;
    int Y;
    bool Centred;
    /// Single-byte characters, as the week stores them.
    std::string Text;
    /// The meal cell that a body text is cut to, so that a long name never
    /// runs into the next column or past the frame; none for the headings.
    std::optional<PageBox> Clip = std::nullopt;

    friend bool operator==(const PageText&, const PageText&) = default;
};

/// Everything on the page, in drawing order: the frame (pen 8) and grid
/// (pen 2) lines, then the title, the meal headings, the day names one
/// character at a time, and the body texts.
struct MenuPage {
    MenuPageMeasures Measures;
    std::vector<PageLine> Lines;
    std::vector<PageText> Texts;
};

/// Lays out week on a page of width x height device pixels under title (an
/// empty title sets no text). Each meal shows its names and, when it has
/// any, its totals line; each day ends with its daily line in the Snacks
/// column. Every text of a meal is cut to its cell, which runs from the
/// middle of one frame or grid line to the middle of the next. Laying out changes the week as
/// printing does (see MealTotalsLine).
MenuPage LayOutMenuPage(int width, int height, std::string_view title, nutrition::WeeklyMenu& week);

/// "Totals - " and the meal's calories (width 5), fat (width 6, one
/// decimal), cholesterol (width 6) and percent fat times 100 (width 6, no
/// decimals), then "%". First the meal's percent fat is recomputed and kept
/// when its calories are above 0; otherwise its fat is set to 0 once the fat
/// field is made and the kept percent fat is printed. The meal's day adds
/// it as PrintedMealValues says (daily_lines.h).
std::string MealTotalsLine(nutrition::MealRecord& meal);

/// "Daily - " and the day's sums (PrintedDaySums) in the fields of a totals line, the
/// percent fat computed from the sums (0 at 0 calories or below).
std::string DailyLine(const DaySums& day);

} // namespace planner
