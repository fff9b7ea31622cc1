// Any bytes as a recipes file: reading never fails outside its result. A
// file read well is written again and read back as the same recipes, within
// the limits a recipe keeps; a broken one names a line of the file and a
// reason, and gives no recipes.
#include "recipes/recipe_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const recipes::RecipesReading reading = recipes::ParseRecipes(bytes);
    using Outcome = recipes::RecipesReading::Outcome;
    if (reading.Result == Outcome::Broken) {
        const auto lines = 1 + std::count(bytes.begin(), bytes.end(), '\n');
        Check(reading.Line >= 1 && reading.Line <= lines, "a line outside the file");
        Check(!reading.Reason.empty(), "no reason");
        Check(reading.Recipes.empty(), "recipes from a broken file");
        return 0;
    }
    Check(reading.Result == Outcome::Read, "bytes read as a missing file");
    for (const recipes::Recipe& recipe : reading.Recipes) {
        Check(recipe.Servings >= 1 && recipe.Servings <= recipes::Recipe::MaxServings,
              "servings out of range");
        Check(!recipe.Name.empty() && recipe.Name.size() <= 33, "a name a food cannot have");
        Check(recipe.Ingredients.size() <= recipes::Recipe::MaxIngredients, "too many ingredients");
    }
    const std::string text = recipes::RecipesText(reading.Recipes);
    const recipes::RecipesReading again = recipes::ParseRecipes(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    Check(again.Result == Outcome::Read && again.Recipes == reading.Recipes,
          "written recipes read back otherwise");
    return 0;
}
