#pragma once

// Copying meals of the week onto other meal slots, without any window: Copy
// Meal and Copy Day plan their copies here, ask about the meals they would
// replace, and then carry them out.

#include "nutrition/meal_record.h"

#include <string>
#include <vector>

namespace planner {

/// The week's days run 1 (Sunday) .. 7 (Saturday), its meals 1 (Breakfast)
/// .. 4 (Snacks); slot 4 * (day - 1) + meal holds a day's meal.
inline constexpr int DaysInWeek = 7;
inline constexpr int MealsInDay = 4;

/// Copy Day's target that stands for every day but the source day.
inline constexpr int AllOtherDays = 0;

/// The slot 1..28 of day 1..7 and meal 1..4 (the caller checks both).
constexpr int SlotOf(int day, int meal) {
    return MealsInDay * (day - 1) + meal;
}
/// The day 1..7 of slot 1..28.
constexpr int DayOfSlot(int slot) {
    return (slot - 1) / MealsInDay + 1;
}
/// The meal 1..4 of slot 1..28.
constexpr int MealNumberOfSlot(int slot) {
    return (slot - 1) % MealsInDay + 1;
}

/// One meal to copy: slot To becomes the meal of slot From.
struct MealCopy {
    int From = 0;
    int To = 0;
    friend bool operator==(const MealCopy&, const MealCopy&) = default;
};

/// The copies of one command, in slot order of their targets.
using CopyPlan = std::vector<MealCopy>;

/// Copy Meal: slot fromSlot onto slot toSlot. Empty when either is not a
/// slot 1..28, or when both are the same slot (a meal is never copied onto
/// itself).
CopyPlan PlanMealCopy(int fromSlot, int toSlot);

/// Copy Day: the four meals of fromDay onto the same meals of toDay, or of
/// every other day when toDay is AllOtherDays. Empty when fromDay is not a
/// day 1..7, or when toDay is neither a day nor AllOtherDays, or is fromDay.
CopyPlan PlanDayCopy(int fromDay, int toDay);

/// The targets of plan that hold foods (a Count above 0), in plan order:
/// the meals that carrying out plan would replace.
std::vector<int> SlotsToReplace(const nutrition::WeeklyMenu& menu, const CopyPlan& plan);

/// Carries out plan: every target becomes its source's record, all 461
/// stored bytes, the name bytes past those in use included, so the target
/// is the same meal and never a mix. Sources are taken as they were before
/// the first copy.
void CopyMeals(nutrition::WeeklyMenu& menu, const CopyPlan& plan);

/// The one question asked before replaced meals are lost, naming them:
/// "Replace Monday Lunch?" for one meal, else how many meals of which day
/// ("Replace 3 meals on Monday?") or, for every other day, of the week
/// ("Replace 17 meals on the other days?"). replaced holds the slots that
/// SlotsToReplace gave (at least one); toDay is Copy Day's target, or a
/// day's number when Copy Meal asks.
std::string ReplaceQuestion(const std::vector<int>& replaced, int toDay);

} // namespace planner
