#pragma once

#include "mainwin/recipe_shelf.h"
#include "nutrition/nutrient_values.h"
#include "recipes/recipe.h"

#include <QDialog>

#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace mainwin {

class MainWindow;

/// The Recipe dialog, built from its template: a recipe's name, servings and
/// ingredients, and what one serving holds, worked out as they change. OK
/// stores the recipe's food in the food list as Add Item would (asking
/// before it replaces the values of another food), writes the data file,
/// then the recipes file.
class RecipeDialog : public QDialog {
    Q_OBJECT
public:
    /// Opens on recipe when given (the selected food's recipe), else empty.
    RecipeDialog(MainWindow& window, RecipeShelf& shelf, const recipes::Recipe* recipe);

    /// The recipe as the dialog holds it now (servings as last read well).
    const recipes::Recipe& Current() const { return recipe_; }

    /// Adds the chosen food with the typed amount; a box says what is wrong.
    void AddIngredient();
    /// Removes the selected ingredient.
    void RemoveIngredient();
    /// OK: checks, stores and closes; stays open after a refusal.
    void Ok();

private:
    void Refresh();
    void ShowIngredients();
    bool ReadServings();
    void Refuse(const QString& text);
    bool StoreFood(const nutrition::NutrientValues& values);

    QLineEdit* Field(int id) const;

    MainWindow& window_;
    RecipeShelf& shelf_;
    recipes::Recipe recipe_;
    /// The name the recipe had when the dialog opened; empty for a new one.
    std::string openedAs_;
};

} // namespace mainwin
