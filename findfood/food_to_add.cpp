/*
 * Decides whether a reference food can join the list and builds it if so, returning at the first
 * check that fails.
 */
#include "findfood/food_to_add.h"

#include "findfood/proposed_name.h"
#include "nutrition/food_name.h"

namespace findfood {

AddPlan PlanAdd(const nutrition::FoodList& foods, std::string_view name, const KeptValues& per100g,
                const reference::ServingWeight& weight, bool cholesterolAgreed) {
    // Cut before the checks, so they judge the name that would be stored: 33 blanks followed by
    // letters count as no name.
    name = name.substr(0, std::min(name.size(), NameLimit));
    if (name.find_first_not_of(' ') == std::string_view::npos) {
        return {AddStop::NoName, {}, {}};
    }
    if (foods.Search(nutrition::FoodName(name).Key()).Found) {
        return {AddStop::NameInUse, {}, {}};
    }
    if (foods.Count() >= nutrition::FoodList::MaxCount) {
        return {AddStop::ListFull, {}, {}};
    }
    // Comes before the cholesterol check, so nobody is asked to agree for a food that cannot be
    // stored.
    if (!per100g.Calories || !per100g.Fat) {
        return {AddStop::ValueMissing, {}, {}};
    }
    if (!per100g.Cholesterol && !cholesterolAgreed) {
        return {AddStop::CholesterolUnknown, {}, {}};
    }
    // A named string, so the view passed below has text that lasts through the call.
    const std::string noCholesterol = "0";
    const reference::ServingResult serving = reference::ServingValuesFor(
        {*per100g.Calories, *per100g.Fat,
         per100g.Cholesterol ? std::string_view(*per100g.Cholesterol) : noCholesterol},
        weight);
    if (!serving.Values) {
        return {AddStop::DoesNotFit, {}, serving.Error};
    }
    return {AddStop::None,
            nutrition::FoodItem::Make(name, serving.Values->Calories, serving.Values->Fat,
                                      serving.Values->Cholesterol),
            {}};
}

} // namespace findfood
