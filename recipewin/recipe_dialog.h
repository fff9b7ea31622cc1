#pragma once

#include "mainwin/food_table.h"
#include "nutrientswin/food_nutrients.h"
#include "recipes/recipe.h"
#include "recipewin/recipe_edit.h"
#include "recipewin/recipe_shelf.h"

#include <QDialog>

class QLineEdit;

namespace recipewin {

/// The Recipe dialog, built from its template: a recipe's name, servings and
/// ingredients, and what one serving holds, worked out as they change. OK
/// stores the recipe's food in the food list as Add Item would (asking
/// before it replaces the values of another food), writes the data file,
/// then the recipes file; a recipes file that cannot be written is told in a
/// box that says the food was kept and the recipe was not. With a keeper of
/// food values the dialog lists a serving's other nutrients too, and OK keeps
/// those every ingredient knows as the food's.
class RecipeDialog : public QDialog {
    Q_OBJECT
public:
    /// Opens on recipe when given (the selected food's recipe), else empty,
    /// owned by owner.
    RecipeDialog(QWidget& owner, mainwin::FoodTable& table, RecipeShelf& shelf,
                 const recipes::Recipe* recipe, nutrientswin::FoodNutrients* nutrients = nullptr);

    /// The recipe as the dialog holds it now (servings as last read well).
    const recipes::Recipe& Current() const { return edit_.Current(); }

    /// Adds the chosen food with the typed amount; a box says what is wrong.
    void AddIngredient();
    /// Removes the selected ingredient.
    void RemoveIngredient();
    /// OK: checks, stores and closes; stays open after a refusal.
    void Ok();

private:
    void Refresh();
    void ShowNutrients(bool servingsRead);
    void KeepNutrients();
    void ShowIngredients();
    bool ReadServings();
    void Refuse(RecipeRefusal refusal, const std::string& food = {});
    void Tell(const QString& text);

    QLineEdit* Field(int id) const;

    mainwin::FoodTable& table_;
    RecipeShelf& shelf_;
    nutrientswin::FoodNutrients* nutrients_;
    RecipeEdit edit_;
};

} // namespace recipewin
