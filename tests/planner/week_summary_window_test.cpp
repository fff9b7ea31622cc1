// The Week Summary window in the program's own main window: its seven daily
// lines read against the printed page's (from a real PDF), following the
// week through the meal window, Copy Day, Load Menu and Clear Menu, its marks
// over a goal as the eye and a screen reader get them, and the goals dialog.
#include "printed_page.h"
#include "week_summary_fixture.h"

#include "goalstore/goals_store.h"
#include "nutrition/file_io.h"
#include "nutrition/menu_file.h"
#include "planner/goals_dialog.h"
#include "planner/week_glance.h"
#include "planner/week_summary_window.h"
#include "resources/week_summary_strings.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>

#include <cstdio>

#include <sys/stat.h>

namespace {

using testsupport::Food;

constexpr int Days = 7;
constexpr const char* OverMark = "\u25B2 over";

class WeekSummaryTest : public WeekSummaryFixture {
protected:
    /// A row of the table as the printed page's daily line would set it:
    /// the numbers right-aligned in their fields, marks left out. The table
    /// shows calories, fat, percent fat, cholesterol; the page puts the
    /// cholesterol before the percent fat.
    std::string AsDailyLine(int row) const {
        std::string fields[4];
        for (int c = 0; c < 4; ++c) {
            std::string text = Cell(row, c + 1);
            const auto mark = text.find(' ');
            fields[c] = text.substr(0, mark);
        }
        char line[64];
        std::snprintf(line, sizeof line, "Daily - %5s%6s%6s%6s%%", fields[0].c_str(),
                      fields[1].c_str(), fields[3].c_str(), fields[2].c_str());
        return line;
    }

    /// The printed page's daily line of each day, read from a PDF of a copy
    /// of the week (printing changes what it prints).
    static std::vector<std::string> PrintedDailyLines(nutrition::WeeklyMenu week) {
        using namespace printedpage;
        const PrintedWeek printed("", week);
        const std::vector<Word> words = printed.Words();
        std::vector<std::string> lines;
        // The Snacks column, the twelfth line of each day's row.
        const double x = 155 + 3 * 537;
        for (int day = 0; day < Days; ++day) {
            const double top = 210 + day * 407 + 11 * 33;
            lines.push_back(LineText(WordsIn(words, x - 2.5, top - 2.5, x + 527, top + 30), x,
                                     printed.BodySpace()));
        }
        return lines;
    }

    void ExpectTableIsPrintedPage(const nutrition::WeeklyMenu& week, const char* what) {
        const std::vector<std::string> printed = PrintedDailyLines(week);
        for (int day = 0; day < Days; ++day) {
            EXPECT_EQ(AsDailyLine(day), printed[static_cast<std::size_t>(day)])
                << what << ", day " << day;
        }
    }

    static nutrition::WeeklyMenu SampleWeek() {
        const auto bytes =
            nutrition::ReadWholeFile(std::filesystem::path(GRAMWISE_DIST_DIR) / "sample.mnu");
        EXPECT_TRUE(bytes.has_value()) << "sample.mnu is built with the program";
        return bytes ? nutrition::ParseMenuFile(*bytes) : nutrition::WeeklyMenu{};
    }
};

TEST_F(WeekSummaryTest, TheSampleWeeksDaysAreThePrintedPagesDailyLines) {
    const nutrition::WeeklyMenu week = SampleWeek();
    Start({}, week);
    window->Dispatch(resources::CmWeekSummary);
    ASSERT_NE(Summary(), nullptr);
    ASSERT_EQ(Table().rowCount(), 8);
    EXPECT_EQ(Cell(0, 0), "Sunday");
    EXPECT_EQ(Cell(6, 0), "Saturday");
    EXPECT_EQ(Cell(7, 0), "Average");
    // The sample week is no empty week.
    EXPECT_NE(Cell(0, 1), "0");
    ExpectTableIsPrintedPage(week, "sample week");
    // Working the lines out changed nothing of the week.
    EXPECT_EQ(state->Menu, week);
}

TEST_F(WeekSummaryTest, AWeekOfExtremesIsThePrintedPagesDailyLinesToo) {
    nutrition::WeeklyMenu week{};
    // Sunday stays empty. Monday sums past the ends of 16 bits.
    for (int k = 0; k < 4; ++k) {
        week[static_cast<std::size_t>(4 + k)] =
            MealOf({"Full"}, 1, 30000, 2499.5, static_cast<std::int16_t>(-30000));
    }
    week[8] = MealOf({"Minus"}, 1, -50, 20.0, 5);          // Tuesday: no calories, no fat
    week[12] = MealOf({}, 0, 1000, 50.0, 100);             // Wednesday: no names, nothing
    week[13] = MealOf({"A", "B"}, 99, 700, 35.5, 60, 'x'); // a damaged count
    week[16] = MealOf({"Big"}, 1, 9999, 999.9, 9999);      // Thursday
    week[20] = MealOf({"Neg"}, 1, 1, -3.0, -32768);        // Friday
    week[27] = MealOf({"Late"}, 1, 32767, 0.1, 32767);     // Saturday Snacks
    Start({}, week);
    window->Dispatch(resources::CmWeekSummary);
    ASSERT_NE(Summary(), nullptr);
    // Far over the goal of 2000 calories too.
    EXPECT_EQ(Cell(1, 1), std::string("32767 ") + OverMark);
    ExpectTableIsPrintedPage(week, "extreme week");
    EXPECT_EQ(state->Menu, week);
}

TEST_F(WeekSummaryTest, FollowsTheOpenMealCopyDayLoadMenuAndClearMenuAtOnce) {
    nutrition::WeeklyMenu week{};
    week[4] = MealOf({Padded("Soup")}, 1, 90, 2.0, 10); // Monday Breakfast
    Start({Food("Rice", 206, 0.4), Food("Soup", 90, 2.0, 10)}, week);
    window->Dispatch(resources::CmWeekSummary);
    ASSERT_NE(Summary(), nullptr);
    EXPECT_EQ(Cell(1, 1), "90");
    const std::string printedNote = Summary()->Note().text().toStdString();

    // The meal window's meal counts as it shows it, before it is written back.
    window->Dispatch(131); // Monday Breakfast
    AddFood("Rice");
    EXPECT_EQ(Cell(1, 1), "296");
    EXPECT_EQ(Cell(1, 2), "2.4");
    EXPECT_EQ(Slot(5).Values.Calories, 90);
    EXPECT_NE(Summary()->Note().text().toStdString(), printedNote);
    EXPECT_TRUE(Summary()->Note().text().contains(QStringLiteral("Monday Breakfast")));
    DeleteRow(0); // Rice sorts first
    EXPECT_EQ(Cell(1, 1), "90");
    AddFood("Rice");
    Planner().CloseMealWindow();
    EXPECT_EQ(Summary()->Note().text().toStdString(), printedNote);
    EXPECT_EQ(Cell(1, 1), "296");

    CopyDayWith(1, 2); // Monday to an empty Tuesday: no question
    EXPECT_EQ(Cell(2, 1), "296");
    EXPECT_EQ(Cell(2, 4), "10");

    nutrition::WeeklyMenu stored{};
    stored[24] = MealOf({"Cake"}, 1, 450, 20.0, 80); // Saturday Breakfast
    const std::filesystem::path file = folder.Path() / "other.mnu";
    ASSERT_EQ(nutrition::SaveFileSafely(file, nutrition::SerializeMenuFile(stored)),
              nutrition::SaveError::None);
    platform::SetNextFileName(QFile::decodeName(file.c_str()));
    window->Dispatch(resources::CmLoadMenu);
    EXPECT_EQ(Cell(1, 1), "0");
    EXPECT_EQ(Cell(6, 1), "450");
    EXPECT_EQ(Cell(6, 2), "20.0");
    EXPECT_EQ(Cell(7, 1), "64"); // 450 / 7 = 64.3

    window->Dispatch(resources::CmClearMenu);
    EXPECT_EQ(Cell(6, 1), "0");
}

TEST_F(WeekSummaryTest, ADayOverAGoalIsMarkedAndSaidSoButNotOneExactlyAtIt) {
    nutrition::WeeklyMenu week{};
    week[4] = MealOf({"Over"}, 1, 2350, 50.0, 200);         // Monday: calories over
    week[8] = MealOf({"At"}, 1, 2000, 2000 * 0.3 / 9, 300); // Tuesday: at every goal
    week[12] = MealOf({"Fat"}, 1, 900, 40.0, 100);          // Wednesday: 40 % fat
    week[16] = MealOf({"Egg"}, 1, 500, 10.0, 420);          // Thursday: cholesterol over
    Start({}, week);
    window->Dispatch(resources::CmWeekSummary);
    ASSERT_NE(Summary(), nullptr);

    const std::string over = std::string(" ") + OverMark;
    EXPECT_EQ(Cell(1, 1), "2350" + over);
    EXPECT_EQ(SpokenName(1, 1), "Monday calories 2350, over the goal of 2000");
    EXPECT_EQ(Cell(1, 3), "19");
    EXPECT_EQ(SpokenName(1, 3), "Monday percent fat 19");
    EXPECT_EQ(Cell(2, 1), "2000");
    EXPECT_EQ(Cell(2, 3), "30");
    EXPECT_EQ(Cell(2, 4), "300");
    EXPECT_EQ(SpokenName(2, 4), "Tuesday cholesterol 300");
    EXPECT_EQ(Cell(3, 3), "40" + over);
    EXPECT_EQ(SpokenName(3, 3), "Wednesday percent fat 40, over the goal of 30");
    EXPECT_EQ(Cell(4, 4), "420" + over);
    EXPECT_EQ(SpokenName(4, 4), "Thursday cholesterol 420, over the goal of 300");
    EXPECT_EQ(SpokenName(0, 2), "Sunday fat in grams 0.0");
}

TEST_F(WeekSummaryTest, FatOverItsMostOrUnderItsLeastIsMarkedAndSaidSo) {
    nutrition::WeeklyMenu week{};
    week[4] = MealOf({"Over"}, 1, 3000, 95.0, 100);  // Monday: over the label's 78 g
    week[8] = MealOf({"At"}, 1, 3000, 78.04, 100);   // Tuesday: shown as 78.0
    week[12] = MealOf({"Little"}, 1, 500, 2.5, 100); // Wednesday: no least by default
    Start({}, week);
    window->Dispatch(resources::CmWeekSummary);
    ASSERT_NE(Summary(), nullptr);
    const std::string over = std::string(" ") + OverMark;
    EXPECT_EQ(Cell(1, 2), "95.0" + over);
    EXPECT_EQ(SpokenName(1, 2), "Monday fat in grams 95.0, over the goal of at most 78.00 g");
    // The calories beside it keep their own mark and words.
    EXPECT_EQ(SpokenName(1, 1), "Monday calories 3000, over the goal of 2000");
    EXPECT_EQ(Cell(2, 2), "78.0");
    EXPECT_EQ(SpokenName(2, 2), "Tuesday fat in grams 78.0");
    EXPECT_EQ(Cell(3, 2), "2.5");
    // 95.0 + 78.0 + 2.5 = 175.5 / 7 = 25.07.
    EXPECT_EQ(Cell(7, 2), "25.1");
    EXPECT_EQ(Summary()->GoalsText().text().toStdString(),
              "Goals a day: 2000 calories, at most 78.00 g fat, at most 30% of calories from "
              "fat, at most 300 mg cholesterol.");
}

TEST_F(WeekSummaryTest, FatUnderALeastOfTheUsersOwnIsMarkedAndSaidSo) {
    goals::DailyGoals goals;
    goals.Nutrients[204] = {40'000, 100'000};
    ASSERT_TRUE(goalstore::SaveGoals(goals, GoalsFile()));
    nutrition::WeeklyMenu week{};
    week[4] = MealOf({"Over"}, 1, 3000, 95.0, 100);  // Monday
    week[12] = MealOf({"Little"}, 1, 500, 2.5, 100); // Wednesday
    Start({}, week);
    window->Dispatch(resources::CmWeekSummary);
    ASSERT_NE(Summary(), nullptr);
    EXPECT_EQ(Cell(1, 2), "95.0");
    EXPECT_EQ(SpokenName(1, 2), "Monday fat in grams 95.0");
    EXPECT_EQ(Cell(3, 2), "2.5 \u25BC under");
    EXPECT_EQ(SpokenName(3, 2), "Wednesday fat in grams 2.5, under the goal of 40.00 to 100.00 g");
    // 97.5 / 7 = 13.9.
    EXPECT_EQ(SpokenName(7, 2), "Average fat in grams 13.9, under the goal of 40.00 to 100.00 g");
    EXPECT_EQ(Summary()->GoalsText().text().toStdString(),
              "Goals a day: 2000 calories, 40.00 to 100.00 g fat, at most 30% of calories from "
              "fat, at most 300 mg cholesterol.");
    // With neither bound the sentence says so.
    goals.Nutrients.erase(204);
    goals.PercentFat = 0;
    EXPECT_EQ(planner::GoalsSentence(goals).toStdString(),
              "Goals a day: 2000 calories, no goal for grams of fat, no percent fat goal, at most "
              "300 mg cholesterol.");
}

TEST_F(WeekSummaryTest, TheColumnsAreTheDayThenCaloriesFatPercentFatAndCholesterol) {
    Start({});
    window->Dispatch(resources::CmWeekSummary);
    ASSERT_NE(Summary(), nullptr);
    const char* const headings[] = {"Day", "Calories", "Fat (g)", "% Fat", "Cholesterol"};
    ASSERT_EQ(Table().columnCount(), static_cast<int>(std::size(headings)));
    for (int c = 0; c < Table().columnCount(); ++c) {
        EXPECT_EQ(Table().horizontalHeaderItem(c)->text().toStdString(), headings[c]) << c;
    }
}

TEST_F(WeekSummaryTest, OneWindowAtATimeAndEscClosesIt) {
    Start({});
    window->Dispatch(resources::CmWeekSummary);
    window->Dispatch(resources::CmWeekSummary);
    ASSERT_NE(Summary(), nullptr);
    EXPECT_EQ(window->findChildren<planner::WeekSummaryWindow*>().size(), 1);
    const QPointer<planner::WeekSummaryWindow> shown = Summary();
    QTest::keyClick(&Table(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Summary(), nullptr);
    EXPECT_TRUE(shown.isNull());
}

TEST_F(WeekSummaryTest, GoalsOutOfRangeAreRefusedAndTheRestAreKept) {
    Start({});
    window->Dispatch(resources::CmWeekSummary);
    ASSERT_NE(Summary(), nullptr);
    testsupport::MessageRecorder messages;
    bool refusedStayedOpen = false;
    bool focusOnFat = false;
    {
        const testsupport::ModalAnswer answer =
            testsupport::AnswerModal<planner::GoalsDialog>([&](planner::GoalsDialog& dialog) {
                EXPECT_EQ(dialog.Field(0).text(), "2000");
                EXPECT_EQ(dialog.Field(1).text(), "30");
                EXPECT_EQ(dialog.Field(2).text(), "300");
                dialog.Field(0).setText("1800");
                dialog.Field(1).setText("101");
                PressKey(dialog, Qt::Key_Return);
                refusedStayedOpen = dialog.isVisible();
                focusOnFat = dialog.focusWidget() == &dialog.Field(1) &&
                             dialog.Field(1).selectedText() == "101";
                dialog.Field(1).setText("0");
                dialog.Field(2).setText("250");
                PressKey(dialog, Qt::Key_Return);
            });
        window->Dispatch(resources::CmDailyGoals);
        EXPECT_TRUE(answer.Answered());
    }
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], resources::MsgGoalOutOfRange);
    EXPECT_EQ(messages.Messages()[0].Caption, "Error");
    EXPECT_TRUE(refusedStayedOpen);
    EXPECT_TRUE(focusOnFat);
    EXPECT_EQ(Summary()->GoalsText().text().toStdString(),
              "Goals a day: 1800 calories, at most 78.00 g fat, no percent fat goal, at most 250 "
              "mg cholesterol.");
    EXPECT_EQ(goalstore::LoadGoals(GoalsFile()), (goals::DailyGoals{1800, 0, 250}));
}

TEST_F(WeekSummaryTest, GoalsThatCannotBeKeptInAPipeAreUsedAndTheBoxSaysWhy) {
    // A pipe where goals.conf goes: opening it would wait for ever.
    QDir().mkpath(ConfigFolder() + "/gramwise");
    ASSERT_EQ(::mkfifo(QFile::encodeName(GoalsFile()).constData(), 0600), 0);
    Start({});
    window->Dispatch(resources::CmWeekSummary);
    ASSERT_NE(Summary(), nullptr);
    testsupport::MessageRecorder messages;
    {
        const testsupport::ModalAnswer answer =
            testsupport::AnswerModal<planner::GoalsDialog>([&](planner::GoalsDialog& dialog) {
                dialog.Field(0).setText("1900");
                PressKey(dialog, Qt::Key_Return);
            });
        window->Dispatch(resources::CmDailyGoals);
        EXPECT_TRUE(answer.Answered());
    }
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0],
              "The goals are in use until the program ends, but could not be kept in\n" +
                  GoalsFile().toStdString() +
                  "\nThat name stands for a folder, a pipe or a device (or a link to one), not a "
                  "file; nothing was written to it.");
    EXPECT_EQ(Summary()->GoalsText().text().toStdString(),
              "Goals a day: 1900 calories, at most 78.00 g fat, at most 30% of calories from "
              "fat, at most 300 mg cholesterol.");
    EXPECT_TRUE(QFileInfo(GoalsFile()).isSymLink() || !QFileInfo(GoalsFile()).isFile());
}

} // namespace
