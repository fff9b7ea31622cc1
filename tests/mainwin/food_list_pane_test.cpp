// The food list pane: what it paints, and the mouse and keys on it.
#include "main_window_fixture.h"

#include "platform/window/fixed_font.h"

#include <QFontMetrics>
#include <QImage>

namespace {

class FoodListPaneTest : public MainWindowFixture {
protected:
    void StartWith100() { Start(testsupport::NumberedFoods(100)); }

    void Key(Qt::Key key) { QTest::keyClick(Bar(), key); }

    QImage Picture() const { return Pane()->grab().toImage(); }

    /// Whether any pixel of the band y0..y0+height-1, x from 1 to right-1,
    /// has the colour.
    static bool BandHas(const QImage& image, int y0, int height, int right, QRgb colour) {
        for (int y = y0; y < y0 + height; ++y) {
            for (int x = 1; x < right; ++x) {
                if (image.pixel(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(FoodListPaneTest, FixedFontIsEightPixelsWideSoRowsClearTheScrollBar) {
    const QFontMetrics metrics(platform::FixedFont());
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('M')), 8);
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), 8);
    const int rowWidth = metrics.horizontalAdvance(QString(51, QLatin1Char('W')));
    EXPECT_EQ(rowWidth, 408);

    // The selected row's band ends before the scroll bar the pane really has.
    StartWith100();
    const QImage image = Picture();
    const QRgb background = Pane()->palette().color(QPalette::Base).rgb();
    const int barLeft = Bar()->geometry().left();
    EXPECT_LE(5 + rowWidth, barLeft);
    EXPECT_EQ(image.pixel(barLeft - 1, 5), background); // the band's top line
}

TEST_F(FoodListPaneTest, PaintsFifteenRowsWithTheSelectedOneInverted) {
    StartWith100();
    Pane()->SelectIndex(3);
    const QImage image = Picture();
    const QRgb background = Pane()->palette().color(QPalette::Base).rgb();
    const QRgb inverted =
        qRgb(255 - qRed(background), 255 - qGreen(background), 255 - qBlue(background));

    // Food names are short: character 32 of every row is a blank cell,
    // plain in ordinary rows and inverted in the selected one.
    for (int row = 0; row < 15; ++row) {
        const int y = 5 + 14 * row + 6;
        EXPECT_EQ(image.pixel(5 + 32 * 8 + 4, y), row == 3 ? inverted : background) << row;
        // Every row shows its text: the name's first letter leaves ink.
        bool hasInk = false;
        for (int yy = y - 4; yy < y + 6; ++yy) {
            for (int x = 5; x < 5 + 8; ++x) {
                hasInk = hasInk || image.pixel(x, yy) != image.pixel(5 + 32 * 8 + 4, y);
            }
        }
        EXPECT_TRUE(hasInk) << "row " << row << " shows no text";
    }
    // The selected row is a band of inverted colour exactly 51 characters wide.
    const int selectedY = 5 + 14 * 3; // the band's top line, above every glyph
    EXPECT_EQ(image.pixel(5, selectedY), inverted);
    EXPECT_EQ(image.pixel(5 + 51 * 8 - 1, selectedY), inverted);
    EXPECT_EQ(image.pixel(5 + 51 * 8 + 1, selectedY), background);
    // Nothing is drawn below the fifteenth row.
    EXPECT_FALSE(BandHas(image, 5 + 14 * 15 + 2, 220 - (5 + 14 * 15 + 2) - 1, 430, inverted));
}

TEST_F(FoodListPaneTest, RowsBelowTheLastFoodStayEmpty) {
    Start(testsupport::NumberedFoods(4));
    const QImage image = Picture();
    const QRgb background = Pane()->palette().color(QPalette::Base).rgb();
    for (int y = 5 + 14 * 4 + 3; y < 218; ++y) {
        for (int x = 2; x < 430; ++x) {
            ASSERT_EQ(image.pixel(x, y), background) << x << "," << y;
        }
    }
    EXPECT_EQ(TopRow(), 0);
}

TEST_F(FoodListPaneTest, KeysMoveTheSelection) {
    StartWith100();
    struct Case {
        int from;
        Qt::Key key;
        int wantSelected, wantTopRow;
    };
    const Case cases[] = {
        {14, Qt::Key_Down, 15, 15}, // past the last row: it becomes the first
        {14, Qt::Key_Right, 15, 15}, {5, Qt::Key_Up, 4, 0},
        {5, Qt::Key_Left, 4, 0},     {0, Qt::Key_PageDown, 15, 15},
        {10, Qt::Key_PageUp, 0, 0},  {0, Qt::Key_Up, 0, 0},    // never before the first food
        {40, Qt::Key_Home, 0, 0},    {3, Qt::Key_End, 99, 85}, // the last fifteen fill the pane
        {99, Qt::Key_Down, 99, 85},
    };
    for (const auto& c : cases) {
        Pane()->ShowAtTop(0);
        Pane()->SelectIndex(c.from);
        Key(c.key);
        EXPECT_EQ(Selected(), c.wantSelected) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(TopRow(), c.wantTopRow) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(Bar()->value(), c.wantSelected);
        EXPECT_EQ(QApplication::focusWidget(), Bar());
    }
}

TEST_F(FoodListPaneTest, LetterJumpOnAMixedList) {
    std::vector<nutrition::FoodItem> foods;
    for (const char* name : {"Apple", "Bagel", "banana", "Beef", "Carrot", "Pear", "Rice", "Yam"}) {
        foods.push_back(testsupport::Food(name, 10, 0.1));
    }
    Start(foods);
    Key(Qt::Key_B);
    EXPECT_EQ(Selected(), 1);
    Key(Qt::Key_Q);
    EXPECT_EQ(Selected(), 6); // no Q: the first food after it
    Key(Qt::Key_Z);
    EXPECT_EQ(Selected(), 7); // after every name: the last food
    QTest::keyClick(Bar(), Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), 4);
    EXPECT_EQ(Bar()->value(), 4);
}

TEST_F(FoodListPaneTest, LettersHeldWithCtrlOrAltDoNotJump) {
    std::vector<nutrition::FoodItem> foods;
    for (const char* name : {"Apple", "Bagel", "Carrot", "Fig", "Pear"}) {
        foods.push_back(testsupport::Food(name, 10, 0.1));
    }
    Start(foods);
    for (const Qt::KeyboardModifiers held :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
          Qt::ControlModifier | Qt::ShiftModifier, Qt::ControlModifier | Qt::AltModifier}) {
        QTest::keyClick(Bar(), Qt::Key_P, held);
        EXPECT_EQ(Selected(), 0) << "modifiers " << held.toInt();
    }
    QTest::keyClick(Bar(), Qt::Key_P, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), 4);
}

TEST_F(FoodListPaneTest, LetterJumpOnAHundredFoodsFollowsTheTopRowRule) {
    std::vector<nutrition::FoodItem> foods = testsupport::NumberedFoods(60, "Apple");
    for (auto& food : testsupport::NumberedFoods(40, "Melon")) {
        foods.push_back(food);
    }
    Start(foods);
    Key(Qt::Key_M);
    EXPECT_EQ(Selected(), 60);
    EXPECT_EQ(TopRow(), 60);
    Key(Qt::Key_A);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(TopRow(), 0);
    Key(Qt::Key_N); // after every name: the last food, among the last fifteen
    EXPECT_EQ(Selected(), 99);
    EXPECT_EQ(TopRow(), 85);
}

TEST_F(FoodListPaneTest, MouseSelectsTheRowUnderIt) {
    StartWith100();
    ClickRow(4);
    EXPECT_EQ(Selected(), 4);
    EXPECT_EQ(Bar()->value(), 4);
    EXPECT_EQ(QApplication::focusWidget(), Bar());

    // Selecting food 95 shows foods 85..99 with 95 in the eleventh row.
    Pane()->SelectIndex(95);
    EXPECT_EQ(TopRow(), 85);
    ClickRow(10);
    EXPECT_EQ(Selected(), 95);

    // Below the last row, with foods 85..99 shown: never past food 99.
    QTest::mouseClick(Pane(), Qt::LeftButton, {}, QPoint(100, 5 + 14 * 15 + 1));
    EXPECT_EQ(Selected(), 99);
    EXPECT_EQ(TopRow(), 85);

    // The right button selects nothing.
    ClickRow(0, Qt::RightButton);
    EXPECT_EQ(Selected(), 99);
}

TEST_F(FoodListPaneTest, ScrollBarPositionIsTheSelection) {
    StartWith100();
    EXPECT_EQ(Bar()->minimum(), 0);
    EXPECT_EQ(Bar()->maximum(), 99);
    EXPECT_EQ(Bar()->singleStep(), 1);
    EXPECT_EQ(Bar()->pageStep(), 15);
    Bar()->triggerAction(QAbstractSlider::SliderMove);
    Bar()->setValue(50); // as a thumb drag does
    EXPECT_EQ(Selected(), 50);
    EXPECT_EQ(TopRow(), 50);
    EXPECT_EQ(state->SelectedItem()->Calories, 50);
}

} // namespace
