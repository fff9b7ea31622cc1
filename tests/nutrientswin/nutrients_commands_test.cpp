// Nutrients... and Nutrient Totals from the Food List menu of a real main
// window, over its data file and the user's database beside it, which a
// database object of the test's own reads back.
#include "main_window_fixture.h"

#include "modal_answer.h"
#include "nutrientswin/food_nutrients.h"
#include "nutrientswin/nutrients_commands.h"
#include "resources/command_ids.h"
#include "resources/nutrients_dialogs.h"
#include "userdb/user_database.h"

#include <QDialog>
#include <QLineEdit>

#include <filesystem>

namespace {

using namespace resources;

constexpr int Protein = 203;

const nutrition::FoodItem Apple = testsupport::Food("Apple", 52, 0.2, 0);

class NutrientsCommandsTest : public MainWindowFixture {
protected:
    void Attach(mainwin::MainWindow& main) override {
        nutrientswin::AttachNutrients(main);
        // The totals are handed over as a function, so the command reads what the state holds when
        // it runs and not a copy made here. The function refers to main, which therefore has to
        // outlive it.
        nutrientswin::AttachNutrientsCommands(main, [&main] { return main.State().Totals; });
    }

    std::optional<userdb::FoodExtras> Kept(const nutrition::FoodItem& food) const {
        // A fresh object on the same folder reads what reached the file, not what the window's own
        // objects may remember. An empty result means that nothing is kept for the food.
        userdb::UserDatabase database(folder.Path());
        auto answer = database.ExtrasOf(food);
        EXPECT_TRUE(answer.Ok()) << answer.Problem->Message();
        return answer.Value;
    }
};

QLineEdit* Edit(QWidget& dialog, int id) {
    auto* edit = platform::FindControlAs<QLineEdit>(&dialog, id);
    // ASSERT_NE cannot be used in a function that returns a value, so a missing control is
    // reported with its id and null is returned.
    EXPECT_NE(edit, nullptr) << id;
    return edit;
}

TEST_F(NutrientsCommandsTest, NutrientsKeepsWhatIsTypedForTheSelectedFood) {
    Start({Apple, testsupport::Food("Bread", 80, 1.0, 0)});
    // The command works on the selected food, so the test first makes sure that this is Apple.
    ASSERT_EQ(state->Foods.At(Selected()), Apple);
    {
        // The answer is set up before the dispatch, because a modal dialog holds Dispatch until
        // something closes it.
        auto answer = testsupport::AnswerModalTitled<QDialog>("Nutrients", [](QDialog& dialog) {
            Edit(dialog, NutrientFieldBase + Protein)->setText("0.26");
            Edit(dialog, IdNutrientsServing)->setText("182");
            platform::FindControlAs<QPushButton>(&dialog, IdNutrientsOk)->click();
        });
        window->Dispatch(CmNutrients);
        EXPECT_TRUE(answer.Answered());
        EXPECT_FALSE(answer.LeftOpen());
    }
    const auto kept = Kept(Apple);
    ASSERT_TRUE(kept.has_value());
    // Values are kept in thousandths, so the typed 0.26 becomes 260, and the serving of 182 g
    // becomes 182'000 mg.
    EXPECT_EQ(kept->ValueOf(Protein), 260);
    EXPECT_EQ(kept->ServingMilligrams, 182'000);
    EXPECT_TRUE(messages.Texts().empty());

    // Opened again, the dialog shows what was kept; Cancel keeps it as it is.
    QString shown;
    {
        auto answer = testsupport::AnswerModalTitled<QDialog>("Nutrients", [&](QDialog& dialog) {
            // The text is taken before 9 is typed over it, so it is what the dialog loaded from
            // the database.
            shown = Edit(dialog, NutrientFieldBase + Protein)->text();
            Edit(dialog, NutrientFieldBase + Protein)->setText("9");
            dialog.reject();
        });
        window->Dispatch(CmNutrients);
    }
    EXPECT_EQ(shown, "0.26");
    // Had Cancel stored the typed 9, this would read 9000.
    EXPECT_EQ(Kept(Apple)->ValueOf(Protein), 260);
}

TEST_F(NutrientsCommandsTest, ADatabaseThatCannotBeReadIsNamedAndNothingIsShownOrWritten) {
    // A folder under the database's name makes every attempt to open it as a file fail.
    std::filesystem::create_directory(folder.Path() / "gramwise.db");
    Start({Apple});
    testsupport::ExpectNoModal([&] { window->Dispatch(CmNutrients); });
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string text = messages.Texts().front();
    // Searching backwards from position 0 can match at the start alone, so this tests for a
    // prefix.
    EXPECT_EQ(text.rfind("Cannot read the nutrients: ", 0), 0u) << text;
    EXPECT_NE(text.find((folder.Path() / "gramwise.db").string()), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "gramwise.db"));
}

TEST_F(NutrientsCommandsTest, WithNoFoodNutrientsSaysToChooseOne) {
    Start({});
    testsupport::ExpectNoModal([&] { window->Dispatch(CmNutrients); });
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{MsgNutrientsNoFood});
}

TEST_F(NutrientsCommandsTest, NutrientTotalsShowsTheDataFilesTotalsAndMakesNoDatabase) {
    nutrition::NutrientValues totals;
    totals.Calories = 211;
    totals.Fat = nutrition::Real48::FromDouble(12.5);
    totals.Cholesterol = 30;
    // These totals go into the window's state, where the function given in Attach finds them.
    // Calories and fat come from there, while protein could come from the database alone.
    Start({Apple}, totals);
    QString calories;
    QString fat;
    QString protein;
    {
        auto answer =
            testsupport::AnswerModalTitled<QDialog>("Nutrient Totals", [&](QDialog& dialog) {
                calories = Edit(dialog, NutrientFieldBase + 208)->text();
                fat = Edit(dialog, NutrientFieldBase + 204)->text();
                protein = Edit(dialog, NutrientFieldBase + Protein)->text();
                platform::FindControlAs<QPushButton>(&dialog, IdTotalsClose)->click();
            });
        window->Dispatch(CmNutrientTotals);
        EXPECT_TRUE(answer.Answered());
        EXPECT_FALSE(answer.LeftOpen());
    }
    EXPECT_EQ(calories, "211");
    EXPECT_EQ(fat, "12.5");
    // No extras were ever written with these totals.
    EXPECT_EQ(protein, "not known");
    // Showing totals is a read, and a read must not leave an empty database behind.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "gramwise.db"));
    EXPECT_TRUE(messages.Texts().empty());
}

} // namespace
