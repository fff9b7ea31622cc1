// The Diary window on a real main window: going from day to day by keys,
// buttons and the date field, changing and removing entries and undoing
// it, the marks of entries whose food changed, the totals against the
// goals, and a database that cannot be read.
#include "diary_fixture.h"

#include "resources/diary_window_strings.h"
#include "resources/nutrients_dialogs.h"

#include "diary/entry_values.h"
#include "userdb/food_snapshot.h"

#include <QAccessible>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "file_size_limit.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace resources;

// The numbers are kcal, grams of fat and milligrams of cholesterol per serving, in the order the
// rows print them. Rows expected below are these times the amount: 2 servings of Apple give 104
// kcal and 0.40 g fat.
const nutrition::FoodItem Apple = testsupport::Food("Apple", 52, 0.2, 0);
const nutrition::FoodItem Bread = testsupport::Food("Bread", 80, 1.0, 0);

// These numbers are used in two ways: added to NutrientFieldBase they give a total's control id,
// and PerServingOf takes them to look up a value in a stored food.
constexpr int Calories = 208;
constexpr int Fat = 204;

// The tests compare what the window shows (Rows, TotalField, MarkBeside) with what the database
// holds (Stored, Places), so a change that reaches just one of the two is noticed.
class DiaryWindowTest : public DiaryFixture {
protected:
    // Apple (1 serving) and Bread (2 servings) logged on 2027-03-01, and the
    // Diary window open on that date.
    diarywin::DiaryWindow* AppleAndBreadOnMarch1() {
        // Start comes first because Select and LogSelected work on the main window's food table.
        // The list order fixes the indexes: Apple is 0, Bread is 1.
        Start({Apple, Bread});
        Select(0);
        LogSelected("2027-03-01", "1");
        Select(1);
        LogSelected("2027-03-01", "2");
        diarywin::DiaryWindow* diary = OpenDiary();
        // A failed OpenDiary has already recorded its failure and gives null, which is passed on
        // for the caller to assert on.
        if (diary != nullptr) {
            // A newly opened window stands on today, so the day logged has to be asked for.
            diary->ShowDay(Day("2027-03-01"));
        }
        return diary;
    }

    // The entries of day as "id:position", in their order, read by SQLite
    // itself.
    std::string Places(const char* day) const {
        // Opened read-only, so looking at the file can neither create it nor change what is being
        // checked.
        SQLite::Database file(folder.Path() / "gramwise.db", SQLite::OPEN_READONLY);
        // Ordering by position, not id, gives the order within the day. Both are printed so that a
        // renumbered or moved entry shows up even when the count is right.
        SQLite::Statement query(file, "SELECT id, position FROM diary_entry WHERE day = ? "
                                      "ORDER BY position");
        // SQLite counts parameters from 1. The day column holds the date as a number of days, not
        // as text.
        query.bind(1, Day(day).Days);
        std::string places;
        while (query.executeStep()) {
            // The separator goes before each entry but the first, so entries 2 and 3 at positions
            // 2 and 3 read "2:2 3:3", and a day without entries gives an empty string.
            places += (places.empty() ? "" : " ") + query.getColumn(0).getString() + ":" +
                      query.getColumn(1).getString();
        }
        return places;
    }

    QLineEdit* TotalField(const diarywin::DiaryWindow& diary, int nutrient) const {
        return Edit(diary, NutrientFieldBase + nutrient);
    }

    // A total's mark as shown: the text on its field's line right of it,
    // past its unit; empty when there is none.
    std::string MarkBeside(const diarywin::DiaryWindow& diary, int nutrient) const {
        // Marks have no control id used here, so they are found by where they stand. Positions are
        // relative to the parent widget, which is why the search starts at the field's own parent.
        const QLineEdit* field = TotalField(diary, nutrient);
        std::string mark;
        for (const QLabel* label : field->parentWidget()->findChildren<QLabel*>()) {
            // A label is on the field's line when its vertical middle falls strictly inside the
            // field. For a field from y 100 to 119, a label centred at 110 counts and one centred
            // at 135 does not.
            const int middle = label->geometry().center().y();
            const bool sameLine =
                middle > field->geometry().top() && middle < field->geometry().bottom();
            const QString text = label->text();
            // Being right of the field rules out the caption on its left. Units are dropped by
            // exact text, so a new unit has to be added here or it would be taken for a mark.
            if (sameLine && label->x() > field->geometry().right() && text != "g" && text != "mg" &&
                text != "kcal") {
                mark += text.toStdString();
            }
        }
        return mark;
    }
};

TEST_F(DiaryWindowTest, KeysButtonsAndTheDateFieldGoFromDayToDay) {
    Start({Apple});
    diarywin::DiaryWindow* diary = OpenDiary();
    ASSERT_NE(diary, nullptr);
    EXPECT_EQ(diary->Day(), diary::Today());
    EXPECT_EQ(diary->DateField()->text().toStdString(), diary::DateText(diary::Today()));

    // A date typed and Enter: the window shows it, and stays open.
    diary->DateField()->setText("2027-03-01");
    QTest::keyClick(diary->DateField(), Qt::Key_Return);
    EXPECT_TRUE(diary->isVisible());
    EXPECT_EQ(diary->Day(), Day("2027-03-01"));
    EXPECT_EQ(Label(*diary, IdDiaryWeekday)->text(), "Monday");

    // The keys are sent once to the date field and then to the entry list, since both have to pass
    // them on. One day back from March 1 also crosses a month end: 2027 is no leap year, so it is
    // February 28.
    QTest::keyClick(diary->DateField(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(diary->Day(), Day("2027-02-28"));
    QTest::keyClick(diary->EntryList(), Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(diary->EntryList(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(diary->Day(), Day("2027-03-02"));
    EXPECT_EQ(diary->DateField()->text(), "2027-03-02");

    // From March 2, one step back gives March 1 and two steps forward give March 3.
    Press(*diary, IdDiaryPrevious);
    EXPECT_EQ(diary->Day(), Day("2027-03-01"));
    Press(*diary, IdDiaryNext);
    Press(*diary, IdDiaryNext);
    EXPECT_EQ(diary->Day(), Day("2027-03-03"));
    Press(*diary, IdDiaryToday);
    EXPECT_EQ(diary->Day(), diary::Today());

    // Not a date: refused, the day shown stays.
    diary->DateField()->setText("2027-13-01");
    QTest::keyClick(diary->DateField(), Qt::Key_Return);
    // Comparing the whole list also proves that none of the steps before this one brought up a
    // message.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{MsgDiaryBadDate}));
    EXPECT_EQ(diary->Day(), diary::Today());
    // The refused text stays in the field, fully selected, so that typing replaces it.
    EXPECT_EQ(diary->DateField()->selectedText(), "2027-13-01");

    // The first and last days the diary takes are as far as one goes.
    for (const auto& [edge, key] :
         {std::pair{"9999-12-31", Qt::Key_Right}, std::pair{"0001-01-01", Qt::Key_Left}}) {
        diary->DateField()->setText(edge);
        QTest::keyClick(diary->DateField(), Qt::Key_Return);
        // The key points outward from the edge, so the step would leave the range. Both the day
        // and the field's text have to stay as they were.
        QTest::keyClick(diary->EntryList(), key, Qt::AltModifier);
        EXPECT_EQ(diary->Day(), Day(edge));
        EXPECT_EQ(diary->DateField()->text(), edge);
    }
}

// What another window wrote to the diary (an import, Find Food) shows when
// the Diary window has the keyboard again; a date being typed stays.
TEST_F(DiaryWindowTest, ComingBackToTheWindowShowsWhatOthersLoggedMeanwhile) {
    Start({Apple});
    diarywin::DiaryWindow* diary = OpenDiary();
    ASSERT_NE(diary, nullptr);
    EXPECT_TRUE(Rows(*diary).empty());

    // The entry is built by hand and not logged through the menu, so that no command of this main
    // window can tell the Diary window about it.
    diary::Entry eaten;
    eaten.Day = diary::Today();
    eaten.Name = userdb::EntryNameOf(Apple);
    // Amounts are kept in thousandths, so 2'000 is 2 servings.
    eaten.Eaten = {2'000, diary::AmountUnit::Servings};
    eaten.Food = userdb::SnapshotOf(Apple, {});
    {
        // A second database object on the same folder plays the other writer. The block closes it
        // before the window is looked at again.
        userdb::UserDatabase elsewhere(folder.Path());
        ASSERT_TRUE(userdb::DiaryStore(elsewhere).Log(eaten).Ok());
    }
    // Half a date, without Enter: the refresh must reload the entries without putting the shown
    // day's date over it.
    diary->DateField()->setText("2027-0");
    QWidget other; // a window of another program, or Import Diary's box
    other.show();
    // The Diary window has to lose the activation first; activating a window that is already
    // active would bring no change for it to react to.
    Activate(other);
    EXPECT_FALSE(diary->isActiveWindow());
    Activate(*diary);
    EXPECT_EQ(Rows(*diary), std::vector<std::string>{
                                "Apple: 2 servings, 104 kcal, 0.40 g fat, 0 mg cholesterol"});
    EXPECT_EQ(diary->DateField()->text(), "2027-0");
}

// Two kinds of change are each undone before the next begins, then one undo more is tried. The
// stored entries are checked beside the rows at each stage.
TEST_F(DiaryWindowTest, AChangedAmountAndARemovedEntryAreKeptAndCtrlZTakesEachBack) {
    diarywin::DiaryWindow* diary = AppleAndBreadOnMarch1();
    ASSERT_NE(diary, nullptr);

    // Apple's amount becomes 3 servings.
    diary->EntryList()->setCurrentRow(0);
    {
        // The answer is set up before the button is pressed because the press does not return
        // until the modal dialog has closed.
        auto answer =
            testsupport::AnswerModalTitled<QDialog>("Change Amount", [&](QDialog& dialog) {
                // The date is shown but locked: this dialog changes how much was eaten, not the
                // day.
                EXPECT_FALSE(Edit(dialog, IdAmountDate)->isEnabled());
                EXPECT_EQ(Edit(dialog, IdAmountValue)->text(), "1");
                Edit(dialog, IdAmountValue)->setText("3");
                Press(dialog, IdAmountOk);
            });
        Press(*diary, IdDiaryChange);
        EXPECT_TRUE(answer.Answered());
    }
    auto stored = Stored("2027-03-01");
    ASSERT_EQ(stored.size(), 2u);
    // 3 servings in thousandths; the row below shows 3 x 52 = 156 kcal.
    EXPECT_EQ(stored[0].Eaten.Value, 3000);
    EXPECT_EQ(Rows(*diary)[0], "Apple: 3 servings, 156 kcal, 0.60 g fat, 0 mg cholesterol");

    Activate(*diary);
    QTest::keyClick(diary->EntryList(), Qt::Key_Z, Qt::ControlModifier);
    stored = Stored("2027-03-01");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].Eaten.Value, 1000);
    EXPECT_EQ(Rows(*diary)[0], "Apple: 1 serving, 52 kcal, 0.20 g fat, 0 mg cholesterol");

    // Bread goes by the Delete key, and comes back in its place.
    diary->EntryList()->setCurrentRow(1);
    QTest::keyClick(diary->EntryList(), Qt::Key_Delete);
    ASSERT_EQ(Stored("2027-03-01").size(), 1u);
    EXPECT_EQ(Rows(*diary).size(), 1u);
    // Undo shows the day of the change, wherever the window is.
    diary->ShowDay(Day("2027-04-01"));
    // The window stands on April 1 here, so the undo has to bring it back to March 1 by itself.
    Press(*diary, IdDiaryUndo);
    EXPECT_EQ(diary->Day(), Day("2027-03-01"));
    stored = Stored("2027-03-01");
    ASSERT_EQ(stored.size(), 2u);
    // Index 1 shows that Bread is second again, behind Apple, with its 2 servings intact.
    EXPECT_EQ(stored[1].Name, "Bread");
    EXPECT_EQ(stored[1].Eaten.Value, 2000);

    // One change is undone once; then there is nothing to undo.
    QTest::keyClick(diary->EntryList(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{MsgDiaryNothingToUndo}));
    // The two logs made before the window opened are not taken back by the extra undo.
    EXPECT_EQ(Stored("2027-03-01").size(), 2u);
}

// The copied date is tried here; a planned day is undone in the next test.
TEST_F(DiaryWindowTest, UndoTakesBackAWholePlannedDayOrACopiedDate) {
    Start({Apple, Bread});
    Select(0);
    LogSelected("2027-03-01", "1");
    Select(1);
    LogSelected("2027-03-01", "1");
    // Bread is still selected. Its 4 servings set this entry apart from the copied ones, which
    // hold 1 serving each, so the one left after the undo can be told by its amount.
    LogSelected("2027-03-02", "4");
    diarywin::DiaryWindow* diary = OpenDiary();
    // Two copied entries join the one already there, making 3, and the open window moves to the
    // target date without being asked.
    CopyFromDate("2027-03-01", "2027-03-02");
    EXPECT_EQ(Stored("2027-03-02").size(), 3u);
    EXPECT_EQ(diary->Day(), Day("2027-03-02"));
    EXPECT_EQ(Rows(*diary).size(), 3u);
    // A single undo removes both copied entries, as the copy counts as one change.
    diary->Undo();
    const auto left = Stored("2027-03-02");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Eaten.Value, 4000);
    EXPECT_EQ(Stored("2027-03-01").size(), 2u);
    EXPECT_EQ(Rows(*diary).size(), 1u);
}

// Ids and positions are followed through a removal, a planned day and a copy, each of the last two
// undone. An undo that rewrote the whole day would show as changed numbers.
TEST_F(DiaryWindowTest, UndoingALoggedDayTakesOnlyItsEntriesTheOthersKeepTheirNumbersAndPlaces) {
    nutrition::WeeklyMenu week{};
    nutrition::MealRecord& breakfast = week[4]; // Monday's breakfast
    std::string bread = "Bread";
    // Names in a meal record have a fixed length, so "Bread" is filled up with spaces to
    // NameLength.
    bread.resize(nutrition::MealRecord::NameLength, ' ');
    breakfast.SetName(0, bread);
    breakfast.Count = 1;
    Start({Apple, Bread}, {}, week);
    Select(0);
    // The order of logging sets the ids: 1, 2 and 3 on March 2, then 4 on March 1. The strings
    // expected below depend on it.
    LogSelected("2027-03-02", "1");
    LogSelected("2027-03-02", "2");
    LogSelected("2027-03-02", "3");
    LogSelected("2027-03-01", "4");
    diarywin::DiaryWindow* diary = OpenDiary();
    diary->ShowDay(Day("2027-03-02"));
    // The first goes: the others keep places 2 and 3.
    diary->EntryList()->setCurrentRow(0);
    diary->Remove();
    ASSERT_EQ(Places("2027-03-02"), "2:2 3:3");

    LogPlannedDay(1, "2027-03-02"); // Monday
    // The planned Bread gets id 5 and position 4, one past the highest position in use (3).
    // Counting the entries instead would give 3, which is taken.
    ASSERT_EQ(Places("2027-03-02"), "2:2 3:3 5:4");
    diary->Undo();
    EXPECT_EQ(Places("2027-03-02"), "2:2 3:3");

    CopyFromDate("2027-03-01", "2027-03-02");
    // The copy gets id 6: the 5 given up by the undo is not handed out again. Position 4 is free
    // once more and is used.
    ASSERT_EQ(Places("2027-03-02"), "2:2 3:3 6:4");
    diary->Undo();
    EXPECT_EQ(Places("2027-03-02"), "2:2 3:3");
    // The entry copied from stays where it was, with its own id.
    EXPECT_EQ(Places("2027-03-01"), "4:1");
    EXPECT_EQ(Rows(*diary).size(), 2u);
    EXPECT_TRUE(messages.Texts().empty());
}

// An entry carries the food's values from when it was logged, so later edits of the food list must
// not alter past days. The row just gains a mark saying how the list now differs.
TEST_F(DiaryWindowTest, AnEditedFoodsPastEntriesKeepTheirValuesAndAreMarked) {
    Start({Apple, Bread});
    Select(0);
    LogSelected("2027-03-01", "2");
    Select(1);
    LogSelected("2027-03-01", "1");
    diarywin::DiaryWindow* diary = OpenDiary();
    diary->ShowDay(Day("2027-03-01"));
    EXPECT_EQ(Rows(*diary), (std::vector<std::string>{
                                "Apple: 2 servings, 104 kcal, 0.40 g fat, 0 mg cholesterol",
                                "Bread: 1 serving, 80 kcal, 1.00 g fat, 0 mg cholesterol"}));

    // Apple now holds 60 kcal a serving; Bread leaves the list.
    ASSERT_EQ(window->Table().Replace(0, testsupport::Food("Apple", 60, 0.2, 0)),
              mainwin::FoodChangeResult::Done);
    // Apple was replaced in place, so Bread is still at index 1.
    ASSERT_EQ(window->Table().Delete(1, window.get()), mainwin::FoodChangeResult::Done);
    // Nothing is asked of the Diary window between the edits and this check: it follows the food
    // list by itself. Apple stays at 2 x 52 = 104 kcal, not 2 x 60 = 120.
    EXPECT_EQ(Rows(*diary),
              (std::vector<std::string>{"Apple: 2 servings, 104 kcal, 0.40 g fat, 0 mg "
                                        "cholesterol [*: the food list now has other values]",
                                        "Bread: 1 serving, 80 kcal, 1.00 g fat, 0 mg cholesterol "
                                        "[!: not in the food list]"}));
    const auto stored = Stored("2027-03-01");
    ASSERT_EQ(stored.size(), 2u);
    // Values per serving are in thousandths too: 52'000 is the old 52 kcal.
    EXPECT_EQ(diary::PerServingOf(stored[0].Food, Calories), 52'000);
    EXPECT_EQ(stored[1].Name, "Bread");
    EXPECT_TRUE(messages.Texts().empty());
}

// A new name, unlike new values, is carried into past entries. Apple is logged on two days with
// just one of them shown, so the rename has to reach the database and not merely the visible rows.
TEST_F(DiaryWindowTest, ARenamedFoodsPastEntriesTakeItsNewName) {
    Start({Apple, Bread});
    Select(0);
    LogSelected("2027-03-01", "1");
    LogSelected("2027-02-01", "1");
    diarywin::DiaryWindow* diary = OpenDiary();
    diary->ShowDay(Day("2027-03-01"));
    ASSERT_EQ(window->Table().Rename(0, "Green apple"), mainwin::FoodChangeResult::Done);
    for (const char* day : {"2027-03-01", "2027-02-01"}) {
        const auto stored = Stored(day);
        ASSERT_EQ(stored.size(), 1u) << day;
        EXPECT_EQ(stored[0].Name, "Green apple");
    }
    EXPECT_EQ(Rows(*diary), (std::vector<std::string>{
                                "Green apple: 1 serving, 52 kcal, 0.20 g fat, 0 mg cholesterol"}));
}

TEST_F(DiaryWindowTest, AnEntryRemovedThenRenamedComesBackUnderItsFoodsNewName) {
    diarywin::DiaryWindow* diary = AppleAndBreadOnMarch1();
    ASSERT_NE(diary, nullptr);
    diary->EntryList()->setCurrentRow(0);
    Activate(*diary);
    QTest::keyClick(diary->EntryList(), Qt::Key_Delete);
    ASSERT_EQ(Stored("2027-03-01").size(), 1u);

    // The entry is out of the database at this moment, so renaming stored entries cannot reach it.
    // The undo itself has to bring it back under the new name.
    ASSERT_EQ(window->Table().Rename(0, "Green apple"), mainwin::FoodChangeResult::Done);
    Activate(*diary);
    QTest::keyClick(diary->EntryList(), Qt::Key_Z, Qt::ControlModifier);
    const auto stored = Stored("2027-03-01");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].Name, "Green apple");
    // Its food is the list's own again: no mark.
    EXPECT_EQ(Rows(*diary), (std::vector<std::string>{
                                "Green apple: 1 serving, 52 kcal, 0.20 g fat, 0 mg cholesterol",
                                "Bread: 2 servings, 160 kcal, 2.00 g fat, 0 mg cholesterol"}));
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(DiaryWindowTest, ADailyBackupThatCannotBeMadeIsToldInTheStateLineAndNothingStops) {
    // A diary kept before, whose backups folder is taken by a plain file.
    {
        // The diary is written and closed before the main window starts, so that there is
        // something to back up when it opens.
        userdb::UserDatabase earlier(folder.Path());
        userdb::DiaryStore store(earlier);
        ASSERT_TRUE(store
                        .Log({0,
                              Day("2027-03-01"),
                              "Apple",
                              {1000, diary::AmountUnit::Servings},
                              userdb::SnapshotOf(Apple, {})})
                        .Ok());
    }
    const std::filesystem::path backups = folder.Path() / "backups";
    // The temporary stream creates the file and closes it within this statement. A folder of that
    // name can then not be made, which is where the "File exists" in the expected text comes from.
    std::ofstream(backups) << "not a folder";
    Start({Apple});

    diarywin::DiaryWindow* diary = OpenDiary();
    ASSERT_NE(diary, nullptr);
    const std::string told = "The daily backup failed: " + backups.string() +
                             " cannot be made for the daily backup (File exists)";
    // The window stands on today, which has no entries, so the line holds the empty-day text, two
    // spaces and then the failure.
    EXPECT_EQ(Label(*diary, IdDiaryState)->text().toStdString(),
              std::string(NoEntries) + "  " + told);
    EXPECT_TRUE(messages.Texts().empty());

    // Logging goes on, and the line still says it.
    Select(0);
    // Logged on today because that is the day shown; on another day the count in the state line
    // would not change.
    LogSelected(diary::DateText(diary::Today()).c_str(), "1");
    EXPECT_EQ(Label(*diary, IdDiaryState)->text().toStdString(),
              std::string(DiaryCountOne) + "  " + told);
    EXPECT_EQ(Stored(diary::DateText(diary::Today()).c_str()).size(), 1u);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(DiaryWindowTest, TheDaysTotalsStandAgainstTheGoalsMarkedInWordsAndNamedForAReader) {
    // The window gets its goals through the callback given in Attach, which reads this member, so
    // they are set before anything is shown.
    goals.Calories = 150;
    goals.PercentFat = 30;
    Start({Apple, testsupport::Food("Butter", 102, 11.5, 31)});
    Select(0);
    LogSelected("2027-03-01", "2"); // 104 kcal, 0.4 g fat
    diarywin::DiaryWindow* diary = OpenDiary();
    diary->ShowDay(Day("2027-03-01"));
    EXPECT_EQ(TotalField(*diary, Calories)->text(), "104");
    EXPECT_EQ(MarkBeside(*diary, Calories), "");
    // Within the goal there is no mark to see, but the description still says so in words for a
    // screen reader.
    EXPECT_EQ(TotalField(*diary, Calories)->accessibleDescription().toStdString(),
              "Calories 104 kcal, within the goal of 150 kcal");
    // 0.4 g x 9 / 104 kcal: 3.46 %.
    EXPECT_EQ(Label(*diary, IdDiaryPercentFat)->text(), "Calories from fat: 3%");

    // Butter is logged while the window is open on that day, so the totals have to follow without
    // another ShowDay.
    Select(1);
    LogSelected("2027-03-01", "1"); // 206 kcal, 11.9 g fat in all
    EXPECT_EQ(TotalField(*diary, Calories)->text(), "206");
    EXPECT_EQ(MarkBeside(*diary, Calories), "\u25B2 over");
    EXPECT_EQ(TotalField(*diary, Calories)->accessibleDescription().toStdString(),
              "Calories 206 kcal, over the goal of 150 kcal");
    EXPECT_EQ(TotalField(*diary, Fat)->text(), "11.90");
    // 11.9 x 9 / 206 = 51.99 %.
    EXPECT_EQ(Label(*diary, IdDiaryPercentFat)->text(), "Calories from fat: 52%  \u25B2 over");
    // The triangle is left out of the accessible name, which spells out the goal and its direction
    // instead.
    EXPECT_EQ(Label(*diary, IdDiaryPercentFat)->accessibleName().toStdString(),
              "Calories from fat 52%, over the goal of at most 30%");
    // Protein is not known for either food: at least 0, never under.
    EXPECT_EQ(TotalField(*diary, 203)->text(), "at least 0.00");
    EXPECT_EQ(Label(*diary, IdDiaryState)->text(), "2 entries");
}

TEST_F(DiaryWindowTest, AChangeTheDiskRefusesIsNamedAndTheWindowShowsWhatIsKept) {
    Start({Apple, Bread});
    Select(0);
    LogSelected("2027-03-01", "1");
    diarywin::DiaryWindow* diary = OpenDiary();
    diary->ShowDay(Day("2027-03-01"));
    const std::string file = (folder.Path() / "gramwise.db").string();

    {
        // Writes past 512 bytes fail while the limit stands, as on a full
        // disk.
        const testsupport::FileSizeLimit limit(512);
        // Without the limit both writes would succeed and the test would prove nothing, so it
        // stops here.
        ASSERT_TRUE(limit.IsSet());
        Select(1);
        LogSelected("2027-03-01", "2");
        // Bread could not be added, so row 0 is still Apple, and its removal is the second write
        // to fail.
        diary->EntryList()->setCurrentRow(0);
        Press(*diary, IdDiaryRemove);
    }

    // One message for each refused change, the log and the removal.
    ASSERT_EQ(messages.Texts().size(), 2u);
    for (const std::string& told : messages.Texts()) {
        // Searching backwards from position 0 can match just at the start, so this checks how the
        // message begins.
        EXPECT_EQ(told.rfind("Cannot keep the change in the diary: " + file +
                                 " has no room left on the disk",
                             0),
                  0u)
            << told;
        // A full disk does not damage the diary, so the message must not send the user to a
        // backup.
        EXPECT_EQ(told.find("backup"), std::string::npos) << told;
    }
    EXPECT_EQ(Rows(*diary), (std::vector<std::string>{
                                "Apple: 1 serving, 52 kcal, 0.20 g fat, 0 mg cholesterol"}));
    // Read after the block has ended and the limit is gone, so this is what the file really kept.
    const auto stored = Stored("2027-03-01");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Name, "Apple");
}

TEST_F(DiaryWindowTest, ADamagedDatabaseIsNamedWithItsBackupAndNeverWrittenWhileTheRestWorks) {
    Start({Apple});
    const std::filesystem::path file = folder.Path() / "gramwise.db";
    {
        std::ofstream out(file, std::ios::binary);
        // SQLite files start with a fixed header, which 4096 times "x" does not contain, so SQLite
        // refuses this one as no database.
        out << std::string(4096, 'x');
    }
    // Taken after the stream has closed; a later flush would change both and look like a write by
    // the program.
    const auto before = std::filesystem::last_write_time(file);
    const auto size = std::filesystem::file_size(file);

    diarywin::DiaryWindow* diary = OpenDiary();
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string told = messages.Texts()[0];
    EXPECT_EQ(told.rfind("Cannot read the diary: " + file.string() + " ", 0), 0u) << told;
    EXPECT_NE(told.find("There is no backup of it yet."), std::string::npos) << told;
    EXPECT_TRUE(Rows(*diary).empty());
    // The line must not claim an empty day: the list has no rows because nothing could be read.
    EXPECT_EQ(Label(*diary, IdDiaryState)->text(), DiaryNotRead);

    // Logging is refused, naming the file again; nothing is written.
    Select(0);
    // The refusal comes before the amount dialog opens, so the user does not fill it in for
    // nothing.
    testsupport::ExpectNoModal([this] { window->Dispatch(CmLogFood); });
    ASSERT_GE(messages.Texts().size(), 2u);
    EXPECT_NE(messages.Texts()[1].find(file.string()), std::string::npos);
    // The time would give away an overwrite of equal length, which the size alone would miss.
    EXPECT_EQ(std::filesystem::last_write_time(file), before);
    EXPECT_EQ(std::filesystem::file_size(file), size);

    // The main window's own commands go on: Add counts Apple.
    window->Dispatch(CmAdd);
    // The 52 is one serving of Apple, counted without any need of the diary's database.
    EXPECT_EQ(state->Totals.Calories, 52);
}

} // namespace
