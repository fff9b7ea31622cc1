// The Nutrients dialog and the Nutrient Totals window, driven as a user
// drives them: pages chosen in the drop-down, values typed, OK pressed.
#include "nutrientswin/food_nutrients.h"
#include "nutrientswin/nutrient_totals_window.h"
#include "nutrientswin/nutrients_dialog.h"

#include "food_test_support.h"
#include "gui_test_support.h"
#include "platform/window/control_id.h"
#include "platform/window/scroll_group.h"
#include "resources/nutrients_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

#include <filesystem>

#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace nutrientswin {
namespace {

using namespace resources;

constexpr int Protein = 203;
constexpr int Sodium = 307;
constexpr int Zinc = 309;

QLineEdit* Field(const QWidget& dialog, int nutrient) {
    // A field's control id is the base plus the nutrient's number. The result is null when the
    // page shown has no such field, which the test for zinc on the label page relies on.
    return platform::FindControlAs<QLineEdit>(&dialog, NutrientFieldBase + nutrient);
}

// Sends key presses instead of calling setText, so the text passes through the field's own input
// handling as a user's would. The old text is selected and deleted first, so an empty text leaves
// the field blank. A failed ASSERT leaves this helper but not the test that called it.
void Type(QLineEdit* field, const char* text) {
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, QString::fromLatin1(text));
}

void Choose(QWidget& dialog, int chooserId, const char* title) {
    auto* chooser = platform::FindControlAs<QComboBox>(&dialog, chooserId);
    const int index = chooser->findText(QString::fromLatin1(title));
    // findText gives -1 for a title that is not in the list, and setting that index would clear
    // the choice instead of failing.
    ASSERT_GE(index, 0) << title;
    chooser->setCurrentIndex(index);
}

void PressOk(QWidget& dialog) {
    QTest::mouseClick(platform::FindControlAs<QPushButton>(&dialog, IdNutrientsOk), Qt::LeftButton);
}

// Stands in for the store behind the dialog: it records the extras of each call and replies with
// Answer, which means success unless a test sets a problem. The function from Keeper points back
// at this object, so it must outlive the dialog and must not be moved meanwhile.
struct Kept {
    std::vector<userdb::FoodExtras> Calls;
    userdb::Status Answer;
    NutrientsDialog::Keep Keeper() {
        return [this](const userdb::FoodExtras& extras) {
            Calls.push_back(extras);
            return Answer;
        };
    }
};

const nutrition::FoodItem Cheese = testsupport::Food("Cheddar", 403, 33.1, 105);

userdb::FoodExtras CheeseExtras() {
    userdb::FoodExtras extras;
    // In thousandths: the dialog shows 24900 as 24.9 and 621000 as 621. Ndb has no field, so it
    // must come back from OK as it went in.
    extras.Values = {{Protein, 24900}, {Sodium, 621000}};
    extras.ServingMilligrams = 28000;
    extras.Ndb = 1009;
    return extras;
}

// A dialog for Cheese on the screen, keeping into kept.
class ShownDialog : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.emplace(nullptr, Cheese, CheeseExtras(), kept.Keeper());
        dialog->show();
        // The focus checks need a window that is really on the screen, so a test does not start
        // before it is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*dialog));
    }

    // Members are destroyed in reverse order, so the dialog goes first, while the recorder and the
    // keeper it calls still exist.
    testsupport::MessageRecorder messages;
    Kept kept;
    std::optional<NutrientsDialog> dialog;
};

TEST(NutrientsDialog, ShowsTheLabelSetWithTheFoodsValuesAndTheDataFilesThreeFixed) {
    Kept kept;
    NutrientsDialog dialog(nullptr, Cheese, CheeseExtras(), kept.Keeper());
    EXPECT_EQ(dialog.windowTitle(), "Nutrients");
    EXPECT_EQ(platform::FindControlAs<QLabel>(&dialog, IdNutrientsFood)->text(), "Cheddar");
    EXPECT_EQ(platform::FindControlAs<QLineEdit>(&dialog, IdNutrientsServing)->text(), "28");
    EXPECT_EQ(platform::FindControlAs<QComboBox>(&dialog, IdNutrientsGroup)->currentText(),
              "Food label");
    EXPECT_EQ(Field(dialog, Protein)->text(), "24.9");
    EXPECT_EQ(Field(dialog, Sodium)->text(), "621");
    // Nutrient 291 is on the label page but has no value in the extras, so its field is there and
    // blank.
    EXPECT_EQ(Field(dialog, 291)->text(), "");
    // Calories and fat come from the food itself, not from the extras, and so cannot be edited
    // here.
    EXPECT_EQ(Field(dialog, 208)->text(), "403");
    EXPECT_EQ(Field(dialog, 204)->text(), "33.1");
    EXPECT_TRUE(Field(dialog, 208)->isReadOnly());
    EXPECT_FALSE(Field(dialog, Protein)->isReadOnly());
    EXPECT_EQ(Field(dialog, Sodium)->accessibleName(), "Sodium, Na mg");
    EXPECT_EQ(Field(dialog, Zinc), nullptr) << "minerals are a page of their own";
}

TEST_F(ShownDialog, ValuesTypedOnEveryPageAreKeptTogetherAndBlankIsNotKnown) {
    Type(Field(*dialog, Protein), "25.125");
    Type(Field(*dialog, Sodium), "");
    // Changing the page takes the label fields away, so what was typed in them has to be
    // remembered for OK.
    Choose(*dialog, IdNutrientsGroup, "Minerals");
    Type(Field(*dialog, Zinc), "3.11");
    Type(platform::FindControlAs<QLineEdit>(&*dialog, IdNutrientsServing), "30.5");
    PressOk(*dialog);
    ASSERT_EQ(kept.Calls.size(), 1u);
    userdb::FoodExtras expected;
    // Sodium was blanked, so it has no entry at all instead of a zero. Calories and fat are shown
    // on the label page but are not handed over with the extras.
    expected.Values = {{Protein, 25125}, {Zinc, 3110}};
    expected.ServingMilligrams = 30500;
    expected.Ndb = 1009;
    EXPECT_EQ(kept.Calls.front(), expected);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(ShownDialog, ABadValueOnAnotherPageIsShownWithTheFocusInIt) {
    Choose(*dialog, IdNutrientsGroup, "Minerals");
    Type(Field(*dialog, Zinc), "3,5");
    // Leaving the bad page first means that OK has to find the error on a page not shown and bring
    // that page back.
    Choose(*dialog, IdNutrientsGroup, "Food label");
    PressOk(*dialog);
    EXPECT_TRUE(kept.Calls.empty());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"There is an error with one of the number fields."});
    EXPECT_EQ(platform::FindControlAs<QComboBox>(&*dialog, IdNutrientsGroup)->currentText(),
              "Minerals");
    EXPECT_EQ(QApplication::focusWidget(), Field(*dialog, Zinc));
    // The refused text is selected whole, so the next key typed replaces it.
    EXPECT_EQ(Field(*dialog, Zinc)->selectedText(), "3,5");
    EXPECT_TRUE(dialog->isVisible());

    // Put right, the same OK goes through.
    Type(Field(*dialog, Zinc), "3.5");
    PressOk(*dialog);
    ASSERT_EQ(kept.Calls.size(), 1u);
    EXPECT_EQ(kept.Calls.front().ValueOf(Zinc), 3500);
}

TEST_F(ShownDialog, ABadServingWeightIsRefusedInPlace) {
    auto* serving = platform::FindControlAs<QLineEdit>(&*dialog, IdNutrientsServing);
    Type(serving, "-4");
    // The focus is moved away first; otherwise finding it in the serving field would not show that
    // OK put it there.
    Field(*dialog, Protein)->setFocus();
    PressOk(*dialog);
    EXPECT_TRUE(kept.Calls.empty());
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), serving);
}

// Long names ("Fatty acids, total monounsaturated") and units with a hint
// beside them must show whole, at the dialog's own font.
TEST_F(ShownDialog, EveryRowOfEveryPageShowsWhole) {
    testsupport::ExpectScrollRowsWhole(*dialog, IdNutrientsGroup, IdNutrientsValues, "999999.999");
}

TEST(NutrientsDialog, WhenTheValuesCannotBeKeptTheUserIsToldAndTheDialogStays) {
    testsupport::MessageRecorder messages;
    Kept kept;
    // The message is made of the dialog's opening words, the file's path and this text. A full
    // disk is no reason to go back to a backup, so none is mentioned.
    kept.Answer = userdb::Problem{userdb::ProblemKind::Full, "/data/gramwise.db",
                                  "cannot be written: the disk is full"};
    NutrientsDialog dialog(nullptr, Cheese, CheeseExtras(), kept.Keeper());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    PressOk(dialog);
    // The keeper was asked once and refused; the dialog neither tries again by itself nor closes,
    // so the typed values are not lost.
    EXPECT_EQ(kept.Calls.size(), 1u);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Cannot keep the nutrients: /data/gramwise.db cannot be "
                                       "written: the disk is full"});
    EXPECT_TRUE(dialog.isVisible());
}

TEST(NutrientTotalsWindow, ShowsEveryPageOfTheTotalsReadOnlyAndReadsThemAgain) {
    nutrition::NutrientValues totals = Cheese.Values();
    userdb::Answer<userdb::ExtraTotals> extras{
        userdb::ExtraTotals::Kept(2, {{Protein, 49800, 2}, {Zinc, 3110, 1}}), std::nullopt};
    // The function reads totals and extras by reference, so a later change to either reaches the
    // window at its next reading.
    NutrientTotalsWindow window(nullptr, [&] {
        return NutrientTotalsWindow::Reading{totals, extras};
    });
    EXPECT_EQ(window.windowTitle(), "Nutrient Totals");
    EXPECT_EQ(platform::FindControlAs<QLabel>(&window, IdTotalsFoods)->text(),
              "The totals count 2 foods.");
    EXPECT_EQ(Field(window, 208)->text(), "403");
    EXPECT_EQ(Field(window, Protein)->text(), "49.80");
    EXPECT_EQ(Field(window, Sodium)->text(), "at least 0");
    EXPECT_TRUE(Field(window, Protein)->isReadOnly());
    Choose(window, IdTotalsGroup, "Minerals");
    EXPECT_EQ(Field(window, Zinc)->text(), "at least 3.11");

    extras.Value = userdb::ExtraTotals::NotKnown();
    // The window does not notice the change by itself; Refresh calls the reading function again.
    window.Refresh();
    EXPECT_EQ(Field(window, Zinc)->text(), "not known") << "the page shown stays";
    EXPECT_EQ(platform::FindControlAs<QLabel>(&window, IdTotalsFoods)->text().toStdString(),
              TotalsFoodsNotKnown);
}

TEST(NutrientTotalsWindow, EveryRowOfEveryPageShowsWhole) {
    // With foods counted but no entries, the extra nutrients take the longer "at least" form,
    // which has to fit in its row too.
    const userdb::Answer<userdb::ExtraTotals> extras{userdb::ExtraTotals::Kept(3, {}), {}};
    NutrientTotalsWindow window(nullptr, [&] {
        return NutrientTotalsWindow::Reading{Cheese.Values(), extras};
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testsupport::ExpectScrollRowsWhole(window, IdTotalsGroup, IdTotalsValues, "999999.999");
}

TEST(NutrientTotalsWindow, ADatabaseThatCannotBeReadIsToldAndTheThreeStillShow) {
    testsupport::MessageRecorder messages;
    const userdb::Answer<userdb::ExtraTotals> extras{
        {}, userdb::Problem{userdb::ProblemKind::Damaged, "/data/gramwise.db", "is damaged"}};
    NutrientTotalsWindow window(nullptr, [&] {
        return NutrientTotalsWindow::Reading{Cheese.Values(), extras};
    });
    // The window is never shown here, so the message comes from the reading made while it is
    // constructed. The problem's kind adds the sentence on backups, and none is found beside this
    // path.
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Cannot read the nutrient totals: /data/gramwise.db is "
                                       "damaged\n\nThere is no backup of it yet."});
    // Fat comes with the data file's totals and does not depend on the database; protein does, and
    // falls back to "not known".
    EXPECT_EQ(Field(window, 204)->text(), "33.1");
    EXPECT_EQ(Field(window, Protein)->text(), "not known");
}

} // namespace
} // namespace nutrientswin

namespace {

// A file that is never written again is put right from its newest daily
// copy, which the message names; a file that only cannot be written now has
// nothing to put right.
TEST(ProblemText, AFileNeverWrittenAgainNamesItsNewestBackup) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path database = folder.filePath("gramwise.db").toStdString();
    std::filesystem::create_directory(database.parent_path() / "backups");
    // The copy of 4 January is the newest that counts. The .part file has a later date but not the
    // name of a finished copy, and notes.db sorts last but is no copy of the database.
    for (const char* name : {"gramwise-2027-01-03.db", "gramwise-2027-01-04.db",
                             "gramwise-2027-01-05.db.part", "notes.db"}) {
        // The unnamed stream is closed at the end of the statement, so each file is complete
        // before ProblemText looks for it.
        std::ofstream(database.parent_path() / "backups" / name) << "copy";
    }
    const std::string newest = (database.parent_path() / "backups" / "gramwise-2027-01-04.db");
    // The database file itself is never created, as the text is built from the problem and from
    // the backups folder next to the path.
    for (const auto kind : {userdb::ProblemKind::Damaged, userdb::ProblemKind::OtherProgram,
                            userdb::ProblemKind::Newer}) {
        EXPECT_EQ(nutrientswin::ProblemText("Cannot read the diary:",
                                            userdb::Problem{kind, database, "is damaged"})
                      .toStdString(),
                  "Cannot read the diary: " + database.string() +
                      " is damaged\n\nThe newest backup is " + newest + ".");
    }
    // The same backups are still in place, so it is the kind of problem alone that leaves the
    // sentence about them out.
    EXPECT_EQ(nutrientswin::ProblemText(
                  "Cannot keep the entry:",
                  userdb::Problem{userdb::ProblemKind::Full, database, "has no room on the disk"})
                  .toStdString(),
              "Cannot keep the entry: " + database.string() + " has no room on the disk");
}

} // namespace
