/*
 * Takes one RecipeBook through finding, storing, renaming and removing, each step working on the
 * list the steps before left; names match whatever their letter case or trailing blanks.
 */
#include "recipes/recipe_book.h"

#include <gtest/gtest.h>

namespace recipes {
namespace {

TEST(RecipeBook, FindsStoresRenamesAndRemovesByFoodName) {
    RecipeBook book({{"Soup", 4, {{"Leek", 100}}}, {"Stew", 2, {}}});
    ASSERT_NE(book.Find("SOUP  "), nullptr);
    EXPECT_EQ(book.Find("soup")->Servings, 4);
    EXPECT_EQ(book.Find("Soups"), nullptr);

    // Stored again under an equal name: replaced in its place.
    book.Store({"soup", 6, {}});
    ASSERT_EQ(book.Recipes().size(), 2u);
    EXPECT_EQ(book.Recipes()[0], (Recipe{"soup", 6, {}}));
    book.Store({"Pie", 1, {}});
    EXPECT_EQ(book.Recipes().back().Name, "Pie");

    EXPECT_TRUE(book.Rename("STEW", "Hot pot     "));
    EXPECT_EQ(book.Recipes()[1].Name, "Hot pot");
    // The recipe no longer answers to its old name, so nothing is renamed.
    EXPECT_FALSE(book.Rename("Stew", "Other"));

    EXPECT_TRUE(book.Remove("pie"));
    EXPECT_FALSE(book.Remove("pie"));
    EXPECT_EQ(book.Recipes().size(), 2u);
}

} // namespace
} // namespace recipes
