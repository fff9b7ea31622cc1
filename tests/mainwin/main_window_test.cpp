// The main window as a user meets it: its menu, children, buttons and help.
#include "main_window_fixture.h"

#include "platform/window/help_viewer.h"
#include "resources/command_ids.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>

namespace {

using testsupport::Food;

/// The menu as text: one line per entry, popups indented, "-" for separators,
/// items with their command.
void Describe(const QMenu* menu, int depth, std::string& out) {
    // Calls itself for each submenu, so the result keeps the order in which the menu shows its
    // entries.
    for (QAction* action : menu->actions()) {
        out += std::string(static_cast<std::size_t>(depth) * 2, ' ');
        if (action->isSeparator()) {
            out += "-\n";
        } else if (action->menu()) {
            // A popup's line carries its text without a number. Its entries follow two spaces
            // further in.
            out += action->text().toStdString() + "\n";
            Describe(action->menu(), depth + 1, out);
        } else {
            // The command number is part of the line, so an item tied to the wrong command fails
            // the comparison even when its text is right.
            out += action->text().toStdString() + " " +
                   std::to_string(platform::ControlId(action)) + "\n";
        }
    }
}

class MainWindowTest : public MainWindowFixture {};

TEST_F(MainWindowTest, MenuHoldsEveryItemWithItsCommand) {
    Start({});
    std::string menu;
    for (QAction* popup : window->menuBar()->actions()) {
        menu += popup->text().toStdString() + "\n";
        Describe(popup->menu(), 1, menu);
    }
    std::string days;
    const char* dayNames[] = {"&Sunday",   "&Monday", "&Tuesday", "&Wednesday",
                              "T&hursday", "&Friday", "S&aturday"};
    const char* mealNames[] = {"&Breakfast", "&Lunch", "&Dinner", "&Snack"};
    for (int day = 1; day <= 7; ++day) {
        days += std::string("  ") + dayNames[day - 1] + "\n";
        for (int meal = 1; meal <= 4; ++meal) {
            // Command numbers come from day and meal: Sunday breakfast is 10 * (1 + 11) + 1 = 121
            // and Saturday snack is 10 * (7 + 11) + 4 = 184.
            days += std::string("    ") + mealNames[meal - 1] + " " +
                    std::to_string(10 * (day + 11) + meal) + "\n";
        }
    }
    // One comparison of the entire text covers order, separators, shortcut letters and commands
    // together, so adding or moving a menu item means changing this string too.
    EXPECT_EQ(menu, "&Main Menu\n"
                    "  &Add 101\n  &Subtract 102\n  &Clear Totals 103\n  -\n  E&xit Program 24340\n"
                    "&Food List\n"
                    "  &Add Item 111\n  &Delete Item 112\n  &Edit Item 113\n  &Recipe... 116\n"
                    "  &Find Food... 117\n  &Nutrients... 118\n  Nutrient &Totals 119\n  -\n"
                    "  &Import Foods... 114\n  E&xport Foods... 115\n"
                    "Menu &Planner\n" +
                        days +
                        "  -\n  Print Men&u 191\n  Prin&ter Setup 195\n  -\n"
                        "  &Clear Menu 192\n  Loa&d Menu 193\n  Sto&re Menu 194\n"
                        "  -\n  C&opy Meal... 196\n  Copy Da&y... 197\n"
                        "  Daily &Goals... 198\n  Wee&k Summary 199\n"
                        "&Diary\n  &Open Diary 201\n  &Log Food... 202\n"
                        "  Log &Planned Day... 203\n  Copy &From Date... 204\n"
                        "  &Trends 205\n  &Export Diary... 206\n  &Import Diary... 207\n"
                        "&Help\n  &Index 513\n");
}

TEST_F(MainWindowTest, ChildrenStandWhereTheLayoutPutsThem) {
    Start({});
    EXPECT_EQ(window->windowTitle(), "Gramwise");
    // Placed by the program (a window never moved is left to the window
    // manager) with its frame at the screen's top left corner, and 600 x 350
    // with its frame.
    EXPECT_TRUE(window->testAttribute(Qt::WA_Moved));
    EXPECT_EQ(window->frameGeometry(), QRect(0, 0, 600, 350));
    EXPECT_EQ(Pane()->geometry(), QRect(5, 45, 450, 220));
    // A Qt geometry is relative to the parent widget. Here 432 + 18 = 450 is the pane's width and
    // 220 its height, so the bar takes up the pane's right edge.
    EXPECT_EQ(Bar()->geometry(), QRect(432, 0, 18, 220));
    EXPECT_EQ(platform::ControlId(Bar()), 300);

    struct ButtonCase {
        int id;
        const char* text;
        QRect geometry;
    };
    const ButtonCase buttons[] = {
        {301, "Add", {25, 270, 100, 25}},
        {302, "Subtract", {150, 270, 100, 25}},
        {303, "Clear Totals", {275, 270, 100, 25}},
    };
    for (const auto& b : buttons) {
        QPushButton* button = Button(b.id);
        ASSERT_NE(button, nullptr) << b.id;
        EXPECT_EQ(button->text(), b.text);
        EXPECT_EQ(button->geometry(), b.geometry);
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }

    const auto* heading = platform::FindControlAs<QLabel>(window.get(), 304);
    ASSERT_NE(heading, nullptr);
    // The 32 spaces belong to the label's text and set the column captions apart from the title.
    EXPECT_EQ(heading->text(),
              QString("Food List") + QString(32, ' ') + "Calories  Fat Cholesterol");
    EXPECT_EQ(heading->geometry(), QRect(100, 30, 400, 13));

    // The captions: 305 above the calories, then three labels sharing 307.
    std::vector<std::string> captions;
    // Several labels may share one id, so this asks for a list per id: one label for 305 and three
    // for 307, in the order expected below.
    for (const int id : {305, 307}) {
        for (QObject* label : platform::FindControls(window.get(), id)) {
            captions.push_back(qobject_cast<QLabel*>(label)->text().toStdString());
        }
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Total Calories", "Total Fat",
                                                  "Total Cholesterol", "Percent Fat"}));
    // The bar has the focus from the start, so keys act on the list before anything is clicked.
    EXPECT_EQ(QApplication::focusWidget(), Bar());
}

TEST_F(MainWindowTest, TabWalksFromTheListThroughTheButtonsAndBack) {
    Start({Food("Bread", 120, 4.0, 0)});
    ASSERT_EQ(QApplication::focusWidget(), Bar());
    // The walk ends where it began, which shows that the tab order is a closed ring of four
    // widgets.
    const std::vector<QWidget*> walk = {Button(301), Button(302), Button(303), Bar()};
    for (QWidget* next : walk) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    // Going backwards from the bar has to reach the last button of the ring.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Button(303));
}

TEST_F(MainWindowTest, TotalsFromTheDataFileShowAtStart) {
    // These totals are stored in the file apart from the foods, so they need not match Apple. The
    // percentage is derived: 4 g of fat at 9 calories a gram is 36 of 120 calories, or 30 percent.
    Start({Food("Apple", 95, 0.3)}, {120, nutrition::Real48::FromInt(4), 15});
    EXPECT_EQ(TotalsTexts(), (std::vector<std::string>{"  120", "  4.0", "   15", "   30"}));
}

TEST_F(MainWindowTest, AddSubtractAndClearFromButtonsAndMenu) {
    // Bread is the first food and is selected at the start, so the first click on Add takes it
    // without a row being chosen.
    Start({Food("Bread", 120, 4.0, 0), Food("Toast", 100, 5.5, 0)});
    QTest::mouseClick(Button(301), Qt::LeftButton);
    EXPECT_EQ(TotalsTexts(), (std::vector<std::string>{"  120", "  4.0", "    0", "   30"}));
    // The click must hand the focus back to the bar, or the next key would go to the button
    // instead of the list.
    EXPECT_EQ(QApplication::focusWidget(), Bar());

    QTest::mouseClick(Button(303), Qt::LeftButton);
    EXPECT_EQ(TotalsTexts(), (std::vector<std::string>{"    0", "  0.0", "    0", "    0"}));

    ClickRow(1);
    window->Dispatch(resources::CmAdd);
    // Toast's fat gives 5.5 * 9 = 49.5 of 100 calories, which is shown as 49.
    EXPECT_EQ(TotalsTexts(), (std::vector<std::string>{"  100", "  5.5", "    0", "   49"}));

    // Two subtractions after one addition take the calories from 100 through 0 to -100. Negative
    // totals are allowed, but the percentage then shows 0.
    QTest::mouseClick(Button(302), Qt::LeftButton);
    window->Dispatch(resources::CmSubtract);
    EXPECT_EQ(TotalsTexts(), (std::vector<std::string>{" -100", " -5.5", "    0", "    0"}));
    EXPECT_EQ(QApplication::focusWidget(), Bar());

    window->Dispatch(resources::CmClearTotals);
    EXPECT_EQ(state->Totals.Calories, 0);
    // The shown text has one decimal and could hide a small remainder, so the stored value itself
    // is checked for zero.
    EXPECT_TRUE(state->Totals.Fat.IsZero());
}

TEST_F(MainWindowTest, MenuActionsRunTheSameCommands) {
    Start({Food("Bread", 120, 4.0, 7)});
    QAction* add = nullptr;
    // Looks the action up by its command in the first popup, Main Menu, so the test does not
    // depend on the item's text.
    for (QAction* action : window->menuBar()->actions().first()->menu()->actions()) {
        if (platform::ControlId(action) == resources::CmAdd) {
            add = action;
        }
    }
    ASSERT_NE(add, nullptr);
    // Triggering the action instead of calling Dispatch also checks that the menu is connected to
    // the command. Two runs double Bread: 240 calories, 8.0 g and 14 mg.
    add->trigger();
    add->trigger();
    EXPECT_EQ(TotalsTexts(), (std::vector<std::string>{"  240", "  8.0", "   14", "   30"}));
}

TEST_F(MainWindowTest, DoubleClickSelectsAndAddsOnce) {
    Start(testsupport::NumberedFoods(20));
    // A double click is a click and then the double-click event on the same spot.
    const QPoint row3(100, 5 + 14 * 3 + 7);
    // Rows are 14 high and start at y 5, so row 3 covers y 47 to 60 and this point, y 54, lies in
    // its middle.
    QTest::mouseClick(Pane(), Qt::LeftButton, {}, row3);
    // A single click selects and must not add, or a double click would count the food twice.
    EXPECT_EQ(state->Totals.Calories, 0);
    QTest::mouseDClick(Pane(), Qt::LeftButton, {}, row3);
    EXPECT_EQ(Selected(), 3);
    EXPECT_EQ(state->Totals.Calories, 3); // food 3 has 3 calories, added once
}

TEST_F(MainWindowTest, EmptyFoodTableShowsNothingAndActsOnNothing) {
    Start({});
    // With no food there is no selected item, so both commands have to cope with a null
    // SelectedItem.
    window->Dispatch(resources::CmAdd);
    window->Dispatch(resources::CmSubtract);
    QTest::mouseDClick(Pane(), Qt::LeftButton, {}, QPoint(100, 12));
    QTest::keyClick(Bar(), Qt::Key_M);
    QTest::keyClick(Bar(), Qt::Key_Down);
    EXPECT_EQ(state->Totals.Calories, 0);
    EXPECT_EQ(Selected(), 0);
    // The index stays 0 although no food is there, so the index alone does not tell whether
    // something is selected.
    EXPECT_EQ(state->SelectedItem(), nullptr);
}

TEST_F(MainWindowTest, UnroutedCommandsDoNothing) {
    Start({Food("Bread", 120, 4.0)});
    // Start does not attach the item commands as ItemDialogFixture does, so 111 to 113 have no
    // handler here. 121 and 184 are the first and last meal commands, and 999 belongs to no menu
    // item.
    for (const int command : {111, 112, 113, 121, 184, 191, 192, 193, 194, 195, 196, 197, 999}) {
        window->Dispatch(command);
    }
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(state->Totals.Calories, 0);
}

class HelpTest : public MainWindowFixture {
protected:
    void SetUp() override { oldDir = QDir::currentPath(); }
    // The help window and the working directory outlive a single test. A help window left over
    // would break the null check in MissingHelpFileIsReported, so both are put right before the
    // base fixture cleans up.
    void TearDown() override {
        if (QWidget* help = platform::HelpWindow()) {
            delete help;
        }
        QDir::setCurrent(oldDir);
        MainWindowFixture::TearDown();
    }
    // Call this after Start. A failed assertion in here ends this helper but not the test that
    // called it.
    void WriteHelp() {
        QFile help(QDir(QString::fromStdString(folder.Path().string())).filePath("gramwise.hlp"));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        help.write("<html><body><h1>Gramwise Help</h1><p>Index</p></body></html>");
    }
    QString oldDir;
};

TEST_F(HelpTest, F1OpensHelpFromTheScrollBarAndFromAButton) {
    Start({Food("Bread", 120, 4.0)});
    WriteHelp();
    Bar()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    auto* help = qobject_cast<QTextBrowser*>(platform::HelpWindow());
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->toPlainText().contains("Gramwise Help"));
    help->close();

    // The help window was in front, so the main window is made active again before F1 is tried
    // from a button.
    window->activateWindow();
    Button(302)->setFocus();
    QTest::keyClick(Button(302), Qt::Key_F1);
    ASSERT_NE(platform::HelpWindow(), nullptr);
    EXPECT_TRUE(platform::HelpWindow()->isVisible());
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(HelpTest, MissingHelpFileIsReported) {
    Start({Food("Bread", 120, 4.0)});
    // No help file was written in this test, so the command must report the file by name and open
    // no window.
    window->Dispatch(resources::CmHelpIndex);
    EXPECT_EQ(platform::HelpWindow(), nullptr);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("gramwise.hlp"), std::string::npos);
}

} // namespace
