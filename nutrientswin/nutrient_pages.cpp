/*
 * Builds the pages of nutrients that the windows show: the food label first, then one for each
 * nutrient group. The list is made at the first call and shared from then on, so a page's index
 * stays good for the whole run.
 */
#include "nutrientswin/nutrient_pages.h"

namespace nutrientswin {
namespace {

std::vector<NutrientPage> MakePages() {
    std::vector<NutrientPage> pages;
    NutrientPage label{"Food label", {}};
    for (const int number : nutrition::LabelNutrients) {
        // Pages point at the nutrient table's entries. Every label number must be in that table,
        // since PageOf follows the pointers without a check.
        label.Nutrients.push_back(nutrition::FindNutrient(number));
    }
    pages.push_back(std::move(label));
    for (const nutrition::NutrientGroup group : nutrition::NutrientGroups) {
        NutrientPage page{std::string(nutrition::GroupName(group)), {}};
        for (const nutrition::NutrientDefinition& nutrient : nutrition::NutrientsOf(group)) {
            page.Nutrients.push_back(&nutrient);
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

} // namespace

const std::vector<NutrientPage>& NutrientPages() {
    static const std::vector<NutrientPage> pages = MakePages();
    return pages;
}

// The first match wins: a nutrient on both the label page and its group's page gives 0. A number
// on no page gives -1.
int PageOf(int nutrient) {
    const std::vector<NutrientPage>& pages = NutrientPages();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        for (const nutrition::NutrientDefinition* shown : pages[page].Nutrients) {
            if (shown->Number == nutrient) {
                return static_cast<int>(page);
            }
        }
    }
    return -1;
}

} // namespace nutrientswin
