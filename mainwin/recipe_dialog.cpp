/*
 * Edits one recipe in a working copy, recipe_, and shows what a serving holds. Adding, removing or
 * retyping the servings alters recipe_ and then redraws: ShowIngredients rebuilds the list and
 * ends in Refresh, which rewrites the per-serving line. The food list and the recipe book stay
 * untouched until Ok, which checks the recipe, opens the book, has StoreFood put the food in the
 * list and write the data file, and only then stores the recipe. List rows and ingredient indices
 * must keep the same order.
 */
#include "mainwin/recipe_dialog.h"

#include "mainwin/food_list_pane.h"
#include "mainwin/item_edit.h"
#include "mainwin/main_window.h"
#include "mainwin/save_or_end.h"
#include "nutrition/food_item.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "platform/window/message_box.h"
#include "platform/window/question_box.h"
#include "recipes/recipe_amount.h"
#include "recipes/recipe_values.h"
#include "resources/item_dialogs.h"
#include "resources/main_window_strings.h"
#include "resources/recipe_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <charconv>

namespace mainwin {
namespace {

using namespace resources;

// Latin-1 gives each byte one character, so a food name shown here and read back through Bytes
// keeps its bytes.
QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString Text(const char* text) {
    return QString::fromLatin1(text);
}

std::string Bytes(const QLineEdit* field) {
    return field->text().toLatin1().toStdString();
}

} // namespace

RecipeDialog::RecipeDialog(MainWindow& window, RecipeShelf& shelf, const recipes::Recipe* recipe)
    : QDialog(&window), window_(window), shelf_(shelf) {
    platform::BuildDialog(resources::RecipeDialog(), *this);
    auto button = [this](int id) { return platform::FindControlAs<QPushButton>(this, id); };
    connect(button(IdRecipeOk), &QPushButton::clicked, this, &RecipeDialog::Ok);
    connect(button(IdRecipeCancel), &QPushButton::clicked, this, &QDialog::reject);
    connect(button(IdRecipeAdd), &QPushButton::clicked, this, &RecipeDialog::AddIngredient);
    connect(button(IdRecipeRemove), &QPushButton::clicked, this, &RecipeDialog::RemoveIngredient);
    connect(Field(IdRecipeServings), &QLineEdit::textChanged, this, [this] { Refresh(); });

    auto* chooser = platform::FindControlAs<QComboBox>(this, IdRecipeFood);
    const nutrition::FoodList& foods = window_.State().Foods;
    // Entries follow the food table's order, so AddIngredient can use the chosen entry's index
    // directly as a food index.
    for (int i = 0; i < foods.Count(); ++i) {
        chooser->addItem(Latin1(recipes::TrimmedFoodName(foods.At(i).Name())));
    }
    if (recipe != nullptr) {
        // Both members are set before the fields, because setText on the servings can fire Refresh
        // at once, and Refresh works from recipe_ and openedAs_.
        recipe_ = *recipe;
        openedAs_ = recipe->Name;
        Field(IdRecipeName)->setText(Latin1(recipe->Name));
        Field(IdRecipeServings)->setText(QString::number(recipe->Servings));
    }
    ShowIngredients();
}

QLineEdit* RecipeDialog::Field(int id) const {
    return platform::FindControlAs<QLineEdit>(this, id);
}

// Accepts a whole number from 1 to MaxServings and nothing around it: "4" is stored, while "4x"
// stops before the end of the text and is refused, as are "0" and a blank. A refusal leaves
// recipe_.Servings at its last good value.
bool RecipeDialog::ReadServings() {
    const std::string text = Bytes(Field(IdRecipeServings));
    int servings = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), servings);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || servings < 1 ||
        servings > recipes::Recipe::MaxServings) {
        return false;
    }
    recipe_.Servings = servings;
    return true;
}

void RecipeDialog::ShowIngredients() {
    auto* list = platform::FindControlAs<QListWidget>(this, IdRecipeIngredients);
    // Clearing the list loses the current row, so it is read first and put back below, cut to the
    // new length. Removing the last of four rows (row 3) selects row 2; an emptied list gives -1,
    // no selection.
    const int selected = list->currentRow();
    list->clear();
    const recipes::ServingValues serving = recipes::WorkOutServing(recipe_, window_.State().Foods);
    for (std::size_t i = 0; i < recipe_.Ingredients.size(); ++i) {
        const recipes::Ingredient& ingredient = recipe_.Ingredients[i];
        QString row = Text(RecipeIngredientRow)
                          .arg(QString::fromStdString(recipes::AmountText(ingredient.Hundredths)),
                               Latin1(ingredient.Food));
        // Missing holds positions in recipe_.Ingredients, not food indices, hence the search for
        // i.
        if (std::find(serving.Missing.begin(), serving.Missing.end(), static_cast<int>(i)) !=
            serving.Missing.end()) {
            row = Text(RecipeNotListed).arg(row);
        }
        list->addItem(row);
    }
    list->setCurrentRow(std::min(selected, list->count() - 1));
    Refresh();
}

void RecipeDialog::Refresh() {
    auto* line = platform::FindControlAs<QLabel>(this, IdRecipePerServing);
    // This runs on each change of the servings text, so a half-typed or empty number just blanks
    // the figures instead of raising a box.
    if (!ReadServings()) {
        line->setText(Text(RecipeServingLine).arg(QString()));
        return;
    }
    const recipes::ServingValues serving = recipes::WorkOutServing(recipe_, window_.State().Foods);
    if (!serving.Fits) {
        line->setText(Text(RecipeServingTooLarge));
        return;
    }
    const QString now = QString::fromStdString(recipes::ServingText(serving.Values));
    // An opened recipe shows its food's values beside the fresh ones: an
    // ingredient may have been edited since it was stored.
    const nutrition::FoodList& foods = window_.State().Foods;
    // The lookup uses the name the recipe was opened under, not the one now typed, so the
    // comparison stays with the same food while the user renames. Make turns the name into the
    // form a FoodItem carries before it is searched.
    const auto stored = openedAs_.empty()
                            ? nutrition::FoodList::SearchResult{}
                            : foods.Search(nutrition::FoodItem::Make(openedAs_, 0, {}, 0).Name());
    if (stored.Found) {
        line->setText(Text(RecipeServingNowLine)
                          .arg(now, QString::fromStdString(
                                        recipes::ServingText(foods.At(stored.Index).Values()))));
    } else {
        line->setText(Text(RecipeServingLine).arg(now));
    }
}

void RecipeDialog::AddIngredient() {
    auto* chooser = platform::FindControlAs<QComboBox>(this, IdRecipeFood);
    const int food = chooser->currentIndex();
    const auto amount = recipes::ReadAmount(Bytes(Field(IdRecipeAmount)));
    if (food < 0 || food >= window_.State().Foods.Count()) {
        Refuse(Text(MsgRecipeNoFood));
        return;
    }
    if (!amount) {
        Refuse(Text(MsgRecipeAmount));
        Field(IdRecipeAmount)->setFocus();
        return;
    }
    if (static_cast<int>(recipe_.Ingredients.size()) >= recipes::Recipe::MaxIngredients) {
        Refuse(Text(MsgRecipeFull));
        return;
    }
    recipe_.Ingredients.push_back(
        {recipes::TrimmedFoodName(window_.State().Foods.At(food).Name()), *amount});
    ShowIngredients();
    // ShowIngredients has just put the old selection back; this moves it to the new ingredient,
    // which is the last row.
    platform::FindControlAs<QListWidget>(this, IdRecipeIngredients)
        ->setCurrentRow(static_cast<int>(recipe_.Ingredients.size()) - 1);
}

void RecipeDialog::RemoveIngredient() {
    auto* list = platform::FindControlAs<QListWidget>(this, IdRecipeIngredients);
    const int row = list->currentRow();
    if (row < 0 || row >= static_cast<int>(recipe_.Ingredients.size())) {
        return;
    }
    recipe_.Ingredients.erase(recipe_.Ingredients.begin() + row);
    ShowIngredients();
}

void RecipeDialog::Refuse(const QString& text) {
    platform::ShowMessage({this, text, Text(RecipeCaption), platform::MessageIcon::Exclamation});
}

// Each failed check returns before accept(), which keeps the dialog open with its contents. The
// name is written to recipe_ even then, but openedAs_ still tells which recipe was opened.
void RecipeDialog::Ok() {
    recipe_.Name = recipes::TrimmedFoodName(Bytes(Field(IdRecipeName)));
    if (recipe_.Name.empty()) {
        Refuse(Text(MsgRecipeNoName));
        return;
    }
    if (!ReadServings()) {
        Refuse(Text(MsgRecipeServings));
        return;
    }
    if (recipe_.Ingredients.empty()) {
        Refuse(Text(MsgRecipeEmpty));
        return;
    }
    // Worked out only after ReadServings has succeeded, so the values stored below belong to the
    // servings now in the field.
    const recipes::ServingValues serving = recipes::WorkOutServing(recipe_, window_.State().Foods);
    if (!serving.Missing.empty()) {
        const auto& missing = recipe_.Ingredients[static_cast<std::size_t>(serving.Missing[0])];
        Refuse(Text(MsgRecipeNotListed).arg(Latin1(missing.Food)));
        return;
    }
    for (const recipes::Ingredient& ingredient : recipe_.Ingredients) {
        // A recipe containing its own food would have its values worked out from the very entry
        // they are about to replace, so they would shift with each OK.
        if (recipes::SameFoodName(ingredient.Food, recipe_.Name)) {
            Refuse(Text(MsgRecipeItself));
            return;
        }
    }
    if (!serving.Fits) {
        Refuse(Text(MsgRecipeTooLarge));
        return;
    }
    // A recipes file that cannot be read would be written over: nothing is
    // stored until it is mended (the box has said so).
    recipes::RecipeBook* book = shelf_.Open(this);
    if (book == nullptr) {
        return;
    }
    // The food goes first: if the user declines the replacement, the list is full or the data file
    // is not written, the book is left unchanged.
    if (!StoreFood(serving.Values)) {
        return;
    }
    book->Store(recipe_);
    // The dialog closes whatever Write returns. The food is already saved by now, and the book in
    // memory keeps the recipe for a later write.
    shelf_.Write(this);
    accept();
}

bool RecipeDialog::StoreFood(const nutrition::NutrientValues& values) {
    ProgramState& state = window_.State();
    const auto found = state.Foods.Search(nutrition::FoodItem::Make(recipe_.Name, 0, {}, 0).Name());
    ItemDialogMode mode = ItemDialogMode::Add;
    if (found.Found) {
        // No question is asked when the recipe still bears the name it was opened under. Opened as
        // "Soup" and renamed "Stew", it asks first if a food called Stew exists, and otherwise
        // adds one.
        const bool ours = !openedAs_.empty() && recipes::SameFoodName(openedAs_, recipe_.Name);
        if (!ours && !platform::AskYesNo(this, Text(MsgRecipeReplace).arg(Latin1(recipe_.Name)),
                                         Text(RecipeCaption))) {
            return false;
        }
        // AddOrReplaceItem receives the selection rather than an index, so the food to be replaced
        // must be selected before the call.
        state.Selection.Select(found.Index, state.Foods.Count());
        mode = ItemDialogMode::Edit;
    }
    if (AddOrReplaceItem(mode, state.Foods, state.Selection, recipe_.Name, values) ==
        ItemOutcome::ListFull) {
        Refuse(Text(MsgFoodListFull));
        return false;
    }
    window_.Pane()->ShowAtTop(state.Selection.SelectedIndex);
    window_.Pane()->ResetRange();
    // The list in memory has already changed here; false tells Ok to stop before it touches the
    // recipes.
    return SaveOrEnd(state);
}

} // namespace mainwin
