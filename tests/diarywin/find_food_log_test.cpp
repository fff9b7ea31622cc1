// Find Food's Log to Diary on a real main window with the reference file the
// build makes: the chosen reference food is logged under its full name and
// number with its values for one of its measure, in the amount chosen.
#include "diary_fixture.h"

#include "findfood/attach_find_food.h"
#include "findfood/find_food_window.h"
#include "resources/find_food_dialog.h"

#include "diary/entry_values.h"

#include <QComboBox>
#include <QListWidget>

#include <filesystem>

namespace {

using namespace resources;

// The reference database the build leaves in its output folder. The tests link to it instead of
// copying it, so the figures they expect are those of the foods in that file.
const std::filesystem::path BuiltReference =
    std::filesystem::path(GRAMWISE_DIST_DIR) / "reference.db";

class FindFoodLogTest : public DiaryFixture {
protected:
    // Find Food is handed what AttachDiary returns, so the diary has to be attached first. The
    // goals lambda captures this and so reads the member when it is called, not when the window is
    // attached.
    void Attach(mainwin::MainWindow& main) override {
        nutrientswin::AttachNutrients(main);
        findfood::AttachFindFood(main, diarywin::AttachDiary(main, [this] { return goals; }));
    }

    // Starts the main window and opens Find Food on it. The link has to stand in the test's folder
    // before Start, so that the reference file is there from the moment the window exists.
    // Creating it a second time in one folder throws, so a test calls this once. The result may be
    // null, which the callers check before using it.
    findfood::FindFoodWindow* FindFood() {
        std::filesystem::create_symlink(BuiltReference, folder.Path() / "reference.db");
        Start({testsupport::Food("Apple", 52, 0.2, 0)});
        window->Dispatch(CmFindFood);
        auto* found = window->findChild<findfood::FindFoodWindow*>();
        EXPECT_NE(found, nullptr);
        return found;
    }

    // Chooses the first food found for text, its measure measure and the
    // amount amount.
    static void Choose(findfood::FindFoodWindow& find, const char* text, const char* start,
                       const char* measure, const char* amount) {
        // The rows are read straight after the text is set, with no wait between, so the search
        // must have filled the list by the time setText returns.
        Edit(find, IdFindText)->setText(text);
        auto* results = platform::FindControlAs<QListWidget>(&find, IdFindResults);
        for (int row = 0; row < results->count(); ++row) {
            if (results->item(row)->text().startsWith(start)) {
                results->setCurrentRow(row);
                break;
            }
        }
        QComboBox* measures = Combo(find, IdFindMeasure);
        // findText gives -1 for a measure the food does not have, and setting that index would
        // clear the choice rather than fail.
        ASSERT_GE(measures->findText(measure), 0) << measure;
        measures->setCurrentIndex(measures->findText(measure));
        Edit(find, IdFindAmount)->setText(amount);
    }
};

TEST_F(FindFoodLogTest, TheChosenReferenceFoodIsLoggedWithItsFullNameNumberAndMeasure) {
    findfood::FindFoodWindow* find = FindFood();
    ASSERT_NE(find, nullptr);
    Choose(*find, "emu ground cooked", "Emu, ground, cooked, pan-broiled (",
           "1 serving ( 3 oz ) (85 g)", "2");
    QString amount;
    {
        // The answer has to be in place before Log is pressed, because the modal dialog runs
        // inside that press. The amount is copied out while the dialog is still open.
        auto answer = testsupport::AnswerModalTitled<QDialog>("Log Food", [&](QDialog& dialog) {
            amount = Edit(dialog, IdAmountValue)->text();
            Edit(dialog, IdAmountDate)->setText("2027-03-01");
            Press(dialog, IdAmountOk);
        });
        Press(*find, IdFindLog);
        EXPECT_TRUE(answer.Answered());
    }
    EXPECT_EQ(amount, "2");
    const auto stored = Stored("2027-03-01");
    ASSERT_EQ(stored.size(), 1u);
    const diary::Entry& entry = stored[0];
    EXPECT_EQ(entry.Name, "Emu, ground, cooked, pan-broiled");
    EXPECT_EQ(entry.Food.Ndb, 5622);
    // Weights are kept in milligrams and amounts in thousandths, so the 85 g measure is 85'000 and
    // two servings are 2000.
    EXPECT_EQ(entry.Food.ServingGrams, 85'000);
    EXPECT_EQ(entry.Eaten, (diary::Amount{2000, diary::AmountUnit::Servings}));
    // The source's values per 100 g times 85 g, each rounded once: 163 kcal,
    // 4.65 g fat, 87 mg cholesterol, 28.43 g protein.
    EXPECT_EQ(diary::PerServingOf(entry.Food, 208), 138'550);
    // Halves round up here: 4.65 x 0.85 is 3.9525 g, kept as 3'953, and 28.43 x 0.85 is 24.1655 g,
    // kept as 24'166.
    EXPECT_EQ(diary::PerServingOf(entry.Food, 204), 3'953);
    EXPECT_EQ(diary::PerServingOf(entry.Food, 601), 73'950);
    EXPECT_EQ(diary::PerServingOf(entry.Food, 203), 24'166);
    // The food list and the running totals are left as they were.
    EXPECT_EQ(window->Table().Foods().Count(), 1);
    EXPECT_EQ(state->Totals, nutrition::NutrientValues{});
}

TEST_F(FindFoodLogTest, GramsAreLoggedAsGramsOfAHundredGramServing) {
    findfood::FindFoodWindow* find = FindFood();
    ASSERT_NE(find, nullptr);
    Choose(*find, "emu ground cooked", "Emu, ground, cooked, pan-broiled (", "grams", "50");
    QString unit;
    {
        auto answer = testsupport::AnswerModalTitled<QDialog>("Log Food", [&](QDialog& dialog) {
            unit = Combo(dialog, IdAmountUnit)->currentText();
            Edit(dialog, IdAmountDate)->setText("2027-03-01");
            Press(dialog, IdAmountOk);
        });
        Press(*find, IdFindLog);
    }
    EXPECT_EQ(unit, "grams");
    const auto stored = Stored("2027-03-01");
    ASSERT_EQ(stored.size(), 1u);
    // Grams have no measure of their own to weigh, so the entry takes 100 g as its serving and the
    // 50 stays an amount in grams.
    EXPECT_EQ(stored[0].Food.ServingGrams, 100'000);
    EXPECT_EQ(stored[0].Eaten, (diary::Amount{50'000, diary::AmountUnit::Grams}));
    // Half of the 163 kcal in 100 g is 81.5 kcal, or 81'500 thousandths.
    EXPECT_EQ(diary::ValueOf(stored[0], 208), 81'500);
}

TEST_F(FindFoodLogTest, WithoutAReferenceFoodChosenNothingIsLogged) {
    findfood::FindFoodWindow* find = FindFood();
    ASSERT_NE(find, nullptr);
    testsupport::ExpectNoModal([&] { Press(*find, IdFindLog); });
    // The refusal arrives as a message that the fixture collects, and no Log Food dialog opens
    // before it.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{MsgFindNoChoice}));
    EXPECT_TRUE(Stored(diary::DateText(diary::Today()).c_str()).empty());
}

} // namespace
