/*
 * Applies an agreed import plan to the food list, then moves the selection to the first food it
 * touched.
 */
#include "mainwin/food_import_step.h"

namespace mainwin {

bool ImportIntoFoodList(ProgramState& state, const exchange::ImportPlan& plan,
                        bool takeFileValues) {
    const int first = exchange::ApplyImport(plan, state.Foods, takeFileValues);
    if (first < 0) {
        return false;
    }
    // Counted after the import, so that added foods are included.
    const int count = state.Foods.Count();
    state.Selection.Select(first, count);
    state.Selection.TopRow = state.Selection.SelectedIndex;
    state.Selection.ApplyTopRowRule(count);
    return true;
}

} // namespace mainwin
