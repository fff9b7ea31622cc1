// Daily Goals from the Planner menu of the program's own main window: a
// least and a most for any nutrient, page by page, kept in the test's own
// goals file and read back; bad bounds refused on their page.
#include "planner_fixture.h"

#include "goalstore/goals_store.h"
#include "modal_answer.h"
#include "planner/goals_dialog.h"
#include "resources/command_ids.h"
#include "resources/goals_dialog.h"
#include "resources/week_summary_strings.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <functional>

namespace {

using namespace resources;

// Nutrient numbers, used the same way in three places: added to a base they give a field's control
// id, they end the key in the goals file, and they index the loaded map of goals.
constexpr int Protein = 203;
constexpr int Sodium = 307;
constexpr int Zinc = 309;

// Finds the field by its id, the base plus the nutrient's number. The result is null where the
// dialog has no such field, as for 208, so callers can test for absence too.
QLineEdit* Least(const QWidget& dialog, int nutrient) {
    return platform::FindControlAs<QLineEdit>(&dialog, GoalLeastBase + nutrient);
}

QLineEdit* Most(const QWidget& dialog, int nutrient) {
    return platform::FindControlAs<QLineEdit>(&dialog, GoalMostBase + nutrient);
}

// Replaces the field's text through key events, as a user would. The assertion for a null field
// leaves only this helper; the calling test goes on.
void Type(QLineEdit* field, const char* text) {
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    // Deleting is a step of its own because typing an empty text sends no keys at all: Type(field,
    // "") is how the tests empty a field.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, QString::fromUtf8(text));
}

// Changes the page by its title. A title that is not in the list gives index -1 and fails here,
// before the chooser is touched.
void Choose(QWidget& dialog, const char* title) {
    auto* chooser = platform::FindControlAs<QComboBox>(&dialog, IdGoalsGroup);
    const int index = chooser->findText(QString::fromLatin1(title));
    ASSERT_GE(index, 0) << title;
    chooser->setCurrentIndex(index);
}

// Clicking OK does not always close the dialog: with a bad goal it stays up, so a test can mend
// the field and press again.
void PressOk(QWidget& dialog) {
    QTest::mouseClick(platform::FindControlAs<QPushButton>(&dialog, IdGoalsOk), Qt::LeftButton);
}

// A file that is missing or cannot be opened reads as empty, so tests that need to know whether
// the file exists ask QFile::exists.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Points XDG_CONFIG_HOME into the test's temporary folder before a test calls Start, so that the
// goals the program reads and writes are those of GoalsFile().
class DailyGoalsTest : public PlannerFixture {
protected:
    // The goals of the test, never the user's.
    void SetUp() override { qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config())); }
    // The base class tears down first, while the variable still names the test's folder; unset
    // earlier, a late look at the goals would go to the real settings.
    void TearDown() override {
        PlannerFixture::TearDown();
        qunsetenv("XDG_CONFIG_HOME");
    }

    QString Config() const { return QFile::decodeName((folder.Path() / "config").c_str()); }
    // Has to match the path the program builds from XDG_CONFIG_HOME. Nothing here creates the
    // folder: a test that wants a file in place beforehand makes it itself.
    QString GoalsFile() const { return Config() + QStringLiteral("/gramwise/goals.conf"); }

    /// Opens Daily Goals and answers it with answer; true when it closed.
    bool Answer(const std::function<void(planner::GoalsDialog&)>& answer) {
        // The answer is armed before the command is sent, since the dialog is modal and the
        // callback has to run while it is up. The callback must also close it, with an accepted OK
        // or reject(), or the result is false.
        const testsupport::ModalAnswer modal = testsupport::AnswerModal<planner::GoalsDialog>(
            [&](planner::GoalsDialog& dialog) { answer(dialog); });
        window->Dispatch(CmDailyGoals);
        return modal.Answered() && !modal.LeftOpen();
    }
};

// Bounds travel from typed text to file, from file to numbers and from there back to text. Each
// form differs: "60.5" is kept as 60.5, read as 60'500 and shown as "60.50".
TEST_F(DailyGoalsTest, GoalsForProteinAndSodiumAreKeptInTheGoalsFileAndReadBack) {
    Start({});
    EXPECT_TRUE(Answer([](planner::GoalsDialog& dialog) {
        // The food label's page first, with its Daily Values.
        EXPECT_EQ(dialog.Page(), 0);
        EXPECT_EQ(platform::FindControlAs<QComboBox>(&dialog, IdGoalsGroup)->currentText(),
                  "Food label");
        // Without a goals file the fields start from defaults: protein has only a least, sodium
        // has a most.
        EXPECT_EQ(Least(dialog, Protein)->text(), "50.00");
        EXPECT_EQ(Most(dialog, Protein)->text(), "");
        EXPECT_EQ(Most(dialog, Sodium)->text(), "2300");
        EXPECT_EQ(Least(dialog, Protein)->accessibleName(), "Protein, at least a day (g)");
        EXPECT_EQ(Most(dialog, Sodium)->accessibleName(), "Sodium, Na, at most a day (mg)");
        // Calories and cholesterol have their own fields above.
        EXPECT_EQ(Least(dialog, 208), nullptr);
        EXPECT_EQ(Most(dialog, 601), nullptr);
        Type(Least(dialog, Protein), "60.5");
        // The blanks around the number are part of the test: they survive a change of page as
        // typed, but the file gets a plain 500.
        Type(Least(dialog, Sodium), " 500 ");
        // The same nutrient on its group's page shows what was typed.
        Choose(dialog, "Minerals");
        EXPECT_EQ(Least(dialog, Sodium)->text(), " 500 ");
        Type(Most(dialog, Sodium), "1500");
        Type(Least(dialog, Zinc), "11");
        // Protein is on this page and on the label page. Emptying it here must show there as well,
        // rather than bring back the default of 50.00; then it is typed anew for the file.
        Choose(dialog, "Energy and main parts");
        Type(Least(dialog, Protein), "");
        Type(Most(dialog, Protein), "");
        Choose(dialog, "Food label");
        EXPECT_EQ(Least(dialog, Protein)->text(), "");
        Type(Least(dialog, Protein), "60.5");
        PressOk(dialog);
    }));
    const QByteArray kept = Bytes(GoalsFile());
    // Each bound is a key below Least or Most, and the settings format writes the separator as a
    // backslash, doubled here only for the C++ literal.
    EXPECT_TRUE(kept.contains("Least\\203=60.5\n")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("Least\\307=500\n")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("Most\\307=1500\n")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("Least\\309=11\n")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("Calories=2000\n")) << kept.toStdString();
    // The Daily Values left as they were take no key.
    EXPECT_FALSE(kept.contains("\\291=")) << kept.toStdString();

    // Loaded bounds are whole thousandths of the nutrient's unit, so 60.5 becomes 60'500 and 1500
    // becomes 1'500'000. An empty bound has no value, which is not the same as zero.
    const goals::NutrientGoals read = goalstore::LoadGoals(GoalsFile()).Nutrients;
    EXPECT_EQ(read.at(Protein), (goals::NutrientGoal{60'500, {}}));
    EXPECT_EQ(read.at(Sodium), (goals::NutrientGoal{500'000, 1'500'000}));
    EXPECT_EQ(read.at(Zinc), (goals::NutrientGoal{11'000, {}}));
    // No key was written for 291, yet it has a goal: loading fills in the default where the file
    // is silent.
    EXPECT_EQ(read.at(291), (goals::NutrientGoal{28'000, {}}));

    // The dialog shows them again, in each nutrient's decimals.
    EXPECT_TRUE(Answer([](planner::GoalsDialog& dialog) {
        EXPECT_EQ(Least(dialog, Protein)->text(), "60.50");
        EXPECT_EQ(Least(dialog, Sodium)->text(), "500");
        EXPECT_EQ(Most(dialog, Sodium)->text(), "1500");
        Choose(dialog, "Minerals");
        EXPECT_EQ(Least(dialog, Zinc)->text(), "11.00");
        dialog.reject();
    }));
}

TEST_F(DailyGoalsTest, TabWalksTheThreeGoalsThePageAndItsFieldsThenTheButtons) {
    Start({});
    EXPECT_TRUE(Answer([](planner::GoalsDialog& dialog) {
        const std::vector<int> order = testsupport::TabOrder(dialog);
        // Six controls are compared from the front and two from the back. With fewer than eight
        // the ranges would overlap or run past the ends of the vector.
        ASSERT_GE(order.size(), 8u);
        // Fat is the label page's first nutrient that takes bounds.
        EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 6),
                  (std::vector<int>{IdGoalCalories, IdGoalPercentFat, IdGoalCholesterol,
                                    IdGoalsGroup, GoalLeastBase + 204, GoalMostBase + 204}));
        EXPECT_EQ(std::vector<int>(order.end() - 2, order.end()),
                  (std::vector<int>{IdGoalsOk, IdGoalsCancel}));
        // The keyboard starts in the first field of the walk, the calories.
        EXPECT_EQ(dialog.focusWidget(), &dialog.Field(0));
        dialog.reject();
    }));
}

TEST_F(DailyGoalsTest, EveryRowOfEveryPageShowsWhole) {
    Start({});
    EXPECT_TRUE(Answer([](planner::GoalsDialog& dialog) {
        // The shared helper gets the ids of the page chooser and of the values area, and an
        // eight-character sample text to measure with.
        testsupport::ExpectScrollRowsWhole(dialog, IdGoalsGroup, IdGoalsValues, "9999.999");
        dialog.reject();
    }));
}

TEST_F(DailyGoalsTest, ABadBoundIsRefusedOnItsOwnPageAndNothingIsKept) {
    Start({});
    testsupport::MessageRecorder messages;
    struct Bad {
        const char* Text;
        bool Most;
    };
    // Zinc shows two decimals.
    const Bad bads[] = {{"abc", false}, {"-1", false},  {"1.234", true},
                        {"+2", true},   {"1,5", false}, {"1e3", true}};
    // The position of "Minerals" in the chooser, counted from 0, as Page() reports it.
    const int minerals = 2;
    // Collects the texts that were not turned down properly, so it has to stay empty; a failure
    // then lists every such text at once.
    std::vector<std::string> refused;
    EXPECT_TRUE(Answer([&](planner::GoalsDialog& dialog) {
        for (const Bad& bad : bads) {
            Choose(dialog, "Minerals");
            Type(bad.Most ? Most(dialog, Zinc) : Least(dialog, Zinc), bad.Text);
            // Leaves the page with the bad bound before OK, so the dialog has to find its way back
            // to that page by itself.
            Choose(dialog, "Food label");
            PressOk(dialog);
            // The field is looked up again because the page has changed twice since the text was
            // typed.
            QLineEdit* field = bad.Most ? Most(dialog, Zinc) : Least(dialog, Zinc);
            // A proper refusal keeps the dialog open, turns to the bound's page, and puts the
            // focus in its field with the whole bad text selected, ready to be overtyped.
            const bool mended = dialog.isVisible() && dialog.Page() == minerals &&
                                field != nullptr && dialog.focusWidget() == field &&
                                field->selectedText() == QString::fromLatin1(bad.Text);
            if (!mended) {
                refused.push_back(bad.Text);
            }
            // Empties the bad bound, or it would still be there to be refused in the next round.
            Type(field, "");
        }
        dialog.reject();
    }));
    EXPECT_EQ(refused, std::vector<std::string>{}) << "not refused on their page with the focus";
    // One message for each bad text. The count is asserted before the loop, which would pass
    // without checking anything if no message had come.
    ASSERT_EQ(messages.Texts().size(), std::size(bads));
    for (const platform::Message& message : messages.Messages()) {
        EXPECT_EQ(message.Text.toStdString(), MsgGoalBoundError);
        EXPECT_EQ(message.Caption, "Error");
    }
    EXPECT_FALSE(QFile::exists(GoalsFile()));
}

TEST_F(DailyGoalsTest, ALeastAboveTheMostIsRefusedAndTheFixedGoalsAreKept) {
    Start({});
    testsupport::MessageRecorder messages;
    bool refused = false;
    EXPECT_TRUE(Answer([&](planner::GoalsDialog& dialog) {
        Type(Least(dialog, Protein), "80");
        Type(Most(dialog, Protein), "79.99");
        // A bad goal of the three is told first.
        Type(&dialog.Field(1), "101");
        // Two things are wrong at this point, the 101 percent and the least above the most, but
        // this OK reports only the first. The second message has to wait until the percentage is
        // mended.
        PressOk(dialog);
        Type(&dialog.Field(1), "30");
        PressOk(dialog);
        // Noted while the dialog is up, since the next OK closes it.
        refused = dialog.isVisible() && dialog.focusWidget() == Least(dialog, Protein) &&
                  Least(dialog, Protein)->selectedText() == "80";
        // A least equal to the most is allowed: 80 and 80 pass where 80 and 79.99 did not.
        Type(Most(dialog, Protein), "80");
        PressOk(dialog);
    }));
    EXPECT_TRUE(refused);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{MsgGoalOutOfRange, MsgGoalLeastAboveMost}));
    EXPECT_EQ(goalstore::LoadGoals(GoalsFile()).Nutrients.at(Protein),
              (goals::NutrientGoal{80'000, 80'000}));
}

TEST_F(DailyGoalsTest, OkOnGoalsLeftAsTheyWereLeavesTheFileAsItWas) {
    // A file as a user might write it by hand, in an order and form that
    // the settings writer would not keep.
    QDir().mkpath(Config() + "/gramwise");
    // The comment line, the blanks around the equals sign, the slash in the key and the foreign
    // group would not all survive a rewrite, so equal bytes at the end show that nothing was
    // written.
    const QByteArray hand = "; my goals\n[Goals]\nMost/307 = 1800\nCholesterol=250\n"
                            "Calories=1800\n\n[Other]\nkept=yes\n";
    {
        // The inner block closes the file, and so flushes it, before the program starts and reads
        // it.
        QFile file(GoalsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(hand);
    }
    Start({});
    EXPECT_TRUE(Answer([](planner::GoalsDialog& dialog) {
        EXPECT_EQ(dialog.Field(0).text(), "1800");
        EXPECT_EQ(Most(dialog, Sodium)->text(), "1800");
        Choose(dialog, "Minerals");
        // Typing a bound and taking it out again leaves the goals equal to those loaded, and OK
        // must treat that as no change.
        Type(Least(dialog, Zinc), "8");
        Type(Least(dialog, Zinc), "");
        PressOk(dialog);
    }));
    EXPECT_EQ(Bytes(GoalsFile()), hand);
}

} // namespace
