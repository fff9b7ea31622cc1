// The running totals' extras on a real main window: Add, Subtract and Clear
// Totals count a food's values, Nutrient Totals shows them, and they come
// back after a restart only while the data file's totals are those they
// were written with.
#include "main_window_fixture.h"
#include "modal_answer.h"
#include "tests/nutrientswin/open_files.h"
#include "tests/nutrientswin/shipped_foods.h"

#include "nutrientswin/food_nutrients.h"
#include "nutrientswin/nutrients_commands.h"
#include "nutrition/text_forms.h"
#include "resources/command_ids.h"
#include "resources/nutrients_dialogs.h"

#include <QDialog>
#include <QLineEdit>

#include <filesystem>
#include <map>

namespace {

using namespace nutrientswin::testing;
using namespace resources;

// ShippedButter holds 0.1207 g protein and 91.306 mg sodium.

// Known to neither the reference nor the database.
const nutrition::FoodItem Apple = Food("Apple", 52, "0.2", 0);

class RunningExtrasTest : public MainWindowFixture {
protected:
    void Attach(mainwin::MainWindow& main) override {
        nutrientswin::AttachNutrients(main);
        nutrientswin::AttachNutrientsCommands(main, [&main] { return main.State().Totals; });
    }

    void StartWithReference(const std::vector<nutrition::FoodItem>& foods,
                            const nutrition::NutrientValues& totals = {}) {
        std::filesystem::create_symlink(BuiltReference, folder.Path() / "reference.db");
        Start(foods, totals);
    }

    /// Exit, then a new window on the same folder.
    void Restart() {
        window->close();
        ASSERT_TRUE(window->HasEnded());
        window.reset();
        state = mainwin::StartUp(folder.Path());
        ASSERT_NE(state, nullptr);
        window = std::make_unique<mainwin::MainWindow>(*state);
        Attach(*window);
        window->show();
    }

    void Choose(const nutrition::FoodItem& food) {
        for (int i = 0; i < state->Foods.Count(); ++i) {
            if (state->Foods.At(i) == food) {
                window->Table().ShowAtTop(i);
                return;
            }
        }
        ADD_FAILURE() << "not listed: " << food.Name();
    }

    void Command(int command, const nutrition::FoodItem& food) {
        Choose(food);
        window->Dispatch(command);
    }

    /// What Nutrient Totals shows for calories, protein and sodium, and the
    /// line that counts the foods.
    std::map<int, QString> Shown() {
        std::map<int, QString> shown;
        auto answer =
            testsupport::AnswerModalTitled<QDialog>("Nutrient Totals", [&](QDialog& dialog) {
                for (const int nutrient : {Kcal, Protein, Sodium}) {
                    auto* field =
                        platform::FindControlAs<QLineEdit>(&dialog, NutrientFieldBase + nutrient);
                    shown[nutrient] = field != nullptr ? field->text() : "(none)";
                }
                shown[0] = platform::FindControlAs<QLabel>(&dialog, IdTotalsFoods)->text();
                dialog.reject();
            });
        window->Dispatch(CmNutrientTotals);
        EXPECT_TRUE(answer.Answered());
        return shown;
    }
};

TEST_F(RunningExtrasTest, AddSubtractAndClearCountTheFoodsValues) {
    StartWithReference({ShippedButter, Apple});
    Command(CmAdd, ShippedButter);
    // A double click in the pane is an Add too.
    window->Dispatch(MsgPaneDoubleClick);
    // The sums are of the exact amounts: 2 x 91.306 mg is 183, not 2 x 91.
    EXPECT_EQ(
        Shown(),
        (std::map<int, QString>{
            {0, "The totals count 2 foods."}, {Kcal, "204"}, {Protein, "0.24"}, {Sodium, "183"}}));
    // The main window shows what it always showed.
    EXPECT_EQ(TotalsTexts().front(), "  204");

    Command(CmAdd, Apple);
    auto shown = Shown();
    EXPECT_EQ(shown[Protein], "at least 0.24");
    EXPECT_EQ(shown[Kcal], "256");

    Command(CmSubtract, Apple);
    Command(CmSubtract, ShippedButter);
    shown = Shown();
    EXPECT_EQ(shown[Protein], "0.12");
    EXPECT_EQ(shown[Sodium], "91");
    EXPECT_EQ(shown[0], "The totals count 1 food.");

    window->Dispatch(CmClearTotals);
    shown = Shown();
    EXPECT_EQ(shown[Kcal], "0");
    EXPECT_EQ(shown[Protein], "0.00");
    EXPECT_EQ(shown[0], "The totals count 0 foods.");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(RunningExtrasTest, TheTotalsComeBackAfterARestartWithoutOpeningTheDatabaseAtStart) {
    StartWithReference({ShippedButter, Apple});
    Command(CmAdd, ShippedButter);
    Command(CmAdd, ShippedButter);
    Command(CmAdd, Apple);
    Restart();
    EXPECT_FALSE(HasOpen("gramwise.db"));
    auto shown = Shown();
    EXPECT_EQ(shown[Kcal], "256");
    EXPECT_EQ(shown[Protein], "at least 0.24");
    EXPECT_EQ(shown[Sodium], "at least 183");

    // Counted on after the restart, and kept again at the next.
    Command(CmSubtract, Apple);
    Restart();
    shown = Shown();
    EXPECT_EQ(shown[Protein], "0.24");
    EXPECT_EQ(shown[Sodium], "183");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(RunningExtrasTest, FoodsWithNoValuesBeyondTheThreeMakeNoDatabase) {
    Start({Apple});
    Command(CmAdd, Apple);
    EXPECT_EQ(Shown()[Protein], "at least 0.00");
    Restart();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "gramwise.db"));
    EXPECT_EQ(Shown()[Protein], "not known");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(RunningExtrasTest, ADataFileWhoseTotalsDifferLeavesTheExtrasNotKnownUntilClear) {
    StartWithReference({ShippedButter});
    Command(CmAdd, ShippedButter);
    Restart();
    ASSERT_EQ(Shown()[Protein], "0.12");
    window.reset();
    // Another copy of the program added a food to the data file's totals.
    nutrition::NutrientValues otherTotals;
    otherTotals.Calories = 204;
    otherTotals.Fat = nutrition::TextToReal("23.0").Value;
    otherTotals.Cholesterol = 62;
    folder.WriteDataFile({ShippedButter}, otherTotals);
    state = mainwin::StartUp(folder.Path());
    ASSERT_NE(state, nullptr);
    window = std::make_unique<mainwin::MainWindow>(*state);
    Attach(*window);
    window->show();

    EXPECT_EQ(Shown()[Protein], "not known");
    Command(CmAdd, ShippedButter);
    auto shown = Shown();
    EXPECT_EQ(shown[Kcal], "306");
    EXPECT_EQ(shown[Protein], "not known");
    EXPECT_EQ(shown[0], QString::fromUtf8(TotalsFoodsNotKnown));

    window->Dispatch(CmClearTotals);
    Command(CmAdd, ShippedButter);
    EXPECT_EQ(Shown()[Protein], "0.12");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(RunningExtrasTest, ADatabaseThatCannotBeReadShowsNoBoxOnAddAndIsNamedByNutrientTotals) {
    std::filesystem::create_directory(folder.Path() / "gramwise.db");
    StartWithReference({ShippedButter});
    testsupport::ExpectNoModal([&] { Command(CmAdd, ShippedButter); });
    window->Dispatch(CmSubtract);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(TotalsTexts().front(), "    0");

    EXPECT_EQ(Shown()[Protein], "not known");
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts().front().find((folder.Path() / "gramwise.db").string()),
              std::string::npos)
        << messages.Texts().front();
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "gramwise.db"));
}

} // namespace
