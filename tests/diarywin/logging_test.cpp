// Logging into the diary from the Diary menu of a real main window: a food
// of the list in servings and in grams, amounts refused, a planned day of
// the week and another date's entries, each read back from the database.
#include "diary_fixture.h"

#include "resources/diary_strings.h"
#include "resources/diary_window_strings.h"

#include <QTest>

namespace {

using namespace resources;

// The figures are calories, grams of fat and milligrams of cholesterol for one serving. The tests
// hand the foods to Start in this order and pick them by row: 0 is Apple, 1 Bread and 2 Egg.
const nutrition::FoodItem Apple = testsupport::Food("Apple", 52, 0.2, 0);
const nutrition::FoodItem Bread = testsupport::Food("Bread", 80, 1.0, 0);
const nutrition::FoodItem Egg = testsupport::Food("Egg", 74, 5.0, 186);

// The nutrient number under which protein is kept, both in the extras written to the database and
// in a logged entry's values.
constexpr int Protein = 203;

class LoggingTest : public DiaryFixture {
protected:
    // Apple's serving weighs 182 g and holds 0.26 g of protein; Bread's
    // weight is not known.
    void StartWithWeights() {
        // The foods go into the list first, then Apple's extras into the database. Bread and Egg
        // get none, which is what makes their serving weight unknown in the tests below. SetValues
        // has to give a false result here, so a true one stops the setup.
        Start({Apple, Bread, Egg});
        userdb::FoodExtras extras;
        extras.ServingMilligrams = 182'000;
        extras.Set(Protein, 260);
        ASSERT_FALSE(Values().SetValues(Apple, extras));
    }
};

TEST_F(LoggingTest, AFoodIsLoggedInServingsAndInGramsWithItsValuesAsTheyAre) {
    StartWithWeights();
    // Taken before anything is logged, to be compared with the totals shown afterwards.
    const auto totals = TotalsTexts();
    Select(0); // Apple
    LogSelected("2027-03-01", "1.5");
    // The last argument is the row of the unit box: 1 is grams, and leaving it out logs servings.
    LogSelected("2027-03-01", "91", 1);
    EXPECT_TRUE(messages.Texts().empty());

    const auto entries = Stored("2027-03-01");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Name, "Apple");
    EXPECT_EQ(entries[0].Eaten, (diary::Amount{1500, diary::AmountUnit::Servings}));
    EXPECT_EQ(entries[1].Eaten, (diary::Amount{91'000, diary::AmountUnit::Grams}));
    // The values per serving as the food list and the database hold them.
    const std::vector<diary::Value> perServing{{203, 260}, {204, 200}, {208, 52'000}, {601, 0}};
    // Protein comes from the database extras and the other three from the food itself, merged in
    // order of nutrient number. Values are thousandths, so 0.2 g of fat is 200 and 52 kcal is
    // 52'000. They stay per serving whatever amount was logged.
    EXPECT_EQ(entries[0].Food.PerServing, perServing);
    EXPECT_EQ(entries[0].Food.ServingGrams, 182'000);

    // The window shows them with the amount times the serving: 1.5 x 52
    // kcal, and 91 g of 182 g, half a serving.
    diarywin::DiaryWindow* diary = OpenDiary();
    // The diary opens on today, so it has to be moved to the logged day before its rows are read.
    diary->ShowDay(Day("2027-03-01"));
    EXPECT_EQ(Rows(*diary), (std::vector<std::string>{
                                "Apple: 1.5 servings, 78 kcal, 0.30 g fat, 0 mg cholesterol",
                                "Apple: 91 g, 26 kcal, 0.10 g fat, 0 mg cholesterol"}));

    // Logging leaves the running totals and the data file's week alone.
    EXPECT_EQ(TotalsTexts(), totals);
    EXPECT_EQ(state->Totals, nutrition::NutrientValues{});

    // And the running totals' commands leave the diary alone.
    window->Dispatch(CmAdd);
    window->Dispatch(CmSubtract);
    window->Dispatch(CmAdd);
    window->Dispatch(CmClearTotals);
    // Apple is still selected, so the commands above work on the very food that was logged.
    // Comparing whole entries would show a changed value as well as an added or removed row.
    EXPECT_EQ(Stored("2027-03-01"), entries);
}

TEST_F(LoggingTest, LogFoodStartsOnTheDiaryWindowsDateAndTheWindowShowsWhatWasLogged) {
    StartWithWeights();
    diarywin::DiaryWindow* diary = OpenDiary();
    EXPECT_EQ(diary->Day(), diary::Today());
    // A day other than today, so that the date the dialog starts on can be told from its default.
    diary->ShowDay(Day("2026-12-31"));
    Select(2); // Egg
    QString started;
    {
        auto answer = testsupport::AnswerModalTitled<QDialog>("Log Food", [&](QDialog& dialog) {
            started = Edit(dialog, IdAmountDate)->text();
            EXPECT_EQ(Label(dialog, IdAmountFood)->text(), "Egg");
            EXPECT_EQ(Label(dialog, IdAmountServing)->text(),
                      "What a serving weighs is not known: servings only");
            Edit(dialog, IdAmountValue)->setText("2");
            Press(dialog, IdAmountOk);
        });
        // Logs through the diary window's own button, where the other tests use the menu command.
        // The click returns once the dialog has been answered.
        platform::FindControlAs<QPushButton>(diary, IdDiaryLog)->click();
        EXPECT_TRUE(answer.Answered());
    }
    EXPECT_EQ(started, "2026-12-31");
    // Two servings double Egg's 74 kcal, 5.0 g and 186 mg. The rows are read without another
    // ShowDay, so the open window has to refresh itself after logging.
    EXPECT_EQ(Rows(*diary), (std::vector<std::string>{
                                "Egg: 2 servings, 148 kcal, 10.00 g fat, 372 mg cholesterol"}));
    EXPECT_EQ(Label(*diary, IdDiaryState)->text(), "1 entry");
}

TEST_F(LoggingTest, AnAmountThatCannotBeTakenIsRefusedWithItsReasonAndItsFieldGetsTheFocus) {
    StartWithWeights();
    // One refused input: the row of the food, the text typed, the row of the unit box (0 servings,
    // 1 grams), the message expected and the control that must have the focus afterwards.
    struct Case {
        int food; // 0 Apple (weight known), 1 Bread (not known)
        const char* amount;
        int unit;
        const char* message;
        int focused;
    };
    // Amounts are kept in thousandths, so the fourth decimal of 1.2345 has no place. A decimal
    // comma is refused as no number rather than read as 1.5. The last case types a fair amount but
    // picks grams for Bread, whose weight is unknown, so the fault lies with the unit and the
    // focus goes there.
    const Case cases[] = {
        {0, "0", 0, MsgAmountZero, IdAmountValue},
        {0, "-1", 0, MsgAmountNegative, IdAmountValue},
        {0, "1000.5", 0, MsgAmountTooManyServings, IdAmountValue},
        {0, "1.2345", 0, MsgAmountTooManyDecimals, IdAmountValue},
        {0, "two", 0, MsgAmountNotANumber, IdAmountValue},
        {0, "1,5", 0, MsgAmountNotANumber, IdAmountValue},
        {0, "100001", 1, MsgAmountTooManyGrams, IdAmountValue},
        {1, "50", 1, MsgAmountGramsNotKnown, IdAmountUnit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + (c.unit == 1 ? " g" : " servings"));
        Select(c.food);
        // Messages pile up over the cases, so the count before each one shows that exactly one
        // more was told.
        const std::size_t told = messages.Messages().size();
        bool stayed = false;
        int focused = 0;
        QString selected;
        {
            auto answer = testsupport::AnswerModalTitled<QDialog>("Log Food", [&](QDialog& dialog) {
                Edit(dialog, IdAmountValue)->setText(c.amount);
                Combo(dialog, IdAmountUnit)->setCurrentIndex(c.unit);
                Press(dialog, IdAmountOk);
                // The state is read after OK was refused and before reject. The reject is needed
                // because a refused dialog stays open, and Dispatch would not return while it
                // does.
                stayed = dialog.isVisible();
                focused = platform::ControlId(dialog.focusWidget());
                selected = Edit(dialog, IdAmountValue)->selectedText();
                dialog.reject();
            });
            window->Dispatch(CmLogFood);
            EXPECT_TRUE(answer.Answered());
        }
        ASSERT_EQ(messages.Messages().size(), told + 1);
        const platform::Message& box = messages.Messages().back();
        EXPECT_EQ(box.Text.toStdString(), c.message);
        EXPECT_EQ(box.Caption, "Error");
        EXPECT_EQ(box.Icon, platform::MessageIcon::Stop);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(focused, c.focused);
        // The refused text is selected so that typing replaces it. When the unit is at fault the
        // focus is on the unit box, and no selection is expected in the amount.
        if (c.focused == IdAmountValue) {
            EXPECT_EQ(selected, c.amount);
        }
    }
    // The cases leave the dialog's date alone, so an entry let through by mistake would land on
    // today.
    EXPECT_TRUE(Stored(diary::DateText(diary::Today()).c_str()).empty());
}

TEST_F(LoggingTest, ADateThatIsNotADateIsRefusedAndNothingIsLogged) {
    StartWithWeights();
    Select(0);
    // The first has the right form but names a day that February does not have; the second is a
    // real day written in another order.
    for (const char* date : {"2027-02-30", "5.1.2027", ""}) {
        SCOPED_TRACE(date);
        int focused = 0;
        {
            auto answer = testsupport::AnswerModalTitled<QDialog>("Log Food", [&](QDialog& d) {
                Edit(d, IdAmountDate)->setText(date);
                Press(d, IdAmountOk);
                focused = platform::ControlId(d.focusWidget());
                d.reject();
            });
            window->Dispatch(CmLogFood);
        }
        // Stops here if nothing was told, since back() on an empty list is undefined.
        ASSERT_FALSE(messages.Texts().empty());
        EXPECT_EQ(messages.Texts().back(), MsgDiaryBadDate);
        EXPECT_EQ(focused, IdAmountDate);
    }
    EXPECT_TRUE(Stored(diary::DateText(diary::Today()).c_str()).empty());
}

TEST_F(LoggingTest, APlannedDayLogsEachNameOnceInMealOrderAndNamesTheFoodsNotListed) {
    nutrition::WeeklyMenu week{};
    auto meal = [&week](int day, int meal, std::vector<const char*> names) {
        // Four meals to a day, with days and meals counted from 1: Monday dinner is day 2, meal 3,
        // so record 4 x 1 + 3 - 1 = 6.
        nutrition::MealRecord& record = week[static_cast<std::size_t>(4 * (day - 1) + meal - 1)];
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::string padded = names[i];
            // Names in a meal record have a fixed width and are filled up with spaces. Resizing
            // would also cut a longer name to that width.
            padded.resize(nutrition::MealRecord::NameLength, ' ');
            record.SetName(static_cast<int>(i), padded);
        }
        record.Count = static_cast<std::int16_t>(names.size());
    };
    meal(2, 1, {"Bread", "Egg"});   // Monday breakfast
    meal(2, 3, {"Apple", "Ghost"}); // Monday dinner: Ghost is in no list
    meal(2, 4, {"Apple"});          // Monday snack: Apple again
    meal(3, 1, {"Egg"});            // Tuesday is not logged
    Start({Apple, Bread, Egg}, {}, week);
    // The day is 1 here although Monday is day 2 in the records above, because this argument
    // counts from 0.
    LogPlannedDay(1, "2027-03-08"); // Monday
    std::vector<std::string> names;
    for (const diary::Entry& entry : Stored("2027-03-08")) {
        names.push_back(entry.Name);
        EXPECT_EQ(entry.Eaten, (diary::Amount{1000, diary::AmountUnit::Servings}));
    }
    // Apple stands in both dinner and snack and is logged for each, so names are not merged across
    // meals. Every name counts as one serving, 1000 thousandths.
    EXPECT_EQ(names, (std::vector<std::string>{"Bread", "Egg", "Apple", "Apple"}));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "These foods of the planned day are not in the food list, so "
                                   "they were not logged:\nGhost");
    // The planner's week is the data file's as it was.
    EXPECT_EQ(window->Menu(), week);
}

TEST_F(LoggingTest, CopyFromDateLogsAnotherDatesEntriesAgainAfterTheDatesOwn) {
    StartWithWeights();
    Select(0);
    LogSelected("2027-03-01", "2");
    Select(1);
    LogSelected("2027-03-01", "0.5");
    LogSelected("2027-03-02", "1");
    CopyFromDate("2027-03-01", "2027-03-02");
    const auto from = Stored("2027-03-01");
    const auto to = Stored("2027-03-02");
    // The source day is read after the copy, so its two entries also show that copying did not
    // move or double them.
    ASSERT_EQ(from.size(), 2u);
    ASSERT_EQ(to.size(), 3u);
    for (std::size_t i = 0; i < from.size(); ++i) {
        // The day's own Bread keeps place 0, so copied entry i stands at i + 1, in the order of
        // the source day.
        EXPECT_EQ(to[i + 1].Name, from[i].Name);
        EXPECT_EQ(to[i + 1].Eaten, from[i].Eaten);
        EXPECT_EQ(to[i + 1].Food, from[i].Food);
    }
    EXPECT_EQ(to[0].Name, "Bread");
    EXPECT_TRUE(messages.Texts().empty());

    // A date with nothing logged copies nothing, and says so.
    CopyFromDate("2027-02-01", "2027-03-02");
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Nothing is logged on 2027-02-01."}));
    EXPECT_EQ(Stored("2027-03-02").size(), 3u);
}

} // namespace
