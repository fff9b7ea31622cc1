#pragma once

#include "nutrition/meal_record.h"

#include <string_view>

class QPainter;

namespace planner {

/// Draws the week on one page: the title centred above a frame, the meal
/// headings, the day names written downwards, and in each of the 28 cells
/// the meal's names and totals line, with each day's daily line in its
/// Snacks cell. width and height are the printable area in device pixels
/// (a printer's HORZRES and VERTRES); the painter draws in those pixels from
/// the printable area's top left, whatever transform it had (it is restored
/// afterwards). menuTitle is single-byte text (empty: no title). Printing
/// keeps each printed meal's recomputed percent fat in week, and sets the
/// fat of a printed meal of 0 calories or below to 0.
void DrawMenuPage(QPainter& painter, int width, int height, std::string_view menuTitle,
                  nutrition::WeeklyMenu& week);

} // namespace planner
