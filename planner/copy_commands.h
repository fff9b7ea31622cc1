#pragma once

namespace planner {

class MealPlanner;

/// Copy Meal: asks for a meal to copy and where to (see CopyMealDialog),
/// then copies it (see CarryOutCopy).
void CopyMeal(MealPlanner& planner);

/// Copy Day: asks for a day to copy and where to, one day or all the others
/// (see CopyDayDialog), then copies its four meals (see CarryOutCopy).
void CopyDay(MealPlanner& planner);

} // namespace planner
