#pragma once

#include "mainwin/food_table.h"
#include "recipewin/recipe_shelf.h"

#include <string>
#include <string_view>

class QWidget;

namespace recipewin {

/// Keeps the recipes in step with the food list: a renamed food is renamed
/// in every recipe that has or lists it, a deleted food's own recipe goes,
/// and before a delete the user hears which recipes the food belongs to.
/// Boxes about the recipes file are owned by owner.
class RecipeFollower final : public mainwin::FoodTableFollower {
public:
    RecipeFollower(RecipeShelf& shelf, QWidget& owner) : shelf_(shelf), owner_(owner) {}

    void FoodRenamed(const nutrition::FoodItem& before, const nutrition::FoodItem& food) override;
    void FoodDeleted(std::string_view name) override;
    /// Names the recipe the food's deletion takes with it and the recipes
    /// that list it, or says that the recipes file cannot be read; empty
    /// when no recipe has or uses the food.
    std::string DeleteQuestion(std::string_view name) override;

private:
    RecipeShelf& shelf_;
    QWidget& owner_;
};

} // namespace recipewin
