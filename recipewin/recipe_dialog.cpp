/*
 * Runs the recipe window: it passes what the user types to a RecipeEdit and shows what that works
 * out. A change of ingredients goes through ShowIngredients, which ends in Refresh; typing in the
 * servings field runs Refresh alone. OK checks, opens the recipes file and asks about replacing
 * before it stores anything. It then stores in a fixed order: the food, its other nutrients, the
 * recipe. The later steps need the food to be listed already.
 */
#include "recipewin/recipe_dialog.h"

#include "nutrition/food_name.h"
#include "nutrition/nutrient_table.h"
#include "platform/window/control_id.h"
#include "platform/window/dialog_builder.h"
#include "platform/window/message_box.h"
#include "platform/window/question_box.h"
#include "recipes/recipe_amount.h"
#include "recipewin/recipe_nutrient_values.h"
#include "resources/item_dialogs.h"
#include "resources/recipe_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace recipewin {
namespace {

using namespace resources;

QString Text(const char* text) {
    return QString::fromLatin1(text);
}

// A nutrient without a definition is shown by its number, with three decimals, the full precision
// of a thousandth, and no unit.
QString NutrientRow(const RecipeNutrient& nutrient) {
    const nutrition::NutrientDefinition* definition =
        nutrition::FindNutrient(nutrient.Serving.Nutrient);
    const QString value = QString::fromStdString(
        nutrition::SumText(nutrient.Serving.Sum, definition != nullptr ? definition->Decimals : 3));
    QString row =
        definition != nullptr
            ? Text(RecipeNutrientRow)
                  .arg(QString::fromUtf8(definition->Name), value,
                       QString::fromUtf8(definition->Unit))
            : Text(RecipeNutrientRow).arg(nutrient.Serving.Nutrient).arg(value, QString());
    if (!nutrient.LackedBy.empty()) {
        QStringList names;
        for (const std::string& name : nutrient.LackedBy) {
            names.append(QString::fromLatin1(name));
        }
        // Both texts go in through one arg call, which does not search inserted text for place
        // markers, so a food name that holds %2 stays as it is.
        row = Text(RecipeNutrientLacking).arg(row, names.join(Text(RecipeNameSeparator)));
    }
    return row;
}

// The source's order, which groups them as the Nutrients... dialog does.
int OrderOf(int number) {
    const nutrition::NutrientDefinition* definition = nutrition::FindNutrient(number);
    // Without a definition the nutrient's own number serves as its place, so the sort still has a
    // key for it.
    return definition != nullptr ? definition->Order : number;
}

// Names are shown from Latin-1 and read back as Latin-1, so a listed name passes through a field
// unchanged. Characters outside Latin-1 do not survive the conversion.
std::string Bytes(const QLineEdit* field) {
    return field->text().toLatin1().toStdString();
}

const char* TextOf(RecipeRefusal refusal) {
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // refusal that has no text yet.
    switch (refusal) {
    case RecipeRefusal::NoFood:
        return MsgRecipeNoFood;
    case RecipeRefusal::Amount:
        return MsgRecipeAmount;
    case RecipeRefusal::Full:
        return MsgRecipeFull;
    case RecipeRefusal::NoName:
        return MsgRecipeNoName;
    case RecipeRefusal::Servings:
        return MsgRecipeServings;
    case RecipeRefusal::Empty:
        return MsgRecipeEmpty;
    case RecipeRefusal::NotListed:
        return MsgRecipeNotListed;
    case RecipeRefusal::Itself:
        return MsgRecipeItself;
    case RecipeRefusal::TooLarge:
        return MsgRecipeTooLarge;
    case RecipeRefusal::None:
        break;
    }
    return "";
}

} // namespace

// The controls must be built first, since all that follows finds them by id. The servings field is
// connected before it is filled, so filling it for an opened recipe can already run Refresh; edit_
// is ready by then because the initialiser list made it. ShowIngredients at the end gives a new
// recipe its first display as well.
RecipeDialog::RecipeDialog(QWidget& owner, mainwin::FoodTable& table, RecipeShelf& shelf,
                           const recipes::Recipe* recipe, nutrientswin::FoodNutrients* nutrients)
    : QDialog(&owner), table_(table), shelf_(shelf), nutrients_(nutrients), edit_(table, recipe) {
    platform::BuildDialog(resources::RecipeDialog(), *this);
    auto button = [this](int id) { return platform::FindControlAs<QPushButton>(this, id); };
    connect(button(IdRecipeOk), &QPushButton::clicked, this, &RecipeDialog::Ok);
    connect(button(IdRecipeCancel), &QPushButton::clicked, this, &QDialog::reject);
    connect(button(IdRecipeAdd), &QPushButton::clicked, this, &RecipeDialog::AddIngredient);
    connect(button(IdRecipeRemove), &QPushButton::clicked, this, &RecipeDialog::RemoveIngredient);
    connect(Field(IdRecipeServings), &QLineEdit::textChanged, this, [this] { Refresh(); });

    auto* chooser = platform::FindControlAs<QComboBox>(this, IdRecipeFood);
    const nutrition::FoodList& foods = table.Foods();
    // One entry for each food, in the list's order: AddIngredient takes the chosen row as the
    // food's index, so sorting or skipping entries here would add the wrong food.
    for (int i = 0; i < foods.Count(); ++i) {
        chooser->addItem(QString::fromLatin1(recipes::TrimmedFoodName(foods.At(i).Name())));
    }
    if (recipe != nullptr) {
        Field(IdRecipeName)->setText(QString::fromLatin1(recipe->Name));
        Field(IdRecipeServings)->setText(QString::number(recipe->Servings));
    }
    ShowIngredients();
}

QLineEdit* RecipeDialog::Field(int id) const {
    return platform::FindControlAs<QLineEdit>(this, id);
}

// After a false result edit_ still holds the last good number, which no longer matches the field.
// Callers must therefore look at the result before they show or store anything per serving.
bool RecipeDialog::ReadServings() {
    return edit_.SetServings(Bytes(Field(IdRecipeServings)));
}

void RecipeDialog::ShowIngredients() {
    auto* list = platform::FindControlAs<QListWidget>(this, IdRecipeIngredients);
    // Read before clear, which drops the selection.
    const int selected = list->currentRow();
    list->clear();
    const recipes::ServingValues serving = edit_.Serving();
    const std::vector<recipes::Ingredient>& ingredients = edit_.Current().Ingredients;
    for (std::size_t i = 0; i < ingredients.size(); ++i) {
        QString row =
            Text(RecipeIngredientRow)
                .arg(QString::fromStdString(recipes::AmountText(ingredients[i].Hundredths)),
                     QString::fromLatin1(ingredients[i].Food));
        // Missing holds ingredient indexes, and the rows follow the ingredients one for one, so i
        // serves for both.
        if (std::find(serving.Missing.begin(), serving.Missing.end(), static_cast<int>(i)) !=
            serving.Missing.end()) {
            row = Text(RecipeNotListed).arg(row);
        }
        list->addItem(row);
    }
    // Keeps the same row, cut to the last one. With three rows and the last (row 2) removed,
    // min(2, 1) selects row 1; an emptied list gives -1, which selects nothing.
    list->setCurrentRow(std::min(selected, list->count() - 1));
    Refresh();
}

void RecipeDialog::Refresh() {
    auto* line = platform::FindControlAs<QLabel>(this, IdRecipePerServing);
    // Comes before anything is worked out, because both the nutrients and the serving line use the
    // servings kept in edit_.
    const bool servingsRead = ReadServings();
    ShowNutrients(servingsRead);
    // The line is left without values here; otherwise it would show a result for the last good
    // servings beside a field that says something else.
    if (!servingsRead) {
        line->setText(Text(RecipeServingLine).arg(QString()));
        return;
    }
    const recipes::ServingValues serving = edit_.Serving();
    if (!serving.Fits) {
        line->setText(Text(RecipeServingTooLarge));
        return;
    }
    const QString now = QString::fromStdString(recipes::ServingText(serving.Values));
    // An opened recipe shows its food's values beside the fresh ones: an
    // ingredient may have been edited since it was stored.
    if (const auto stored = edit_.StoredValues()) {
        line->setText(Text(RecipeServingNowLine)
                          .arg(now, QString::fromStdString(recipes::ServingText(*stored))));
    } else {
        line->setText(Text(RecipeServingLine).arg(now));
    }
}

void RecipeDialog::ShowNutrients(bool servingsRead) {
    auto* list = platform::FindControlAs<QListWidget>(this, IdRecipeNutrients);
    // Cleared before the early returns, so that rows worked out for an earlier state do not stay
    // behind.
    list->clear();
    if (nutrients_ == nullptr || !servingsRead || edit_.Current().Ingredients.empty()) {
        return;
    }
    auto reading = ReadRecipeNutrients(*nutrients_, edit_.Current(), table_.Foods());
    if (!reading.Ok()) {
        // Said in the list, not in a box: it changes with every keystroke.
        list->addItem(Text(RecipeNutrientsUnreadable)
                          .arg(QString::fromStdString(reading.Problem->Message())));
        return;
    }
    // Nutrients with equal places keep the order in which they were read.
    std::stable_sort(reading.Value.begin(), reading.Value.end(), [](const auto& a, const auto& b) {
        return OrderOf(a.Serving.Nutrient) < OrderOf(b.Serving.Nutrient);
    });
    for (const RecipeNutrient& nutrient : reading.Value) {
        list->addItem(NutrientRow(nutrient));
    }
    // Reached only with ingredients and readable values, so this row says that no nutrient came
    // out of them, not that something failed.
    if (list->count() == 0) {
        list->addItem(Text(RecipeNutrientsNone));
    }
}

// Runs after the food is stored, because the values are attached to the listed food found by the
// recipe's name. A failure is told to the user but does not stop OK, which goes on to the recipe
// itself.
void RecipeDialog::KeepNutrients() {
    if (nutrients_ == nullptr) {
        return;
    }
    const recipes::Recipe& recipe = edit_.Current();
    const auto reading = ReadRecipeNutrients(*nutrients_, recipe, table_.Foods());
    // Takes over a failed read, so that a problem in reading and one in writing end in the same
    // box. After a failed read nothing is written.
    userdb::Status problem = reading.Problem;
    if (!problem) {
        const userdb::FoodExtras extras = ExtrasOfServing(reading.Value);
        const nutrition::FoodList& foods = table_.Foods();
        const auto stored = foods.Search(nutrition::FoodName(recipe.Name).Key());
        // Storing the food cleared what its name held: nothing known needs
        // no file.
        if (!extras.Values.empty() && stored.Found) {
            problem = nutrients_->SetValues(foods.At(stored.Index), extras);
        }
    }
    if (problem) {
        nutrientswin::TellProblem(this, MsgRecipeOtherValues, *problem);
    }
}

// A refusal leaves the ingredients and the typed amount as they are. Only a bad amount moves the
// focus, to the field that has to be corrected.
void RecipeDialog::AddIngredient() {
    const int food = platform::FindControlAs<QComboBox>(this, IdRecipeFood)->currentIndex();
    const RecipeRefusal refusal = edit_.AddIngredient(food, Bytes(Field(IdRecipeAmount)));
    if (refusal != RecipeRefusal::None) {
        Refuse(refusal);
        if (refusal == RecipeRefusal::Amount) {
            Field(IdRecipeAmount)->setFocus();
        }
        return;
    }
    ShowIngredients();
    // ShowIngredients restored the earlier selection; the new ingredient was appended, so its row
    // is the last, size - 1.
    platform::FindControlAs<QListWidget>(this, IdRecipeIngredients)
        ->setCurrentRow(static_cast<int>(edit_.Current().Ingredients.size()) - 1);
}

void RecipeDialog::RemoveIngredient() {
    // With nothing selected the row is -1, which RecipeEdit turns down, and the list is not
    // rebuilt.
    const int row = platform::FindControlAs<QListWidget>(this, IdRecipeIngredients)->currentRow();
    if (edit_.RemoveIngredient(row)) {
        ShowIngredients();
    }
}

void RecipeDialog::Tell(const QString& text) {
    platform::ShowMessage({this, text, Text(RecipeCaption), platform::MessageIcon::Exclamation});
}

// The food is used for NotListed alone, whose text takes a name; the other refusals can leave it
// out.
void RecipeDialog::Refuse(RecipeRefusal refusal, const std::string& food) {
    const QString text = Text(TextOf(refusal));
    Tell(refusal == RecipeRefusal::NotListed ? text.arg(QString::fromLatin1(food)) : text);
}

void RecipeDialog::Ok() {
    // The name goes in first, and ReadServings runs as an argument of the check below, so
    // CheckForStore judges the fields as they are now.
    edit_.SetName(Bytes(Field(IdRecipeName)));
    std::string missing;
    const RecipeRefusal refusal = edit_.CheckForStore(ReadServings(), &missing);
    if (refusal != RecipeRefusal::None) {
        Refuse(refusal, missing);
        return;
    }
    // A recipes file that cannot be read would be written over: nothing is
    // stored until it is mended (the box has said so).
    recipes::RecipeBook* book = shelf_.Open(this);
    if (book == nullptr) {
        return;
    }
    // Refers to the recipe in edit_, not to one in the book, so it stays good when the book is
    // opened again further down.
    const recipes::Recipe& recipe = edit_.Current();
    // The question is put only when another food would be overwritten. No returns to the open
    // dialog before the food table or a file is touched.
    if (edit_.ReplacesAnotherFood() &&
        !platform::AskYesNo(this, Text(MsgRecipeReplace).arg(QString::fromLatin1(recipe.Name)),
                            Text(RecipeCaption))) {
        return;
    }
    // Only Done goes on. After a full list the dialog stays open, so the user can make room or
    // choose the name of a listed food.
    switch (edit_.StoreFood()) {
    case mainwin::FoodChangeResult::Done:
        break;
    case mainwin::FoodChangeResult::ListFull:
        Tell(Text(MsgFoodListFull));
        return;
    default:
        // The data file could not be written: the program is ending.
        return;
    }
    KeepNutrients();
    // Storing the food may have renamed a recipe (a name now in other
    // letters): the book is read again if a failed write dropped it.
    const QString kept = Text(RecipeFoodKept).arg(QString::fromLatin1(recipe.Name));
    book = shelf_.Open(this);
    // The food is already stored here, so a book that cannot be opened no longer stops OK; the
    // user is told what was kept.
    if (book == nullptr) {
        Tell(kept);
    } else {
        book->Store(recipe);
        shelf_.Write(this, kept);
    }
    // Reached whether or not the recipe could be written, since the food is in the list by then.
    accept();
}

} // namespace recipewin
