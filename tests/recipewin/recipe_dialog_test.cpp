// The Recipe command through its real dialog: a new recipe, an opened one
// whose ingredient changed, a food replaced or kept, an ingredient no longer
// listed, the recipes file unreadable or unwritable, and the recipes
// following Edit and Delete Item of their foods; a serving's other
// nutrients and the recipe's food keeping them.
#include "item_dialog_fixture.h"
#include "modal_answer.h"
#include "real48_hex.h"

#include "nutrientswin/food_nutrients.h"
#include "recipes/recipe_file.h"
#include "recipewin/recipe_commands.h"
#include "recipewin/recipe_dialog.h"
#include "resources/command_ids.h"
#include "resources/recipe_dialog.h"
#include "userdb/user_database.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>

#include <fstream>

namespace {

using namespace resources;
using nutrition::Hex;
using testsupport::Food;

// A file that cannot be opened gives an empty string. Binary mode keeps the bytes exact, since the
// tests use this to show that a file was left untouched.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Drives the Recipe, Edit Item and Delete Item commands through their dialogs. Tests set up foods
// and a recipes file, act inside a dialog through InRecipe or InDialog, then compare the food list
// in memory, the data file and the recipes file, as a command may change all three.
class RecipeDialogTest : public ItemDialogFixture {
protected:
    // Both sets of commands are needed, as the tests also check what editing or deleting a food
    // does to the recipes.
    void Attach(mainwin::MainWindow& main) override {
        mainwin::AttachItemCommands(main);
        recipewin::AttachRecipeCommands(main);
    }

    // Oats: fat 3; Milk: fat 1.5.
    void StartWithFoods(std::vector<nutrition::FoodItem> more = {}) {
        // Oats and Milk are in the list in every test, so a count includes these two besides the
        // foods a test adds.
        more.push_back(Food("Oats", 100, 3.0, 11));
        more.push_back(Food("Milk", 250, 1.5, 0));
        // Sorting here lets a test name its extra foods in any order.
        std::sort(more.begin(), more.end(),
                  [](const auto& a, const auto& b) { return a.Name() < b.Name(); });
        Start(more);
    }

    std::filesystem::path RecipesFile() const { return folder.Path() / "recipes.json"; }

    // Writes the file directly and not through the program, so it has to be called before the
    // command that is meant to read it. A failed ASSERT leaves this helper but not the test that
    // called it.
    void Keep(const std::vector<recipes::Recipe>& kept) {
        ASSERT_EQ(recipes::WriteRecipesFile(RecipesFile(), kept), nutrition::SaveError::None);
    }

    // Reads from disk, so it shows what was stored and not what the program holds in memory. It
    // returns a value, so a failed reading is reported with EXPECT and the test goes on with
    // whatever recipes came back.
    std::vector<recipes::Recipe> Kept() const {
        const recipes::RecipesReading reading = recipes::ReadRecipesFile(RecipesFile());
        EXPECT_EQ(reading.Result, recipes::RecipesReading::Outcome::Read) << reading.Reason;
        return reading.Recipes;
    }

    // Sets the selection that the next command works on; the Recipe command opens the selected
    // food's recipe if it has one.
    void SelectFood(const char* name) {
        const auto found = state->Foods.Search(testsupport::Padded(name));
        ASSERT_TRUE(found.Found) << name;
        state->Selection.Select(found.Index, state->Foods.Count());
    }

    // The pointer leads into the food list itself, so use it before the list next changes. It is
    // null when the food is not listed.
    const nutrition::FoodItem* FoodNamed(const char* name) const {
        const auto found = state->Foods.Search(testsupport::Padded(name));
        return found.Found ? &state->Foods.At(found.Index) : nullptr;
    }

    bool InRecipe(const std::function<void(recipewin::RecipeDialog&)>& act) {
        // The answer is set up before the command is dispatched, because act has to run while the
        // modal dialog is up. The result is true if the dialog was still open when act ended, as
        // after a refused OK, and false if OK or Esc had closed it.
        const testsupport::ModalAnswer answer =
            testsupport::AnswerModal<recipewin::RecipeDialog>(act);
        window->Dispatch(CmRecipe);
        return answer.LeftOpen();
    }

    static void AddIngredient(recipewin::RecipeDialog& dialog, const char* food,
                              const char* amount) {
        auto* chooser = platform::FindControlAs<QComboBox>(&dialog, IdRecipeFood);
        // The food is picked by its exact text. A food that is not listed gives index -1, which
        // clears the choice, so a misspelt name shows up as a missing row.
        chooser->setCurrentIndex(chooser->findText(QString::fromLatin1(food)));
        Type(dialog, IdRecipeAmount, QString::fromLatin1(amount));
        QTest::mouseClick(DialogButton(dialog, IdRecipeAdd), Qt::LeftButton);
    }

    // Reads the ingredients unless another list's id is given; the nutrient tests pass that of the
    // nutrients list.
    static std::vector<std::string> Rows(const recipewin::RecipeDialog& dialog,
                                         int id = IdRecipeIngredients) {
        auto* list = platform::FindControlAs<QListWidget>(&dialog, id);
        std::vector<std::string> rows;
        for (int i = 0; i < list->count(); ++i) {
            rows.push_back(list->item(i)->text().toStdString());
        }
        return rows;
    }

    static std::string ServingLine(const recipewin::RecipeDialog& dialog) {
        return platform::FindControlAs<QLabel>(&dialog, IdRecipePerServing)->text().toStdString();
    }

    // If OK is expected to raise a question, its answer must be set up before this call, since the
    // box opens during the click.
    static void PressOk(recipewin::RecipeDialog& dialog) {
        QTest::mouseClick(DialogButton(dialog, IdRecipeOk), Qt::LeftButton);
    }

    // Question and Caption stay empty when no box came up; LeftOpen tells whether the Delete Item
    // dialog was still there afterwards.
    struct DeleteRun {
        std::string Question;
        std::string Caption;
        bool LeftOpen = false;
    };
    /// Delete Item of food, the question about its recipes (if one comes)
    /// answered with answer.
    DeleteRun DeleteAnswering(const char* food, QMessageBox::StandardButton answer) {
        SelectFood(food);
        DeleteRun run;
        // Two modal boxes are nested here. The answer to the question is set up inside the item
        // dialog's own action and before its OK is clicked, because that click is what raises the
        // question.
        run.LeftOpen = InDialog(CmDeleteItem, [&](mainwin::ItemDialog& dialog) {
            const testsupport::ModalAnswer question =
                testsupport::AnswerModal<QMessageBox>([&](QMessageBox& box) {
                    run.Question = box.text().toStdString();
                    run.Caption = box.windowTitle().toStdString();
                    QTest::mouseClick(box.button(answer), Qt::LeftButton);
                });
            QTest::mouseClick(DialogButton(dialog, IdItemOk), Qt::LeftButton);
        });
        return run;
    }

    // Amounts are hundredths of a serving: 50 is half a serving of Oats and 225 is two and a
    // quarter of Milk, for 2 servings.
    const recipes::Recipe Porridge{"Porridge", 2, {{"Oats", 50}, {"Milk", 225}}};
};

// 0.5 x Oats + 2.25 x Milk over 2 servings, worked out by hand: 306.25
// calories -> 306, 2.75 mg cholesterol -> 3, fat 4.875 / 2 = 2.4375.
TEST_F(RecipeDialogTest, ANewRecipeStoresItsFoodAndItsRecipe) {
    StartWithFoods();
    // Starting the program must not create a recipes file; it first appears when a recipe is
    // stored.
    EXPECT_FALSE(std::filesystem::exists(RecipesFile()));
    EXPECT_FALSE(InRecipe([&](recipewin::RecipeDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Recipe");
        Type(dialog, IdRecipeName, "Porridge");
        Type(dialog, IdRecipeServings, "2");
        AddIngredient(dialog, "Oats", "0.5");
        // Oats alone over 2 servings: 0.5 x 100 / 2 = 25 calories, 0.5 x 3 / 2 = 0.75 g fat shown
        // as 0.8, and 0.5 x 11 / 2 = 2.75 mg cholesterol shown as 3. The line follows each added
        // ingredient without OK.
        EXPECT_EQ(ServingLine(dialog), "Per serving: 25 calories, 0.8 g fat, 3 mg cholesterol");
        AddIngredient(dialog, "Milk", "2.25");
        EXPECT_EQ(Rows(dialog),
                  (std::vector<std::string>{"0.5 \xc3\x97 Oats", "2.25 \xc3\x97 Milk"}));
        EXPECT_EQ(ServingLine(dialog), "Per serving: 306 calories, 2.4 g fat, 3 mg cholesterol");
        PressOk(dialog);
    }));
    EXPECT_TRUE(messages.Texts().empty());
    const nutrition::FoodItem* made = FoodNamed("Porridge");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Calories, 306);
    // The stored fat is the full 2.4375, not the 2.4 that the dialog shows.
    EXPECT_EQ(made->Fat, Hex("82 00 00 00 00 1C"));
    EXPECT_EQ(made->Cholesterol, 3);
    // The food just made also becomes the selected one.
    EXPECT_EQ(state->SelectedItem(), made);
    // The data file was written as part of OK, not left for later.
    EXPECT_EQ(FoodsOnDisk(), FoodsInMemory());
    EXPECT_EQ(Kept(), std::vector<recipes::Recipe>{Porridge});
}

TEST_F(RecipeDialogTest, AnOpenedRecipeShowsTheValuesNowAndStoredAndStoresTheNewOnes) {
    // Oats went up from 100 to 200 calories since the recipe was stored.
    StartWithFoods({Food("Porridge", 306, 2.4375, 3)});
    // Done after the start, so Porridge's stored values still come from the old Oats while the
    // dialog works with the new ones.
    state->Foods.ReplaceAt(state->Foods.Search(testsupport::Padded("Oats")).Index,
                           Food("Oats", 200, 3.0, 11));
    Keep({Porridge, {"Other", 1, {{"Milk", 100}}}});
    SelectFood("Porridge");
    EXPECT_FALSE(InRecipe([&](recipewin::RecipeDialog& dialog) {
        EXPECT_EQ(Field(dialog, IdRecipeName)->text(), "Porridge");
        EXPECT_EQ(Field(dialog, IdRecipeServings)->text(), "2");
        EXPECT_EQ(Rows(dialog),
                  (std::vector<std::string>{"0.5 \xc3\x97 Oats", "2.25 \xc3\x97 Milk"}));
        // (100 + 562.5) / 2 = 331.25.
        EXPECT_EQ(ServingLine(dialog), "Per serving now: 331 calories, 2.4 g fat, 3 mg cholesterol "
                                       "(stored: 306 calories, 2.4 g fat, 3 mg cholesterol)");
        Type(dialog, IdRecipeServings, "3"); // 220.83, 1.625 g, 1.83
        EXPECT_EQ(ServingLine(dialog), "Per serving now: 221 calories, 1.6 g fat, 2 mg cholesterol "
                                       "(stored: 306 calories, 2.4 g fat, 3 mg cholesterol)");
        PressOk(dialog); // its own food: no question
    }));
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(FoodNamed("Porridge")->Calories, 221);
    EXPECT_EQ(FoodNamed("Porridge")->Cholesterol, 2);
    recipes::Recipe thrice = Porridge;
    thrice.Servings = 3;
    // The changed recipe keeps its place before Other, which is carried over untouched.
    EXPECT_EQ(Kept(), (std::vector<recipes::Recipe>{thrice, {"Other", 1, {{"Milk", 100}}}}));
}

TEST_F(RecipeDialogTest, AFoodOfTheSameNameIsReplacedOnlyOnYes) {
    struct Case {
        const char* what;
        std::function<void(QMessageBox&)> answer;
        bool replaced;
    };
    const Case cases[] = {
        {"Yes",
         [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton); },
         true},
        {"No",
         [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton); },
         false},
        {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each answer gets a freshly started program, so that a replacement in one round cannot
        // affect the next.
        StartWithFoods({Food("Soup", 90, 1.0, 5)});
        QString asked;
        const bool stillOpen = InRecipe([&](recipewin::RecipeDialog& dialog) {
            // Typed in lower case on purpose: it has to be recognised as the listed food Soup.
            Type(dialog, IdRecipeName, "soup");
            Type(dialog, IdRecipeServings, "1");
            AddIngredient(dialog, "Milk", "1");
            // The answer must stay alive until OK has been pressed, so it is held in a variable of
            // the enclosing action.
            const testsupport::ModalAnswer question =
                testsupport::AnswerModal<QMessageBox>([&](QMessageBox& box) {
                    asked = box.text();
                    EXPECT_EQ(box.windowTitle(), "Recipe");
                    c.answer(box);
                });
            PressOk(dialog);
        });
        // The question quotes the name as typed, not as the list has it.
        EXPECT_EQ(asked, "Replace the values of soup?");
        // Refusing the replacement returns to the recipe dialog with its entries, so that another
        // name can be typed.
        EXPECT_EQ(stillOpen, !c.replaced);
        // Milk, Oats and Soup: a replaced food does not add a fourth.
        EXPECT_EQ(state->Foods.Count(), 3);
        // One serving of Milk makes 250 calories; a refused replacement leaves the old 90.
        EXPECT_EQ(FoodNamed("Soup")->Calories, c.replaced ? 250 : 90);
        EXPECT_EQ(std::filesystem::exists(RecipesFile()), c.replaced);
        // Called by hand to end this round's program. The test framework calls it once more after
        // the last round, so it has to bear being run twice.
        TearDown();
        // The folder outlives the round, and a recipes file left by Yes would spoil the check for
        // No.
        std::filesystem::remove(RecipesFile());
    }
}

TEST_F(RecipeDialogTest, AnIngredientNoLongerListedCountsForNothingUntilRemoved) {
    StartWithFoods({Food("Porridge", 306, 2.4375, 3)});
    Keep({{"Porridge", 1, {{"Oats", 100}, {"Raisins", 50}}}});
    SelectFood("Porridge");
    EXPECT_FALSE(InRecipe([&](recipewin::RecipeDialog& dialog) {
        EXPECT_EQ(Rows(dialog),
                  (std::vector<std::string>{"1 \xc3\x97 Oats",
                                            "0.5 \xc3\x97 Raisins (not in the food list)"}));
        // Raisins add nothing, so one serving of Oats gives all of the current values, while the
        // stored ones are still the food's own.
        EXPECT_EQ(ServingLine(dialog),
                  "Per serving now: 100 calories, 3.0 g fat, 11 mg cholesterol "
                  "(stored: 306 calories, 2.4 g fat, 3 mg cholesterol)");
        // The first OK is refused with a message and the dialog stays up; the second, after the
        // row is removed, goes through.
        PressOk(dialog);
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{"Raisins is no longer in the food list. Remove it from "
                                           "the recipe before storing it."});
        EXPECT_TRUE(dialog.isVisible());
        // Remove works on the current row, and row 1 is Raisins.
        platform::FindControlAs<QListWidget>(&dialog, IdRecipeIngredients)->setCurrentRow(1);
        QTest::mouseClick(DialogButton(dialog, IdRecipeRemove), Qt::LeftButton);
        EXPECT_EQ(Rows(dialog), std::vector<std::string>{"1 \xc3\x97 Oats"});
        PressOk(dialog);
    }));
    EXPECT_EQ(FoodNamed("Porridge")->Calories, 100);
    EXPECT_EQ(Kept(), (std::vector<recipes::Recipe>{{"Porridge", 1, {{"Oats", 100}}}}));
}

TEST_F(RecipeDialogTest, ARecipeBeyondAFoodsRangeIsRefusedAndTheDialogStaysOpen) {
    StartWithFoods({Food("Lard", 30000, 99.0, 0)});
    EXPECT_TRUE(InRecipe([&](recipewin::RecipeDialog& dialog) {
        Type(dialog, IdRecipeName, "Heavy");
        Type(dialog, IdRecipeServings, "1");
        // Calories end at 32767, so 1.09 servings, 32700, would still have fitted.
        AddIngredient(dialog, "Lard", "1.1"); // 33000 calories
        EXPECT_EQ(ServingLine(dialog), "Per serving: more than a food can hold");
        PressOk(dialog);
        ASSERT_EQ(messages.Texts().size(), 1u);
        // Compares the first 50 characters, just as many as the expected text has; the rest of the
        // message is left open.
        EXPECT_EQ(messages.Texts()[0].substr(0, 50),
                  "One serving of this recipe holds more than a food ");
    }));
    // Neither half is stored: no food in the list and no recipe on disk.
    EXPECT_EQ(FoodNamed("Heavy"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(RecipesFile()));
}

TEST_F(RecipeDialogTest, EscStoresNothing) {
    StartWithFoods();
    EXPECT_FALSE(InRecipe([&](recipewin::RecipeDialog& dialog) {
        Type(dialog, IdRecipeName, "Porridge");
        Type(dialog, IdRecipeServings, "2");
        AddIngredient(dialog, "Oats", "1");
        // The key goes to the widget that has the focus, as a real key press would, and has to
        // reach the dialog from there.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    }));
    EXPECT_EQ(FoodNamed("Porridge"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(RecipesFile()));
}

TEST_F(RecipeDialogTest, EditItemRenamesTheFoodInEveryRecipeThatHasOrListsIt) {
    StartWithFoods({Food("Porridge", 306, 2.4375, 3), Food("Trail mix", 500, 20.0, 0)});
    // Porridge is a recipe of its own and also an ingredient here, so its rename must change both
    // places.
    const recipes::Recipe trail{"Trail mix", 1, {{"Oats", 100}, {"Porridge", 50}}};
    Keep({Porridge, trail, {"Other", 1, {{"Milk", 100}}}});
    struct Case {
        const char* from;
        const char* to;
    };
    // A change of letter case only is a rename too: the recipes take the
    // new bytes.
    const Case cases[] = {
        {"Oats", "Rolled oats"}, {"Rolled oats", "ROLLED OATS"}, {"Porridge", "Oat porridge"}};
    // The order matters: the second case starts from the name that the first one gave.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        SelectFood(c.from);
        EXPECT_FALSE(InDialog(CmEditItem, [&](mainwin::ItemDialog& dialog) {
            Type(dialog, IdItemName, QString::fromLatin1(c.to));
            QTest::mouseClick(DialogButton(dialog, IdItemOk), Qt::LeftButton);
        }));
    }
    EXPECT_TRUE(messages.Texts().empty());
    const std::vector<recipes::Recipe> expected = {
        {"Oat porridge", 2, {{"ROLLED OATS", 50}, {"Milk", 225}}},
        {"Trail mix", 1, {{"ROLLED OATS", 100}, {"Oat porridge", 50}}},
        {"Other", 1, {{"Milk", 100}}}};
    // All three renames add up in the file, while amounts, servings and the order of the recipes
    // stay as they were.
    EXPECT_EQ(Kept(), expected);

    // The opened recipe finds every ingredient under its new name.
    SelectFood("Trail mix");
    // True because the action only reads the rows and closes nothing.
    EXPECT_TRUE(InRecipe([&](recipewin::RecipeDialog& dialog) {
        EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"1 \xc3\x97 ROLLED OATS",
                                                          "0.5 \xc3\x97 Oat porridge"}));
    }));

    // Values alone change nothing in the recipes file.
    const std::string before = ReadText(RecipesFile());
    // Milk is an ingredient of two recipes, so this edit would show if a change of values alone
    // caused the file to be rewritten differently.
    SelectFood("Milk");
    EXPECT_FALSE(InDialog(CmEditItem, [&](mainwin::ItemDialog& dialog) {
        Type(dialog, IdItemCalories, "260");
        QTest::mouseClick(DialogButton(dialog, IdItemOk), Qt::LeftButton);
    }));
    EXPECT_EQ(ReadText(RecipesFile()), before);
}

TEST_F(RecipeDialogTest, DeleteItemAsksAfterOkAndNoLeavesEverythingAsItWas) {
    struct Case {
        const char* food;
        const char* question;
    };
    // The four foods cover the possible questions: Milk and Oats are only ingredients, Trail mix
    // only has a recipe, and Porridge is both. Recipes are named in the order of the file, and one
    // recipe is worded differently from two.
    const Case cases[] = {
        {"Milk", "Milk is an ingredient of 2 recipes: Porridge, Other. Delete it anyway?"},
        {"Oats", "Oats is an ingredient of 1 recipe: Porridge. Delete it anyway?"},
        {"Porridge", "Porridge has a recipe, which is deleted with it. Porridge is an ingredient "
                     "of 1 recipe: Trail mix. Delete it anyway?"},
        {"Trail mix", "Trail mix has a recipe, which is deleted with it. Delete it anyway?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        StartWithFoods({Food("Porridge", 306, 2.4375, 3), Food("Trail mix", 500, 20.0, 0)});
        const std::vector<recipes::Recipe> kept = {
            Porridge, {"Other", 1, {{"Milk", 100}}}, {"Trail mix", 1, {{"Porridge", 100}}}};
        Keep(kept);
        const std::string recipesBefore = ReadText(RecipesFile());
        // Sets the mark that DataFileRewritten is checked against below, so it must come after the
        // set-up has written the file.
        MarkDataFile();
        const int count = state->Foods.Count();
        const DeleteRun run = DeleteAnswering(c.food, QMessageBox::No);
        // No returns to the Delete Item dialog instead of closing it.
        EXPECT_TRUE(run.LeftOpen);
        EXPECT_EQ(run.Question, c.question);
        EXPECT_EQ(run.Caption, "Delete Item");
        EXPECT_EQ(state->Foods.Count(), count);
        EXPECT_NE(FoodNamed(c.food), nullptr);
        EXPECT_FALSE(DataFileRewritten());
        EXPECT_EQ(ReadText(RecipesFile()), recipesBefore);
        // The recipes file needs no removal here, since Keep writes it anew at the start of each
        // round.
        TearDown();
    }
}

TEST_F(RecipeDialogTest, DeleteItemOnYesDeletesTheFoodAndItsOwnRecipeOnly) {
    StartWithFoods({Food("Porridge", 306, 2.4375, 3)});
    Keep({Porridge, {"Other", 1, {{"Milk", 100}}}});
    const DeleteRun porridge = DeleteAnswering("Porridge", QMessageBox::Yes);
    EXPECT_FALSE(porridge.LeftOpen);
    EXPECT_EQ(porridge.Question,
              "Porridge has a recipe, which is deleted with it. Delete it anyway?");
    EXPECT_EQ(FoodNamed("Porridge"), nullptr);
    EXPECT_EQ(FoodsOnDisk(), FoodsInMemory());
    // Other does not mention Porridge and stays; the recipe that went is the one named after the
    // food.
    EXPECT_EQ(Kept(), (std::vector<recipes::Recipe>{{"Other", 1, {{"Milk", 100}}}}));

    // An ingredient's food goes; its recipe keeps the line, now unlisted.
    const DeleteRun milk = DeleteAnswering("Milk", QMessageBox::Yes);
    EXPECT_FALSE(milk.LeftOpen);
    EXPECT_EQ(milk.Question, "Milk is an ingredient of 1 recipe: Other. Delete it anyway?");
    EXPECT_EQ(FoodNamed("Milk"), nullptr);
    // The line still names Milk, so the recipe dialog would show it as not in the food list until
    // the user removes it.
    EXPECT_EQ(Kept(), (std::vector<recipes::Recipe>{{"Other", 1, {{"Milk", 100}}}}));

    // A food no recipe has or uses goes without a question.
    SelectFood("Oats");
    // No answer to a question is set up here, as none is expected.
    EXPECT_FALSE(InDialog(CmDeleteItem, [&](mainwin::ItemDialog& dialog) {
        QTest::mouseClick(DialogButton(dialog, IdItemOk), Qt::LeftButton);
    }));
    EXPECT_EQ(FoodNamed("Oats"), nullptr);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(RecipeDialogTest, AnUnreadableRecipesFileIsNamedAndNeverWrittenOver) {
    StartWithFoods({Food("Porridge", 306, 2.4375, 3)});
    const std::string broken = "{\"recipes\": [\n  {\"name\": \"Porridge\",\n   \"servings\": 0,\n";
    std::ofstream(RecipesFile(), std::ios::binary) << broken;
    const std::string unreadable = "The recipes file " + RecipesFile().string() +
                                   " cannot be read (line 3: servings are a whole number from 1 "
                                   "to 99)";
    const std::string box = unreadable +
                            ". It is left as it is: no recipe can be stored until it is "
                            "mended or moved away.";
    EXPECT_TRUE(InRecipe([&](recipewin::RecipeDialog& dialog) {
        // The box comes up as the command starts, before anything is typed.
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{box});
        Type(dialog, IdRecipeName, "Milky");
        Type(dialog, IdRecipeServings, "1");
        AddIngredient(dialog, "Milk", "1");
        PressOk(dialog);
        // OK raises the same box again and keeps the dialog open, so what was typed is not lost.
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{box, box}));
    }));
    // The food is not stored without its recipe when the file is known beforehand to be
    // unreadable.
    EXPECT_EQ(FoodNamed("Milky"), nullptr);

    // Delete Item asks, saying the recipes cannot be told; Yes deletes the
    // food, and the file stays as it is.
    const DeleteRun run = DeleteAnswering("Porridge", QMessageBox::Yes);
    EXPECT_FALSE(run.LeftOpen);
    // The question takes up the same words about the file and line, since the recipes that use the
    // food cannot be listed.
    EXPECT_EQ(run.Question,
              unreadable + ", so whether recipes use Porridge cannot be told. Delete it anyway?");
    EXPECT_EQ(FoodNamed("Porridge"), nullptr);
    EXPECT_EQ(ReadText(RecipesFile()), broken);
    // Still the two boxes from the recipe dialog: deleting the food adds no further message.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{box, box}));
}

TEST_F(RecipeDialogTest, AnUnwritableRecipesFileIsNamedAndTheFoodStaysStored) {
    StartWithFoods();
    // False: the dialog closes although the recipe was not stored, because the food had already
    // been written by then.
    EXPECT_FALSE(InRecipe([&](recipewin::RecipeDialog& dialog) {
        Type(dialog, IdRecipeName, "Porridge");
        Type(dialog, IdRecipeServings, "2");
        AddIngredient(dialog, "Oats", "1");
        // The recipes were read (none yet) when the command began; now a
        // folder stands where the file would go.
        std::filesystem::create_directory(RecipesFile());
        // With something inside, the folder can be neither replaced by a file nor removed as an
        // empty one, so the write has to fail.
        std::filesystem::create_directory(RecipesFile() / "x");
        PressOk(dialog);
    }));
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string box = messages.Texts()[0];
    // The beginning and the end of the message are checked apart, because the reason between them
    // comes from the failed write and is left open.
    EXPECT_EQ(box.rfind("The recipes file " + RecipesFile().string() + " cannot be written: ", 0),
              0u)
        << box;
    const std::string kept = "The food Porridge is stored in the food list; its recipe is not "
                             "stored.";
    // Without this check a shorter message would make the subtraction below wrap round, and substr
    // would throw instead of failing the test plainly.
    ASSERT_GE(box.size(), kept.size());
    EXPECT_EQ(box.substr(box.size() - kept.size()), kept);
    EXPECT_NE(FoodNamed("Porridge"), nullptr);
    EXPECT_EQ(FoodsOnDisk(), FoodsInMemory());

    // Nothing of the lost recipe lingers: once the file can be written, the
    // Recipe command on the food opens empty.
    std::filesystem::remove_all(RecipesFile());
    SelectFood("Porridge");
    EXPECT_TRUE(InRecipe([&](recipewin::RecipeDialog& dialog) {
        // The food is there but has no recipe, so the dialog opens as for a new one, without even
        // the food's name.
        EXPECT_TRUE(Rows(dialog).empty());
        EXPECT_EQ(Field(dialog, IdRecipeName)->text(), "");
    }));
}

TEST_F(RecipeDialogTest, ARenameTheRecipesFileCannotTakeIsToldAndNothingOfItLingers) {
    StartWithFoods({Food("Porridge", 306, 2.4375, 3)});
    Keep({Porridge});
    // Read by the first Recipe command; then a folder takes the file's place.
    SelectFood("Porridge");
    // Opening the dialog is enough to have the recipes read while the file is still good; the
    // action does nothing.
    EXPECT_TRUE(InRecipe([&](recipewin::RecipeDialog&) {}));
    std::filesystem::remove(RecipesFile());
    std::filesystem::create_directory(RecipesFile());
    // A folder that is not empty keeps the write from succeeding, as in the test before.
    std::filesystem::create_directory(RecipesFile() / "x");
    SelectFood("Oats");
    // The Edit Item dialog closes: the food's rename stands even though the recipes could not
    // follow it.
    EXPECT_FALSE(InDialog(CmEditItem, [&](mainwin::ItemDialog& dialog) {
        Type(dialog, IdItemName, "Rolled oats");
        QTest::mouseClick(DialogButton(dialog, IdItemOk), Qt::LeftButton);
    }));
    // The food is renamed; the box says the recipes were not.
    EXPECT_NE(FoodNamed("Rolled oats"), nullptr);
    EXPECT_EQ(FoodsOnDisk(), FoodsInMemory());
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string box = messages.Texts()[0];
    EXPECT_EQ(box.rfind("The recipes file " + RecipesFile().string() + " cannot be written: ", 0),
              0u)
        << box;
    const std::string kept = ". Its recipes still name Oats as before.";
    ASSERT_GE(box.size(), kept.size());
    EXPECT_EQ(box.substr(box.size() - kept.size()), kept);

    // The file back in place, the recipe is read again as the file has it.
    std::filesystem::remove_all(RecipesFile());
    // The restored file still says Oats while the food is now called Rolled oats.
    Keep({Porridge});
    SelectFood("Porridge");
    EXPECT_TRUE(InRecipe([&](recipewin::RecipeDialog& dialog) {
        // Had the failed rename stayed in memory, the first row would read Rolled oats and be
        // found in the list.
        EXPECT_EQ(Rows(dialog),
                  (std::vector<std::string>{"0.5 \xc3\x97 Oats (not in the food list)",
                                            "2.25 \xc3\x97 Milk"}));
    }));
}

// A screen reader meets the fields in this order, each read by its caption.
TEST_F(RecipeDialogTest, FieldsAreReadInOrderByTheirCaptions) {
    StartWithFoods();
    InRecipe([&](recipewin::RecipeDialog& dialog) {
        // The order is compared by control id, so a field added or moved in the dialog has to be
        // entered here too.
        EXPECT_EQ(testsupport::TabOrder(dialog),
                  (std::vector<int>{IdRecipeName, IdRecipeServings, IdRecipeIngredients,
                                    IdRecipeFood, IdRecipeAmount, IdRecipeAdd, IdRecipeRemove,
                                    IdRecipeNutrients, IdRecipeOk, IdRecipeCancel}));
        // Fields are read by the caption that labels them, the list by the
        // name its caption gives it.
        const std::pair<int, const char*> captions[] = {
            {IdRecipeName, "Name"},
            {IdRecipeServings, "Servings"},
            {IdRecipeFood, "Food"},
            {IdRecipeAmount, "Amount"},
        };
        for (const auto& [id, caption] : captions) {
            auto* field = qobject_cast<QWidget*>(platform::FindControl(&dialog, id));
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(field);
            // Asks for the widgets that label this field. Exactly one is expected; with none, a
            // screen reader would have no caption to read.
            const auto labels = read->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1) << caption;
            EXPECT_EQ(labels[0].first->text(QAccessible::Name).toStdString(), caption);
        }
        const std::pair<int, const char*> lists[] = {
            {IdRecipeIngredients, "Ingredients"},
            {IdRecipeNutrients, "Other nutrients per serving"},
        };
        for (const auto& [id, caption] : lists) {
            auto* list = platform::FindControlAs<QListWidget>(&dialog, id);
            // The lists carry the caption as their own accessible name, so here the name is asked
            // for directly instead of through a label.
            EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name),
                      caption);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->role(), QAccessible::List);
        }
        // Closes the dialog from within, so the result of InRecipe says nothing of interest and is
        // not checked.
        dialog.reject();
    });
}

} // namespace

namespace {

constexpr int Protein = 203;
constexpr int Fibre = 291;
constexpr int Sodium = 307;

// The Recipe dialog with the keeper of food values that the program gives
// it: a serving's other nutrients, and the recipe's food keeping them.
class RecipeNutrientsTest : public RecipeDialogTest {
protected:
    // The base's commands come first, then the keeper of the values. The pointer is taken anew
    // each time this runs, so it belongs to the window made last.
    void Attach(mainwin::MainWindow& main) override {
        RecipeDialogTest::Attach(main);
        keeper = &nutrientswin::AttachNutrients(main);
    }

    void Give(const char* food, const userdb::FoodExtras& extras) {
        // SetValues gives back a problem if there is one, so false means that the values were
        // kept. The food must be in the list, as its pointer is followed unchecked.
        ASSERT_FALSE(keeper->SetValues(*FoodNamed(food), extras));
    }

    std::filesystem::path DatabaseFile() const { return folder.Path() / "gramwise.db"; }

    std::optional<userdb::FoodExtras> KeptExtras(const char* food) const {
        // Opens the database on its own, apart from the running program, so the answer comes from
        // what was stored on disk.
        userdb::UserDatabase database(folder.Path());
        auto answer = database.ExtrasOf(*FoodNamed(food));
        // The problem's message is only asked for when the check fails, which is when there is a
        // problem to read.
        EXPECT_TRUE(answer.Ok()) << answer.Problem->Message();
        return answer.Value;
    }

    // Enters the same recipe as Porridge above but leaves OK to the test, so that the lists can be
    // looked at first.
    void EnterPorridge(recipewin::RecipeDialog& dialog) {
        Type(dialog, IdRecipeName, "Porridge");
        Type(dialog, IdRecipeServings, "2");
        AddIngredient(dialog, "Oats", "0.5");
        AddIngredient(dialog, "Milk", "2.25");
    }

    nutrientswin::FoodNutrients* keeper = nullptr;
};

// Over 2 servings of 0.5 x Oats + 2.25 x Milk, by hand: protein (13150 x
// 0.5 + 3300 x 2.25) / 2 = 7000; fibre only in Oats, 10100 x 0.5 / 2 =
// 2525; sodium (2 x 0.5 + 42000 x 2.25) / 2 = 47250.5, a half: 47251.
TEST_F(RecipeNutrientsTest, AServingShowsEveryNutrientAndItsFoodKeepsTheKnownOnes) {
    StartWithFoods();
    // Values are thousandths of the nutrient's unit: 13'150 of protein is 13.15 g, and 2 of sodium
    // is 0.002 mg.
    Give("Oats", {{{Protein, 13'150}, {Fibre, 10'100}, {Sodium, 2}}, {}, {}});
    // Milk is given no fibre, which means not known and is not the same as zero.
    Give("Milk", {{{Protein, 3'300}, {Sodium, 42'000}}, {}, {}});
    EXPECT_FALSE(InRecipe([&](recipewin::RecipeDialog& dialog) {
        EnterPorridge(dialog);
        // In the source's order; today's line as it was.
        EXPECT_EQ(Rows(dialog, IdRecipeNutrients),
                  (std::vector<std::string>{"Protein: 7.00 g",
                                            "Fiber, total dietary: at least 2.5 g (not known "
                                            "for Milk)",
                                            "Sodium, Na: 47 mg"}));
        EXPECT_EQ(ServingLine(dialog), "Per serving: 306 calories, 2.4 g fat, 3 mg cholesterol");
        Type(dialog, IdRecipeServings, "3"); // 4666.67 -> 4667
        EXPECT_EQ(Rows(dialog, IdRecipeNutrients).front(), "Protein: 4.67 g");
        // Set back to 2 so that the values stored by OK are those worked out above.
        Type(dialog, IdRecipeServings, "2");
        PressOk(dialog);
    }));
    EXPECT_TRUE(messages.Texts().empty());
    // A value some ingredient lacks is not known, not its lower bound.
    const userdb::FoodExtras expected{{{Protein, 7'000}, {Sodium, 47'251}}, {}, {}};
    EXPECT_EQ(KeptExtras("Porridge"), expected);
}

TEST_F(RecipeNutrientsTest, IngredientsKnowingNothingSayItAndKeepNothing) {
    StartWithFoods();
    EXPECT_FALSE(InRecipe([&](recipewin::RecipeDialog& dialog) {
        // An empty recipe shows an empty list; the sentence about unknown nutrients appears once
        // there are ingredients to speak of.
        EXPECT_TRUE(Rows(dialog, IdRecipeNutrients).empty());
        EnterPorridge(dialog);
        EXPECT_EQ(Rows(dialog, IdRecipeNutrients),
                  std::vector<std::string>{"No ingredient's other nutrients are known."});
        PressOk(dialog);
    }));
    EXPECT_TRUE(messages.Texts().empty());
    // No entry at all and an entry without values are both accepted, as either means that nothing
    // is known.
    EXPECT_EQ(KeptExtras("Porridge").value_or(userdb::FoodExtras{}), userdb::FoodExtras{});
}

TEST_F(RecipeNutrientsTest, ADatabaseThatCannotBeReadIsNamedAndNotWritten) {
    struct Case {
        const char* What;
        std::function<void(const std::filesystem::path&)> Make;
    };
    const Case cases[] = {
        {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }},
        {"a damaged file",
         [](const auto& path) { std::ofstream(path, std::ios::binary) << "not a database\n"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        StartWithFoods();
        // The recorder goes on collecting through both rounds, so new messages are counted from
        // here.
        const std::size_t told = messages.Texts().size();
        // Put in place after the program has started and before the Recipe command looks for the
        // values.
        c.Make(DatabaseFile());
        // An empty string marks the folder case for the checks below; the damaged file has text in
        // it, so the two cannot be confused.
        const std::string before =
            std::filesystem::is_directory(DatabaseFile()) ? "" : ReadText(DatabaseFile());
        // The dialog still closes on OK: unreadable nutrients do not stop the food and its recipe
        // from being stored.
        EXPECT_FALSE(InRecipe([&](recipewin::RecipeDialog& dialog) {
            EnterPorridge(dialog);
            const auto rows = Rows(dialog, IdRecipeNutrients);
            // The reason takes the place of the nutrient rows as a single line, and no message box
            // is needed until OK.
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(
                rows[0].rfind(
                    "The other nutrients cannot be read: " + DatabaseFile().string() + " ", 0),
                0u)
                << rows[0];
            PressOk(dialog);
        }));
        // The food and its recipe are kept; the box names the file.
        ASSERT_NE(FoodNamed("Porridge"), nullptr);
        EXPECT_EQ(Kept(), std::vector<recipes::Recipe>{Porridge});
        // One box for the whole OK, although the database was also found unreadable while the
        // recipe was being entered.
        ASSERT_EQ(messages.Texts().size(), told + 1);
        const std::string text = messages.Texts().back();
        EXPECT_EQ(text.rfind(std::string(MsgRecipeOtherValues) + " " + DatabaseFile().string(), 0),
                  0u)
            << text;
        if (before.empty()) {
            EXPECT_TRUE(std::filesystem::is_directory(DatabaseFile()));
            // Still empty: no database was made inside the folder either.
            EXPECT_TRUE(std::filesystem::is_empty(DatabaseFile()));
        } else {
            EXPECT_EQ(ReadText(DatabaseFile()), before);
        }
        // The window and the state go before the files are removed, so the next round starts a new
        // program in a folder without a database or a recipes file.
        window->hide();
        window.reset();
        state.reset();
        std::filesystem::remove_all(DatabaseFile());
        std::filesystem::remove(RecipesFile());
    }
}

} // namespace
