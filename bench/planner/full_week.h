#pragma once

#include "nutrition/meal_record.h"

namespace benchsupport {

/// A week of 28 meals of ten foods each, names as long as a meal holds: the
/// most a printed week has to show.
nutrition::WeeklyMenu FullWeek();

} // namespace benchsupport
