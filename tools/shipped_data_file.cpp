/*
 * Puts each table entry through FoodItem::Make into a food list, then serializes that list behind
 * zero totals and an empty menu. A food the list refuses becomes an error with its table line. One
 * refusal is enough to leave Bytes empty, so a caller has to look at Errors before saving.
 */
#include "tools/shipped_data_file.h"

#include "nutrition/data_file.h"
#include "nutrition/food_item.h"
#include "nutrition/food_list.h"

#include <string>

namespace tools {

ShippedDataFile BuildShippedDataFile(const std::vector<FoodTableEntry>& foods) {
    ShippedDataFile result;
    nutrition::FoodList list;
    for (const auto& food : foods) {
        const auto item =
            nutrition::FoodItem::Make(food.Name, food.Calories, food.Fat, food.Cholesterol);
        // A refusal does not end the loop, so each refused food gets its own error in the order of
        // the table.
        switch (list.Insert(item)) {
        case nutrition::FoodList::InsertResult::Inserted:
            break;
        case nutrition::FoodList::InsertResult::Duplicate:
            result.Errors.push_back(
                {food.Line, "the food list refuses \"" + food.Name + "\": its name is taken"});
            break;
        case nutrition::FoodList::InsertResult::Full:
            result.Errors.push_back({food.Line, "the food list is full (at most " +
                                                    std::to_string(nutrition::FoodList::MaxCount) +
                                                    " foods)"});
            break;
        }
    }
    if (result.Errors.empty()) {
        result.Bytes = nutrition::SerializeDataFile(nutrition::NutrientValues{},
                                                    nutrition::WeeklyMenu{}, list);
    }
    return result;
}

} // namespace tools
