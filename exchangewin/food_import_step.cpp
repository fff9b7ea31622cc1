#include "exchangewin/food_import_step.h"

namespace exchangewin {

bool ImportIntoFoodList(mainwin::FoodTable& table, const exchange::ImportPlan& plan,
                        bool takeFileValues) {
    if (!plan.CanImport()) {
        return false;
    }
    // Each change waits for the caller's one write. The changed foods keep
    // their names as the list compares them, and so their places: their
    // indexes hold until the new foods go in.
    if (takeFileValues) {
        for (const exchange::ChangedFood& changed : plan.ChangedFoods) {
            table.Replace(changed.Index, changed.Food, mainwin::FoodWrite::WithNextSave);
        }
    }
    for (const nutrition::FoodItem& food : plan.NewFoods) {
        table.Store(food, mainwin::FoodWrite::WithNextSave);
    }
    const int first = exchange::FirstImported(plan, table.Foods(), takeFileValues);
    if (first < 0) {
        return false;
    }
    table.ShowAtTop(first);
    return true;
}

} // namespace exchangewin
