#include "recipes/recipe.h"

#include "nutrition/food_item.h"
#include "nutrition/food_list.h"

namespace recipes {

bool SameFoodName(std::string_view a, std::string_view b) {
    // The food list's own comparison, so a recipe finds its foods exactly as
    // a search of the list would; names are padded as the list keeps them.
    static const nutrition::FoodList ordering;
    const auto left = nutrition::FoodItem::Make(a.substr(0, nutrition::FoodItem::NameLength), 0,
                                                nutrition::Real48(), 0);
    const auto right = nutrition::FoodItem::Make(b.substr(0, nutrition::FoodItem::NameLength), 0,
                                                 nutrition::Real48(), 0);
    return ordering.Compare(left, right.Name()) == 0;
}

std::string TrimmedFoodName(std::string_view name) {
    name = name.substr(0, nutrition::FoodItem::NameLength);
    const auto end = name.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view()
                                                     : name.substr(0, end + 1));
}

} // namespace recipes
