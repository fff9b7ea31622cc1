#pragma once

#include <array>

namespace resources {

/// The name under which a printed week is sent to the printer, and which the
/// print dialog and its error messages show.
inline constexpr const char* MenuPrintoutTitle = "Menu";

/// How a text of the printed week is set: the height of its character cell
/// (ascent plus descent) in device pixels, its weight, its pitch and face.
struct PrintoutFont {
    /// Cell height in device pixels; 0 when it follows the row height.
    int Height;
    /// With Height 0: the cell is the row height divided by this.
    int RowDivisor;
    /// 400 regular, 700 bold.
    int Weight;
    /// Every character one advance wide; otherwise the face's own widths.
    bool FixedPitch;
    const char* Face;
};

/// The title above the frame: large, bold and proportional.
inline constexpr PrintoutFont TitleFont{100, 0, 700, false, "DejaVu Sans"};
/// The meal headings and the day names written downwards.
inline constexpr PrintoutFont HeadingFont{40, 0, 700, true, "DejaVu Sans Mono"};
/// Food names, meal totals and daily lines, a fourteenth of a day row high,
/// proportional. On tall paper the row grows faster than the column: on
/// Legal, a totals line whose numbers fill their fields is 568 pixels wide
/// in DejaVu Sans and 511 in its condensed face, in a column of 537.
inline constexpr PrintoutFont BodyFont{0, 14, 400, false, "DejaVu Sans Condensed"};

/// The meal columns from left to right.
inline constexpr std::array<const char*, 4> MealHeadings{"Breakfast", "Lunch", "Dinner", "Snacks"};
/// The day rows from top to bottom.
inline constexpr std::array<const char*, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};

/// What starts a meal's totals line and a day's line.
inline constexpr const char* MealTotalsLabel = "Totals - ";
inline constexpr const char* DailyTotalsLabel = "Daily - ";

} // namespace resources
