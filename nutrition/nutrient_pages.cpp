/*
 * Builds the pages once, on first use, and looks up which page shows a nutrient. Pages hold
 * pointers to nutrient definitions, not copies.
 */
#include "nutrition/nutrient_pages.h"

namespace nutrition {
namespace {

std::vector<NutrientPage> MakePages() {
    std::vector<NutrientPage> pages;
    NutrientPage label{"Food label", {}};
    for (const int number : LabelNutrients) {
        label.Nutrients.push_back(FindNutrient(number));
    }
    pages.push_back(std::move(label));
    for (const NutrientGroup group : NutrientGroups) {
        NutrientPage page{std::string(GroupName(group)), {}};
        // Taken by reference, so the address stored is that of the table's own row, which outlives
        // this loop.
        for (const NutrientDefinition& nutrient : NutrientsOf(group)) {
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

int PageOf(int nutrient) {
    const std::vector<NutrientPage>& pages = NutrientPages();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // A label nutrient is also in its group; the label page is searched first, so it gives 0.
        for (const NutrientDefinition* shown : pages[page].Nutrients) {
            if (shown->Number == nutrient) {
                return static_cast<int>(page);
            }
        }
    }
    return -1;
}

} // namespace nutrition
