#pragma once

#include "resources/dialog_template.h"

#include <span>

namespace resources {

/// Control ids of the "Copy Meal" and "Copy Day" dialogs. Copy Day has
/// only the two day lists.
inline constexpr int IdCopyOk = 1;
inline constexpr int IdCopyCancel = 2;
inline constexpr int IdCopyFromDay = 201;
inline constexpr int IdCopyFromMeal = 202;
inline constexpr int IdCopyToDay = 203;
inline constexpr int IdCopyToMeal = 204;

/// The days in the order of the week, Sunday first, as the day lists show
/// them.
std::span<const char* const> DayNames();

/// The meals of a day, Breakfast first, as the meal lists and the meal
/// window titles name them ("Snacks", where the menu item says "&Snack").
std::span<const char* const> MealNames();

/// "CopyMeal": a meal's day and meal to copy from, and to.
const DialogTemplate& CopyMealDialog();

/// "CopyDay": a day to copy from, and to; the To list ends with "All other
/// days".
const DialogTemplate& CopyDayDialog();

} // namespace resources
