#pragma once

// How the Week Summary and its Nutrients dialog write and say a picked
// nutrient: its heading, its name for a screen reader, its goal, its cells.

#include "goals/nutrient_goals.h"
#include "planner/week_summary.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace planner {

/// A picked nutrient's column heading: its name and unit, on two lines
/// where the name has a comma ("Fiber" over "total dietary (g)"), so that
/// the column is not as wide as the whole name.
QString PickedHeading(int number);

/// The nutrient's row in the Nutrients dialog: "Fiber, total dietary (g)".
QString PickedRowText(int number);

/// The nutrient as a sentence names it: the source's name with its first
/// letter small ("protein", "fiber, total dietary").
QString PickedSpoken(int number);

/// The dialog's line of what is checked: "Shown: protein; sodium, Na."; a
/// line saying only the four show when none is. Past the first named ones
/// it counts the rest: "Shown: protein; and 3 more.".
QString PickedLine(std::span<const int> picked, std::size_t named = SIZE_MAX);

/// A goal as said, in the nutrient's decimals and unit: "at least 50.00 g",
/// "at most 2300 mg", "45.00 to 60.00 g"; empty for a goal without bounds.
QString NutrientGoalText(int number, const goals::NutrientGoal& goal);

/// A cell's text: shown, with "▼ under" or "▲ over" beside it when marked.
QString MarkedCellText(const QString& shown, goals::GoalMark mark);

/// A picked cell's text: the value as shown, marked (MarkedCellText).
QString PickedCellText(const PickedValue& value);

/// What a cell's name says of nutrient number's mark: ", under the goal of
/// at least 50.00 g" (or over); empty when within or without a goal.
QString SpokenGoalMark(int number, goals::GoalMark mark, const goals::NutrientGoals& goals);

/// A picked cell's name for a screen reader: "Monday protein 42.50 g", and
/// ", under the goal of at least 50.00 g" (or over) when marked.
QString PickedCellName(const std::string& day, const PickedValue& value,
                       const goals::NutrientGoals& goals);

/// The goals sentence's part for the picked nutrients: "Picked nutrients:
/// protein at least 50.00 g; sugars, total no goal."; empty when none is
/// picked.
QString PickedGoalsSentence(std::span<const int> picked, const goals::NutrientGoals& goals);

} // namespace planner
