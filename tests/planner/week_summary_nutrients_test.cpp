// The Week Summary's picked nutrients in the program's own main window: each
// day's sums over a small week whose foods know some values and not others,
// "at least" where one is not known, the average, the marks under and over a
// goal as the eye and a screen reader get them, the picks made in the
// Nutrients dialog by the keyboard and kept across a new window and a restart,
// and each food's values read once per summary.
#include "week_summary_fixture.h"

#include "goalstore/goals_store.h"
#include "nutrition/food_name.h"
#include "planner/summary_nutrients_dialog.h"
#include "planner/week_glance.h"
#include "planner/week_summary_window.h"
#include "resources/summary_nutrients_dialog.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>

#include <map>
#include <string>

namespace {

using testsupport::Food;

constexpr int Protein = 203;
constexpr int Sodium = 307;
// The table's columns: the day, the four, then the picked ones.
constexpr int FirstPicked = 5;
constexpr int AverageRow = 7;
constexpr const char* Under = " \u25BC under";
constexpr const char* Over = " \u25B2 over";

// What each food of the fixture holds beyond its three values, in
// thousandths: Toast's sodium and everything of Jam are not known.
const std::map<std::string, std::map<int, nutrition::Thousandths>> Known = {
    {"Egg", {{Protein, 6280}, {Sodium, 62000}}},
    {"Toast", {{Protein, 2500}}},
    {"Jam", {}},
    {"Steak", {{Protein, 25000}, {Sodium, 1200000}}},
    {"Soup", {{Protein, 49996}, {Sodium, 2300000}}},
    {"Pinch", {{Protein, 102}}},
};

class WeekSummaryNutrientsTest : public WeekSummaryFixture {
protected:
    void Attach(mainwin::MainWindow& mainWindow) override {
        planner::AttachPlanner(mainWindow, [this](const nutrition::FoodItem& food) {
            const std::string name(nutrition::FoodName::Held(food.Name()).Shown());
            ++reads[name];
            planner::FoodAmountsRead read;
            if (!problem.empty()) {
                read.Problem = problem;
                return read;
            }
            read.Known = Known.at(name);
            return read;
        });
    }

    static std::vector<nutrition::FoodItem> Foods() {
        return {Food("Egg", 78, 5.3, 186),    Food("Jam", 56, 0.0, 0),
                Food("Pinch", 1, 0.0, 0),     Food("Soup", 120, 2.0, 10),
                Food("Steak", 300, 20.0, 90), Food("Toast", 75, 1.0, 0)};
    }

    /// Sunday names Egg twice (once in capitals), Monday only Jam, Tuesday
    /// Steak twice, Wednesday Soup, Thursday Steak twice and a food no
    /// longer listed; Friday and Saturday plan nothing.
    static nutrition::WeeklyMenu Week() {
        nutrition::WeeklyMenu week{};
        week[0] = MealOf({"Egg", "Toast"}, 2, 153, 6.3, 186);
        week[1] = MealOf({"EGG"}, 1, 78, 5.3, 186);
        week[4] = MealOf({"Jam"}, 1, 56, 0.0, 0);
        week[8] = MealOf({"Steak", "Steak"}, 2, 600, 40.0, 180);
        week[12] = MealOf({"Soup"}, 1, 120, 2.0, 10);
        week[16] = MealOf({"Steak", "Steak", "Gone"}, 3, 700, 45.0, 200);
        return week;
    }

    void WriteSettings(const QByteArray& bytes) const {
        QDir().mkpath(ConfigFolder() + QStringLiteral("/gramwise"));
        QFile file(GoalsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray SettingsBytes() const {
        QFile file(GoalsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// Ends the program and starts it again on the same folder, as the user
    /// would: the settings are read anew.
    void Restart() {
        window->hide();
        window.reset();
        state = mainwin::StartUp(folder.Path());
        ASSERT_NE(state, nullptr);
        window = std::make_unique<mainwin::MainWindow>(*state);
        Attach(*window);
        window->show();
    }

    std::string Heading(int column) const {
        return Table().horizontalHeaderItem(column)->text().toStdString();
    }
    std::vector<std::string> PickedHeadings() const {
        std::vector<std::string> headings;
        for (int c = FirstPicked; c < Table().columnCount(); ++c) {
            headings.push_back(Heading(c));
        }
        return headings;
    }

    void OpenSummary() {
        window->Dispatch(resources::CmWeekSummary);
        ASSERT_NE(Summary(), nullptr);
    }

    /// Presses Nutrients... in the summary and answers its dialog.
    void PickWith(const std::function<void(planner::SummaryNutrientsDialog&)>& answer) {
        const testsupport::ModalAnswer answered =
            testsupport::AnswerModal<planner::SummaryNutrientsDialog>(answer);
        QTest::mouseClick(&Summary()->NutrientsButton(), Qt::LeftButton);
        EXPECT_TRUE(answered.Answered());
    }

    std::map<std::string, int> reads;
    std::string problem;
};

TEST_F(WeekSummaryNutrientsTest, EachDaySumsItsFoodsAtLeastWhereOneIsNotKnownAndMarksItsGoals) {
    WriteSettings("[WeekSummary]\nNutrients=307,203\n");
    Start(Foods(), Week());
    OpenSummary();

    EXPECT_EQ(PickedHeadings(), (std::vector<std::string>{"Protein (g)", "Sodium\nNa (mg)"}));
    struct Row {
        const char* day;
        std::string protein;
        std::string sodium;
    };
    const std::string under = Under;
    const std::string over = Over;
    const Row rows[] = {
        // 6.28 + 2.5 + 6.28 g; 62 + 62 mg and Toast's not known.
        {"Sunday", "15.06" + under, "at least 124"},
        // Not known at all: at least 0, which is never under.
        {"Monday", "at least 0.00", "at least 0"},
        // At the least exactly, and 2400 mg over a most of 2300.
        {"Tuesday", "50.00", "2400" + over},
        // 49.996 g shows as 50.00 and meets the least; 2300 mg is the most.
        {"Wednesday", "50.00", "2300"},
        // A name no food has is not known: over can be marked all the same.
        {"Thursday", "at least 50.00", "at least 2400" + over},
        {"Friday", "0.00" + under, "0"},
        {"Saturday", "0.00" + under, "0"},
        // 165.056 g / 7 = 23.579 g; 7224 mg / 7 = 1032 mg.
        {"Average", "at least 23.58", "at least 1032"},
    };
    for (int row = 0; row < static_cast<int>(std::size(rows)); ++row) {
        const Row& expected = rows[row];
        EXPECT_EQ(Cell(row, 0), expected.day);
        EXPECT_EQ(Cell(row, FirstPicked), expected.protein) << expected.day;
        EXPECT_EQ(Cell(row, FirstPicked + 1), expected.sodium) << expected.day;
    }
    // The four are as they were.
    EXPECT_EQ(Cell(0, 1), "231");
    EXPECT_EQ(Cell(2, 1), "600");

    EXPECT_EQ(SpokenName(0, FirstPicked),
              "Sunday protein 15.06 g, under the goal of at least 50.00 g");
    EXPECT_EQ(SpokenName(1, FirstPicked), "Monday protein at least 0.00 g");
    EXPECT_EQ(SpokenName(2, FirstPicked), "Tuesday protein 50.00 g");
    EXPECT_EQ(SpokenName(2, FirstPicked + 1),
              "Tuesday sodium, Na 2400 mg, over the goal of at most 2300 mg");
    EXPECT_EQ(SpokenName(3, FirstPicked + 1), "Wednesday sodium, Na 2300 mg");
    EXPECT_EQ(SpokenName(4, FirstPicked + 1),
              "Thursday sodium, Na at least 2400 mg, over the goal of at most 2300 mg");
    EXPECT_EQ(SpokenName(AverageRow, FirstPicked), "Average protein at least 23.58 g");

    EXPECT_EQ(Summary()->GoalsText().text().toStdString(),
              "Goals a day: 2000 calories, at most 78.00 g fat, at most 30% of calories from "
              "fat, at most 300 mg cholesterol. Picked nutrients: protein at least 50.00 g; "
              "sodium, Na at most 2300 mg.");
    // Every listed food of the week once, Egg in whatever case a meal names
    // it; the name no food has is not asked for.
    EXPECT_EQ(reads, (std::map<std::string, int>{
                         {"Egg", 1}, {"Jam", 1}, {"Soup", 1}, {"Steak", 1}, {"Toast", 1}}));
}

TEST_F(WeekSummaryNutrientsTest, TheAverageIsTheExactMeanRoundedOnce) {
    WriteSettings("[WeekSummary]\nNutrients=203\n");
    nutrition::WeeklyMenu week{};
    week[20] = MealOf({"Pinch"}, 1, 1, 0.0, 0); // Friday: 0.102 g
    Start(Foods(), week);
    OpenSummary();
    EXPECT_EQ(Cell(5, FirstPicked), std::string("0.10") + Under);
    // 0.102 g / 7 = 0.01457 g: 0.01, where a mean first rounded to a
    // thousandth (0.015) would show 0.02.
    EXPECT_EQ(Cell(AverageRow, FirstPicked), std::string("0.01") + Under);
    EXPECT_EQ(SpokenName(AverageRow, FirstPicked),
              "Average protein 0.01 g, under the goal of at least 50.00 g");
}

TEST_F(WeekSummaryNutrientsTest, WithNothingPickedNoFoodIsReadAndTheFourStandAlone) {
    Start(Foods(), Week());
    OpenSummary();
    EXPECT_EQ(Table().columnCount(), FirstPicked);
    window->Dispatch(resources::MealCommand(1, 1));
    Planner().CloseMealWindow();
    EXPECT_TRUE(reads.empty());
    EXPECT_FALSE(QFile::exists(GoalsFile()));
}

TEST_F(WeekSummaryNutrientsTest, PicksMadeByKeyboardAreKeptAcrossANewWindowAndARestart) {
    WriteSettings("[Goals]\nCalories=1800\n");
    Start(Foods(), Week());
    OpenSummary();
    bool listHadFocus = false;
    bool keptOnAnotherPage = false;
    std::string shownLine;
    PickWith([&](planner::SummaryNutrientsDialog& dialog) {
        listHadFocus = dialog.focusWidget() == &dialog.List();
        // The food label's page first: saturated fat, trans fat, sodium,
        // carbohydrate, fibre, sugars, protein, ...
        EXPECT_EQ(dialog.Pages().currentText().toStdString(), "Food label");
        EXPECT_EQ(dialog.List().item(2)->text().toStdString(), "Sodium, Na (mg)");
        for (const int down : {2, 4}) {
            for (int i = 0; i < down; ++i) {
                QTest::keyClick(&dialog.List(), Qt::Key_Down);
            }
            QTest::keyClick(&dialog.List(), Qt::Key_Space);
        }
        shownLine = dialog.PickedText().text().toStdString();
        // Sodium is checked on the minerals' page too.
        Pick(dialog.Pages(), 2);
        ASSERT_EQ(dialog.Pages().currentText().toStdString(), "Minerals");
        for (int row = 0; row < dialog.List().count(); ++row) {
            if (dialog.List().item(row)->text().startsWith(QStringLiteral("Sodium"))) {
                keptOnAnotherPage = dialog.List().item(row)->checkState() == Qt::Checked;
            }
        }
        PressKey(dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(listHadFocus);
    EXPECT_TRUE(keptOnAnotherPage);
    EXPECT_EQ(shownLine, "Shown: protein; sodium, Na.");
    const std::vector<std::string> picked{"Protein (g)", "Sodium\nNa (mg)"};
    EXPECT_EQ(PickedHeadings(), picked);
    EXPECT_EQ(Cell(0, FirstPicked), std::string("15.06") + Under);
    EXPECT_EQ(goalstore::LoadSummaryNutrients(GoalsFile()), (std::vector<int>{Protein, Sodium}));
    // The goals' key is kept beside the picks.
    EXPECT_EQ(goalstore::LoadGoals(GoalsFile()).Calories, 1800);

    Summary()->close();
    OpenSummary();
    EXPECT_EQ(PickedHeadings(), picked) << "a new window";

    Restart();
    reads.clear();
    OpenSummary();
    EXPECT_EQ(PickedHeadings(), picked) << "after a restart";
    EXPECT_EQ(Cell(2, FirstPicked + 1), std::string("2400") + Over);
    EXPECT_EQ(reads.size(), 5u);
}

TEST_F(WeekSummaryNutrientsTest, ABadValueIsSkippedAndAnOkThatChangesNothingWritesNothing) {
    // Not a number, no nutrient, calories (one of the four) and a repeat.
    const QByteArray settings = "[Goals]\nCalories=1800\n\n[WeekSummary]\n"
                                "Nutrients=291, abc, 99999, 208, 291, 203\n";
    WriteSettings(settings);
    Start(Foods(), Week());
    OpenSummary();
    EXPECT_EQ(PickedHeadings(),
              (std::vector<std::string>{"Protein (g)", "Fiber\ntotal dietary (g)"}));
    // Fibre is known for no food of the week.
    EXPECT_EQ(Cell(0, FirstPicked + 1), "at least 0.0");

    PickWith([](planner::SummaryNutrientsDialog& dialog) { PressKey(dialog, Qt::Key_Return); });
    PickWith([](planner::SummaryNutrientsDialog& dialog) {
        QTest::keyClick(&dialog.List(), Qt::Key_Space); // saturated fat checked...
        PressKey(dialog, Qt::Key_Escape);               // ... and the dialog cancelled
    });
    EXPECT_EQ(SettingsBytes(), settings);
    EXPECT_EQ(Table().columnCount(), FirstPicked + 2);
}

TEST_F(WeekSummaryNutrientsTest, PicksThatCannotBeKeptAreShownAndTheBoxSaysWhy) {
    QDir().mkpath(GoalsFile()); // a folder where the settings file goes
    Start(Foods(), Week());
    OpenSummary();
    testsupport::MessageRecorder boxes;
    PickWith([](planner::SummaryNutrientsDialog& dialog) {
        QTest::keyClick(&dialog.List(), Qt::Key_Space); // saturated fat
        PressKey(dialog, Qt::Key_Return);
    });
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              "The picked nutrients are shown until the program ends, but could not be kept in\n" +
                  GoalsFile().toStdString() +
                  "\nThat name stands for a folder, a pipe or a device (or a link to one), not a "
                  "file; nothing was written to it.");
    EXPECT_EQ(PickedHeadings(), std::vector<std::string>{"Fatty acids\ntotal saturated (g)"});
    EXPECT_TRUE(QFileInfo(GoalsFile()).isDir());
}

TEST_F(WeekSummaryNutrientsTest, ValuesThatCannotBeReadShowAsNotKnownAndTheNoteSaysWhy) {
    WriteSettings("[WeekSummary]\nNutrients=203\n");
    problem = "/data/gramwise.db is damaged (file is not a database).";
    Start(Foods(), Week());
    testsupport::MessageRecorder boxes;
    OpenSummary();
    const std::string under = Under;
    const std::string expected[] = {"at least 0.00", "at least 0.00", "at least 0.00",
                                    "at least 0.00", "at least 0.00", "0.00" + under,
                                    "0.00" + under,  "at least 0.00"};
    for (int row = 0; row <= AverageRow; ++row) {
        EXPECT_EQ(Cell(row, FirstPicked), expected[row]) << row;
    }
    EXPECT_EQ(Summary()->Note().text().toStdString(),
              "The daily lines of the printed menu. The picked nutrients show only what is "
              "known: the values could not be read from /data/gramwise.db is damaged (file is "
              "not a database).");
    // The first food tells it all: the others would meet the same file.
    EXPECT_EQ(reads.size(), 1u);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(WeekSummaryNutrientsTest, TheLineOfCheckedNutrientsCountsWhatItsRoomCannotName) {
    Start(Foods(), Week());
    OpenSummary();
    std::string text;
    std::string spoken;
    bool fits = false;
    PickWith([&](planner::SummaryNutrientsDialog& dialog) {
        Pick(dialog.Pages(), 3);
        ASSERT_EQ(dialog.Pages().currentText().toStdString(), "Vitamins");
        dialog.List().setFocus();
        for (int row = 0; row < dialog.List().count(); ++row) {
            QTest::keyClick(&dialog.List(), Qt::Key_Space);
            QTest::keyClick(&dialog.List(), Qt::Key_Down);
        }
        const QLabel& line = dialog.PickedText();
        text = line.text().toStdString();
        spoken = line.accessibleName().toStdString();
        fits = line.fontMetrics()
                   .boundingRect(line.contentsRect(), Qt::TextWordWrap, line.text())
                   .height() <= line.contentsRect().height();
        PressKey(dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(text.starts_with("Shown: vitamin C, total ascorbic acid; thiamin; ")) << text;
    EXPECT_TRUE(text.ends_with(" more.")) << text;
    EXPECT_TRUE(fits) << text;
    // A screen reader hears every one of them, the page's last too.
    EXPECT_TRUE(spoken.ends_with("; menaquinone-4.")) << spoken;
    EXPECT_EQ(Table().columnCount(), FirstPicked) << "cancelled";
}

TEST_F(WeekSummaryNutrientsTest, ManyPickedNutrientsScrollSidewaysButCutNothingAndCoverNothing) {
    // Five, the long names among them, each over two lines of its heading.
    WriteSettings("[WeekSummary]\nNutrients=203,291,307,401,606\n");
    Start(Foods(), Week());
    OpenSummary();
    // As small as it opens without picks, or as the user may make it.
    Summary()->resize(560, 400);
    QTest::qWait(50);
    const QTableWidget& table = Table();
    EXPECT_TRUE(table.horizontalScrollBar()->isVisible());
    const QFontMetrics metrics(table.font());
    for (int c = 0; c < table.columnCount(); ++c) {
        for (int row = 0; row <= AverageRow; ++row) {
            EXPECT_LE(metrics.horizontalAdvance(table.item(row, c)->text()), table.columnWidth(c))
                << Cell(row, c);
        }
    }
    // Every row and the scroll bar above the note, the note above the goals.
    const QWidget& note = Summary()->Note();
    EXPECT_LE(table.y() + table.height(), note.y());
    EXPECT_EQ(table.viewport()->height(), table.verticalHeader()->length());
    EXPECT_LE(note.y() + note.height(), Summary()->GoalsText().y());
    EXPECT_LE(Summary()->GoalsText().y() + Summary()->GoalsText().height(),
              Summary()->NutrientsButton().y());
}

} // namespace
