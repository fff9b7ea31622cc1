/*
 * Carries a food's renaming or deletion over into the recipe book, and words the question put
 * before a delete. The book comes from the shared shelf and is changed in memory first; the file
 * is written only when the book reports a change. When that write fails, the shelf shows the box,
 * and the sentence built here tells the user what was left as it was.
 */
#include "recipewin/recipe_follower.h"

#include "resources/recipe_dialog.h"

#include <QStringList>

namespace recipewin {
namespace {

using namespace resources;

QString ShownName(std::string_view name) {
    return QString::fromLatin1(recipes::TrimmedFoodName(name));
}

} // namespace

void RecipeFollower::FoodRenamed(const nutrition::FoodItem& before,
                                 const nutrition::FoodItem& food) {
    const std::string_view from = before.Name();
    recipes::RecipeBook* book = shelf_.Open(&owner_);
    // A missing book ends the test before Rename; Open has by then shown its own box.
    if (book != nullptr && book->Rename(from, food.Name())) {
        shelf_.Write(&owner_, QString::fromLatin1(RecipesKeepOldName).arg(ShownName(from)));
    }
}

void RecipeFollower::FoodDeleted(std::string_view name) {
    // The question before the delete has said so when the file cannot be
    // read: no second box.
    recipes::RecipeBook* book = shelf_.Read();
    if (book != nullptr && book->Remove(name)) {
        shelf_.Write(&owner_, QString::fromLatin1(RecipesKeepDeleted).arg(ShownName(name)));
    }
}

std::string RecipeFollower::DeleteQuestion(std::string_view name) {
    const QString food = ShownName(name);
    QString why;
    // Read shows no box, so the reason can stand inside the question instead.
    const recipes::RecipeBook* book = shelf_.Read(&why);
    QStringList sentences;
    if (book == nullptr) {
        sentences << QString::fromLatin1(DeleteUseUnknown).arg(why, food);
    } else {
        // The food's own recipe and its use in others are looked up separately, so one food can
        // give both sentences.
        if (book->Find(name) != nullptr) {
            sentences << QString::fromLatin1(DeleteHasRecipe).arg(food);
        }
        const std::vector<std::string> users = book->UsersOf(name);
        if (!users.empty()) {
            QStringList names;
            for (const std::string& user : users) {
                names << QString::fromLatin1(user);
            }
            const QString count = users.size() == 1
                                      ? QString::fromLatin1(RecipeCountOne)
                                      : QString::fromLatin1(RecipeCountMany)
                                            .arg(static_cast<qsizetype>(users.size()));
            sentences << QString::fromLatin1(DeleteIsIngredient)
                             .arg(food, count,
                                  names.join(QString::fromLatin1(RecipeNameSeparator)));
        }
    }
    // Tested before the closing question is added, since that sentence alone would make the text
    // non-empty.
    if (sentences.isEmpty()) {
        return {};
    }
    sentences << QString::fromLatin1(DeleteAnyway);
    return sentences.join(QLatin1Char(' ')).toStdString();
}

} // namespace recipewin
