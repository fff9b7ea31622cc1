// The Nutrient Totals window's marks as the eye and a screen reader get
// them: a text beside the unit and the field's name and description, against goals
// given to the window and against the goals file the Food List menu's
// command reads each time.
#include "main_window_fixture.h"

#include "data_file_totals.h"

#include "goalstore/goals_store.h"
#include "modal_answer.h"
#include "nutrientswin/food_nutrients.h"
#include "nutrientswin/nutrient_totals_window.h"
#include "nutrientswin/nutrients_commands.h"
#include "platform/window/scroll_group.h"
#include "resources/command_ids.h"
#include "resources/nutrients_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include <string>

namespace nutrientswin {
namespace {

using namespace resources;

constexpr const char* Under = "\u25BC under";
constexpr const char* Over = "\u25B2 over";

// A field's mark as shown: the text on the field's line right of it, past
// its unit; empty when there is none.
std::string MarkBeside(const QWidget& window, int nutrient) {
    const auto* field = platform::FindControlAs<QLineEdit>(&window, NutrientFieldBase + nutrient);
    if (field == nullptr) {
        return "no field";
    }
    std::string mark;
    for (const QLabel* label : field->parentWidget()->findChildren<QLabel*>()) {
        const bool sameLine = label->geometry().center().y() > field->geometry().top() &&
                              label->geometry().center().y() < field->geometry().bottom();
        const QString text = label->text();
        if (sameLine && label->x() > field->geometry().right() && text != "g" && text != "mg" &&
            text != "kcal") {
            mark += text.toStdString();
        }
    }
    return mark;
}

std::string Spoken(const QWidget& window, int nutrient) {
    const auto* field = platform::FindControlAs<QLineEdit>(&window, NutrientFieldBase + nutrient);
    return field != nullptr ? field->accessibleDescription().toStdString() : "no field";
}

std::string Named(const QWidget& window, int nutrient) {
    const auto* field = platform::FindControlAs<QLineEdit>(&window, NutrientFieldBase + nutrient);
    return field != nullptr ? field->accessibleName().toStdString() : "no field";
}

TEST(NutrientTotalsMarks, UnderAndOverAreShownBesideTheUnitAndSpokenAtAndWithinAreNot) {
    goals::DailyGoals goals;
    goals.Calories = 2000;
    goals.Cholesterol = 300;
    goals.Nutrients = {{203, {50'000, {}}}, {307, {{}, 2'300'000}}, {291, {28'000, {}}}};
    const userdb::Answer<userdb::ExtraTotals> extras{
        userdb::ExtraTotals::Kept(2, {{203, 12'500, 2}, {307, 2'400'000, 1}, {291, 10'000, 1}}),
        std::nullopt};
    NutrientTotalsWindow window(nullptr, [&] {
        return NutrientTotalsWindow::Reading{DataFile(2001, 20, 300), extras, goals};
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    struct Row {
        int Nutrient;
        const char* Mark;
        const char* Spoken;
        const char* Name;
    };
    const Row rows[] = {
        {203, Under, "Protein 12.50 g, under the goal of at least 50.00 g",
         "Protein g, under the goal of at least 50.00 g"},
        {307, Over, "Sodium, Na at least 2400 mg, over the goal of at most 2300 mg",
         "Sodium, Na mg, over the goal of at most 2300 mg"},
        {208, Over, "Energy 2001 kcal, over the goal of 2000 kcal",
         "Energy kcal, over the goal of 2000 kcal"},
        // At the goal, an "at least" sum below its least, and no goal.
        {601, "", "", "Cholesterol mg"},
        {291, "", "", "Fiber, total dietary g"},
        {204, "", "", "Total lipid (fat) g"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MarkBeside(window, row.Nutrient), row.Mark) << row.Nutrient;
        EXPECT_EQ(Spoken(window, row.Nutrient), row.Spoken) << row.Nutrient;
        EXPECT_EQ(Named(window, row.Nutrient), row.Name) << row.Nutrient;
    }
    // The mark is whole, beside its value.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text() == Under || label->text() == Over) {
            EXPECT_GE(label->width(), label->sizeHint().width());
        }
    }

    // New goals are shown at the next Refresh.
    goals.Nutrients.at(203).Least = 12'500;
    goals.Calories = 0;
    window.Refresh();
    EXPECT_EQ(MarkBeside(window, 203), "");
    EXPECT_EQ(Spoken(window, 203), "");
    EXPECT_EQ(Named(window, 203), "Protein g");
    EXPECT_EQ(MarkBeside(window, 208), "");
    EXPECT_EQ(Named(window, 208), "Energy kcal");
    EXPECT_EQ(MarkBeside(window, 307), Over);
}

class TotalsMarksCommandTest : public MainWindowFixture {
protected:
    void Attach(mainwin::MainWindow& main) override {
        AttachNutrients(main);
        AttachNutrientsCommands(
            main, [&main] { return main.State().Totals; }, GoalsFile());
    }

    QString GoalsFile() const {
        return QFile::decodeName((folder.Path() / "config" / "goals.conf").c_str());
    }

    void KeepCalories(int calories) {
        goals::DailyGoals goals;
        goals.Calories = calories;
        ASSERT_TRUE(goalstore::SaveGoals(goals, GoalsFile()));
    }
};

TEST_F(TotalsMarksCommandTest, TheCommandMarksByTheGoalsFileReadAgainAtEachRefresh) {
    KeepCalories(2400);
    Start({}, DataFile(2450, 0, 0));
    std::string before;
    std::string after;
    {
        auto answer =
            testsupport::AnswerModalTitled<QDialog>("Nutrient Totals", [&](QDialog& dialog) {
                auto& shown = dynamic_cast<NutrientTotalsWindow&>(dialog);
                before = Spoken(shown, 208);
                // Daily Goals kept new goals while the window was open.
                KeepCalories(2500);
                shown.Refresh();
                after = Spoken(shown, 208);
                shown.reject();
            });
        window->Dispatch(CmNutrientTotals);
        EXPECT_TRUE(answer.Answered());
    }
    EXPECT_EQ(before, "Energy 2450 kcal, over the goal of 2400 kcal");
    EXPECT_EQ(after, "");
}

// Goals that Daily Goals could not write are in use all the same: the
// window marks by them, not by what the file still says.
TEST_F(TotalsMarksCommandTest, TheGoalsInUseMarkEvenWhenTheirFileCouldNotBeWritten) {
    KeepCalories(2400);
    Start({}, DataFile(2450, 0, 0));
    goals::DailyGoals inUse;
    inUse.Calories = 2500;
    goalstore::UseGoals(inUse, GoalsFile());
    std::string spoken;
    {
        auto answer =
            testsupport::AnswerModalTitled<QDialog>("Nutrient Totals", [&](QDialog& dialog) {
                spoken = Spoken(dynamic_cast<NutrientTotalsWindow&>(dialog), 208);
                dialog.reject();
            });
        window->Dispatch(CmNutrientTotals);
        EXPECT_TRUE(answer.Answered());
    }
    EXPECT_EQ(spoken, "");
    EXPECT_EQ(goalstore::LoadGoals(GoalsFile()).Calories, 2400);
}

} // namespace
} // namespace nutrientswin
