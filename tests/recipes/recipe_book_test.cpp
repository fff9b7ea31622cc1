/*
 * Checks how the in-memory recipe book looks recipes up, replaces, renames and removes them. Names
 * match regardless of letter case and trailing blanks, and a rename reaches recipe names and
 * ingredient lines alike. Each test works on one book from start to end, so later checks depend on
 * the changes made by earlier ones.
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
    // The new recipe brings its own spelling of the name, so "Soup" becomes "soup" while the
    // position stays 0.
    EXPECT_EQ(book.Recipes()[0], (Recipe{"soup", 6, {}}));
    book.Store({"Pie", 1, {}});
    EXPECT_EQ(book.Recipes().back().Name, "Pie");

    EXPECT_TRUE(book.Rename("STEW", "Hot pot     "));
    EXPECT_EQ(book.Recipes()[1].Name, "Hot pot");
    // The name went away with the rename above, so nothing matches and the result is false.
    EXPECT_FALSE(book.Rename("Stew", "Other"));

    EXPECT_TRUE(book.Remove("pie"));
    EXPECT_FALSE(book.Remove("pie"));
    EXPECT_EQ(book.Recipes().size(), 2u);
}

TEST(RecipeBook, ARenamedFoodIsRenamedInEveryRecipeThatHasOrListsIt) {
    RecipeBook book({{"Soup", 4, {{"Leek", 100}, {"Stock", 50}}},
                     {"Stock", 2, {{"Leek", 200}}},
                     {"Toast", 1, {{"Bread", 100}}}});
    EXPECT_EQ(book.UsersOf("LEEK"), (std::vector<std::string>{"Soup", "Stock"}));
    // The recipe that is itself called Stock does not count as a user; listing the food as an
    // ingredient does.
    EXPECT_EQ(book.UsersOf("Stock   "), std::vector<std::string>{"Soup"});
    EXPECT_TRUE(book.UsersOf("Soup").empty());

    // The new bytes are kept, a change of case included; blanks padding
    // the list's name are dropped.
    EXPECT_TRUE(book.Rename("leek", "LEEK, raw                        "));
    EXPECT_TRUE(book.Rename("STOCK", "Broth"));
    EXPECT_EQ(book.Recipes(), (std::vector<Recipe>{{"Soup", 4, {{"LEEK, raw", 100}, {"Broth", 50}}},
                                                   {"Broth", 2, {{"LEEK, raw", 200}}},
                                                   {"Toast", 1, {{"Bread", 100}}}}));
    EXPECT_FALSE(book.Rename("Butter", "Ghee"));
}

} // namespace
} // namespace recipes
