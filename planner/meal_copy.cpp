/*
 * Plans copies as pairs of slots, finds which targets already hold foods, words the question about
 * them and carries the plan out. Planning and asking leave the week unchanged; only the last step
 * writes to it. An invalid request yields an empty plan, which the later steps take as nothing to
 * do.
 */
#include "planner/meal_copy.h"

#include "planner/meal_ops.h"
#include "resources/copy_dialogs.h"
#include "resources/copy_strings.h"
#include "resources/meal_titles.h"

#include <cstddef>

namespace planner {
namespace {

bool IsDay(int day) {
    return day >= 1 && day <= DaysInWeek;
}

} // namespace

CopyPlan PlanMealCopy(int fromSlot, int toSlot) {
    if (!IsMealSlot(fromSlot) || !IsMealSlot(toSlot) || fromSlot == toSlot) {
        return {};
    }
    return {{fromSlot, toSlot}};
}

// Copying day 1 to day 2 pairs slots 1 to 4 with 5 to 8; copying it to all other days gives 6 * 4
// = 24 pairs.
CopyPlan PlanDayCopy(int fromDay, int toDay) {
    if (!IsDay(fromDay) || toDay == fromDay || (toDay != AllOtherDays && !IsDay(toDay))) {
        return {};
    }
    CopyPlan plan;
    for (int day = 1; day <= DaysInWeek; ++day) {
        // Skips the source day, and, when a single target is given, every day but that one.
        if (day == fromDay || (toDay != AllOtherDays && day != toDay)) {
            continue;
        }
        for (int meal = 1; meal <= MealsInDay; ++meal) {
            plan.push_back({SlotOf(fromDay, meal), SlotOf(day, meal)});
        }
    }
    return plan;
}

std::vector<int> SlotsToReplace(const nutrition::WeeklyMenu& menu, const CopyPlan& plan) {
    std::vector<int> slots;
    for (const MealCopy& copy : plan) {
        if (SlotMeal(menu, copy.To).Count > 0) {
            slots.push_back(copy.To);
        }
    }
    return slots;
}

void CopyMeals(nutrition::WeeklyMenu& menu, const CopyPlan& plan) {
    // A plan never copies onto its own sources, but reading from the week
    // as it was keeps every target a copy of the original even if one did.
    const nutrition::WeeklyMenu before = menu;
    for (const MealCopy& copy : plan) {
        SlotMeal(menu, copy.To) = SlotMeal(before, copy.From);
    }
}

std::string ReplaceQuestion(const std::vector<int>& replaced, int toDay) {
    std::string question = resources::ReplaceQuestionStart;
    // A single meal is named by its own slot, so toDay matters only when several meals are
    // replaced.
    if (replaced.size() == 1) {
        const resources::MealTitle* meal = resources::MealOfSlot(replaced.front());
        question += meal != nullptr ? meal->Title : "";
    } else {
        question += std::to_string(replaced.size());
        if (IsDay(toDay)) {
            question += resources::ReplaceMealsOn;
            question += resources::DayNames()[static_cast<std::size_t>(toDay - 1)];
        } else {
            question += resources::ReplaceMealsOnOtherDays;
        }
    }
    return question + resources::ReplaceQuestionEnd;
}

} // namespace planner
